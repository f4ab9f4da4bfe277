/*
 * Records a tool's hit on the shared stage: the id joins OrderList and currentIndex grows with it,
 * so the targets together build the sequence the player made.
 */
#include "src/mechanics/collisions/GetCurrentObjectRefrence.h"

#include "engine/physics/shape_colliders.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/collisions/collision_support.h"

void GetCurrentObjectRefrence::on_collision_enter(const engine::contact& c) {
    BaseStage* stage = baseStage.get();
    engine::object* tool = c.other.get();
    if (!stage || !tool || c.other_tag != mindbend::collisions::tool_tag) return;
    if (engine::particle_system* pop = balloonPopParticle.get()) pop->play();
    if (clip && stage->audioSource) stage->audioSource->play_one_shot(clip);
    if (isDragToOff)
        tool->set_active(false);
    else
        game_object().set_active(false);
    stage->OrderList.push_back(id);
    // With isDragToOff the target stays active, so its box collider must go off or another touch
    // would record it twice.
    if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
    stage->currentIndex += 1;
    // With three ids in RightOrder, the first two hits only record and the third starts the
    // comparison.
    if (stage->currentIndex == static_cast<int>(stage->RightOrder.size())) stage->CompareLists();
}
