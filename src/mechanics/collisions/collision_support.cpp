/*
 * Holds the small steps the contact scripts share. Counting changes the stage, so call it once per
 * accepted item.
 */
#include "src/mechanics/collisions/collision_support.h"

#include "engine/core/component.h"
#include "src/core/stage/BaseStage.h"

namespace mindbend::collisions {

void switch_objects(const std::vector<engine::handle<engine::object>>& on,
                    const std::vector<engine::handle<engine::object>>& off) {
    for (auto& o : on)
        if (o) o->set_active(true);
    // Switching off comes last, so an object in both lists ends up inactive.
    for (auto& o : off)
        if (o) o->set_active(false);
}

bool count_correct_item(BaseStage& stage) {
    stage.currentIndex += 1;
    // Equality makes one step of the count true: with CorrectAnswer 3, the third item returns true
    // and a fourth false.
    return stage.currentIndex == stage.CorrectAnswer;
}

void disable_other_collider(const engine::contact& c) {
    if (engine::component* col = c.other_collider.get()) col->set_enabled(false);
}

}  // namespace mindbend::collisions
