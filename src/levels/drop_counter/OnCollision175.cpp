/*
 * Takes the item out of the player's hands, then shows `boy2` and leaves a timed call to hide it
 * again; it reports nothing to the level.
 */
#include "src/levels/drop_counter/OnCollision175.h"

#include "engine/physics/shape_colliders.h"
#include "src/levels/common/TweenAnimation.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

void OnCollision175::EnableBoy() {
    mindbend::drop::hide(boy2.get());
}

void OnCollision175::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, item_tag);
    if (!item) return;
    if (DragInput* drag = item->get_component_in_parent<DragInput>()) {
        drag->returnstartPos = false;
        // The collider is looked up on the object that holds the DragInput, which may be a parent
        // of the touched item.
        if (auto* box = drag->game_object().get_component<engine::box_collider>()) box->set_enabled(false);
        drag->set_enabled(false);
    }
    if (auto* tween = item->get_component<TweenAnimation>()) tween->Play();
    mindbend::drop::show(boy2.get());
    // The string equals the op name registered for EnableBoy in drop_counter_types.cpp; keep the
    // two the same.
    invoke("EnableBoy", show_seconds);
}
