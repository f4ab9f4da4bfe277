/*
 * Passes a tool's hit on to the level's count. The box collider goes off before counting, so that
 * the same target is not counted again, and the clip comes after the check, so it is also
 * requested on the winning hit.
 */
#include "src/levels/zones/OnCollission69.h"

#include "engine/physics/shape_colliders.h"
#include "engine/render/particle_system.h"
#include "src/levels/drop_counter/drop_support.h"

void OnCollission69::on_trigger_enter(const engine::contact& c) {
    if (!mindbend::drop::tagged_item(c, mindbend::drop::tool_tag)) return;
    if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
    if (auto* burst = game_object().get_component<engine::particle_system>()) burst->play();
    Level_69* level = mainLevel.get();
    if (!level) return;
    level->counter += 1;
    level->CheckAnswer();
    mindbend::drop::play_once(level->audioSource.get(), clip);
}
