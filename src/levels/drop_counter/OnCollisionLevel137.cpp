/*
 * Collects three items while its own drag is off, then turns that drag on so the player can carry
 * it to the finish; both steps arrive through the same contact handler, told apart by tag.
 */
#include "src/levels/drop_counter/OnCollisionLevel137.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel137::start() {
    _dragInput = game_object().get_component<DragInput>();
    // The drag must be off from the start, or the object could be carried off before its items are
    // in.
    if (DragInput* own = _dragInput.get()) own->set_enabled(false);
}

engine::object* OnCollisionLevel137::ball_for(int id) const {
    switch (id) {
        case 1:
            return ball1.get();
        case 2:
            return ball2.get();
        case 3:
            return ball3.get();
        default:
            // Other ids give null, so the handler leaves such an item visible and uncounted.
            return nullptr;
    }
}

void OnCollisionLevel137::on_collision_enter(const engine::contact& c) {
    engine::object* other = c.other.get();
    if (!other) return;
    if (other->compare_tag(mindbend::drop::tool_tag)) {
        const DragInput* drag = other->get_component<DragInput>();
        engine::object* ball = drag ? ball_for(drag->itemId) : nullptr;
        if (!ball) return;
        mindbend::drop::show(ball);
        mindbend::drop::hide(other);
        counter += 1;
        // The third accepted item brings `counter` to 3 and frees the object to be dragged.
        if (counter == needed)
            if (DragInput* own = _dragInput.get()) own->set_enabled(true);
    } else if (other->compare_tag(finish_tag)) {
        if (DragInput* own = _dragInput.get()) own->set_enabled(false);
        mindbend::drop::play_stage_clip(*this, 0);
        AnswerRight();
    }
}
