/*
 * Freezes both drags and closes the target before reporting the win, so a further tool touching
 * this box cannot report it again. Empty drag handles are skipped.
 */
#include "src/levels/reveals/OnCollisionLevel76.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel76::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    if (DragInput* d = dragInput1.get()) d->set_enabled(false);
    if (DragInput* d = dragInput2.get()) d->set_enabled(false);
    mindbend::drop::hide(item);
    if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
    AnswerRight();
}
