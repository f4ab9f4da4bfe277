/*
 * Carries the object under the pointer by storing their offset at the press and adding it back to
 * the pointer's world position on each physics step, until the release hands it to drop().
 */
#include "src/mechanics/drag/DrageMove.h"

#include "engine/core/runtime.h"
#include "src/mechanics/drag/drag_support.h"

void DrageMove::on_pointer_down() {
    auto at = mindbend::drag::screen_to_world(rt(), mindbend::drag::pointer(rt()), 0);
    if (at) offset = transform().position() - *at;
    mouse = true;
}

void DrageMove::fixed_update() {
    if (!mouse) return;
    auto at = mindbend::drag::screen_to_world(rt(), mindbend::drag::pointer(rt()), 0);
    if (!at) return;
    const engine::vec3 p = *at + offset;
    const engine::vec3 now = transform().position();
    engine::vec3 goal = p;
    if (SeletMove == MoveDric::Horizental)
        goal = {now.x, p.y, 0};
    else if (SeletMove == MoveDric::Vertical)
        goal = {p.x, now.y, 0};
    transform().set_position(mindbend::drag::reachable_step(game_object(), goal));
}

void DrageMove::on_pointer_up() {
    const bool was_held = mouse;
    mouse = false;
    // A release after on_disable has already let go finds was_held false and drops nothing.
    if (was_held) mindbend::drag::drop(game_object());
}

void DrageMove::on_disable() {
    mouse = false;
}
