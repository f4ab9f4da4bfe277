/*
 * Counts arrivals in the stage's own `currentIndex` and lets a delayed routine end each rabbit's
 * drag, so the contact handler itself does not wait.
 */
#include "src/levels/drop_counter/Lvl_183CollisionStay.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/SmoothDragInput.h"

engine::routine Lvl_183CollisionStay::lock_later(engine::handle<SmoothDragInput> drag) {
    co_await engine::wait_seconds(lock_delay);
    // The handle is looked up after the wait, because the drag component may be gone by then.
    if (SmoothDragInput* d = drag.get()) d->set_enabled(false);
}

void Lvl_183CollisionStay::on_collision_enter(const engine::contact& c) {
    engine::object* rabbit = mindbend::drop::tagged_item(c, rabbit_tag);
    BaseStage* judge = stage.get();
    if (!rabbit || !judge) return;
    judge->currentIndex += 1;
    // The steps add up: three arrivals raise the y scale by 0.249. A missing `eye` does not stop
    // the count.
    if (engine::object* e = eye.get()) e->transform().local_scale.y += eye_step;
    start_routine(lock_later(rabbit->get_component_in_parent<SmoothDragInput>()));
    if (judge->currentIndex == judge->CorrectAnswer) {
        mindbend::drop::hide(OffeyeBrow.get());
        mindbend::drop::show(eyeBrow.get());
        judge->AnswerRight();
    }
    // Reached on every counted arrival, the winning one included.
    if (engine::audio_source* source = audioSource.get()) source->play();
}
