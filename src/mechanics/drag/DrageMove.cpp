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
    switch (SeletMove) {
        case MoveDric::Horizental:
            transform().set_position({now.x, p.y, 0});
            break;
        case MoveDric::Vertical:
            transform().set_position({p.x, now.y, 0});
            break;
        default:
            transform().set_position(p);
            break;
    }
}

void DrageMove::on_pointer_up() {
    mouse = false;
}

void DrageMove::on_disable() {
    mouse = false;
}
