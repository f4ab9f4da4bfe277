/*
 * As the stage itself, it calls the inherited question, sound and verdict methods directly;
 * contacts without the tool tag change nothing.
 */
#include "src/levels/reveals/OnCollisionLevel107.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel107::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    mindbend::drop::hide(item);
    ChangeQuestion();
    SFX(1);
    AnswerRight();
}
