/*
 * Swallows tagged items up to a limit, then judges by how many were taken when CheckAnswer is
 * called.
 */
#include "src/levels/zones/Level_51.h"

#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "engine/tween/tween_manager.h"
#include "src/levels/common/TweenAnimation.h"
#include "src/levels/drop_counter/drop_support.h"

void Level_51::on_trigger_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, "Correct");
    if (!item || counter >= most_taken) return;
    counter += 1;
    // Keeps the same item from triggering again and being counted twice.
    if (auto* box = item->get_component<engine::box_collider>()) box->set_enabled(false);
    if (auto* anime = item->get_component<TweenAnimation>()) anime->Restart();
    engine::handle<engine::object> swallowed = item;
    if (auto* tweens = engine::tween_manager::of(rt())) {
        engine::transform& t = item->transform();
        // The target is the item's own position, so the tween serves as a delay before hiding it.
        // The handle is resolved again when the delay ends.
        tweens->local_move(t, t.local_position, swallow_seconds).on_complete(this, [swallowed] {
            mindbend::drop::hide(swallowed.get());
        });
    } else {
        mindbend::drop::hide(item);
    }
    mindbend::drop::play_once(audioSource.get(), clip);
}

void Level_51::CheckAnswer() {
    // Passes once counter reaches most_taken, where the trigger stops counting; one short is
    // wrong.
    if (counter > most_taken - 1)
        AnswerRight();
    else
        AnswerWrong();
}
