/*
 * Judges its own drops, since the target itself is the stage.
 */
#include "src/levels/drop_counter/OnCollisionLevel127.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel127::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    counter += 1;
    mindbend::drop::play_once(audioSource.get(), clip);
    // Hidden only after the sound, which plays on the stage's source and not on the item.
    mindbend::drop::hide(item);
    if (counter == maxCounter) AnswerRight();
}
