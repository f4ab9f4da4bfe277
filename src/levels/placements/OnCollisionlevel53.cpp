/*
 * Fixes the verdict on arrival and plays it out in a routine: entry passes on the item and the
 * result of the id comparison, and the routine waits, hides the item, switches the lists and ends
 * in a win or a loss.
 */
#include "src/levels/placements/OnCollisionlevel53.h"

#include "engine/physics/shape_colliders.h"
#include "engine/render/animator.h"
#include "src/levels/common/TweenAnimation.h"
#include "src/levels/common/play_switches.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/SmoothDragInput.h"

void OnCollisionlevel53::on_collision_enter(const engine::contact& c) {
    engine::object* item = c.other.get();
    const SmoothDragInput* drag = item ? item->get_component<SmoothDragInput>() : nullptr;
    // The first item decides; one arriving during its reveal is not taken.
    if (!drag || taken_) return;
    taken_ = true;
    start_routine(reveal(item, drag->itemId == itemID));
}

engine::routine OnCollisionlevel53::reveal(engine::handle<engine::object> item, bool right) {
    co_await engine::wait_seconds(take_seconds);
    mindbend::drop::hide(item.get());
    mindbend::drop::toggle(objsToEnable, objsToDisable);
    // An empty list leaves `first` null: its animation is skipped, while the waits and the verdict
    // stay.
    engine::object* first = objsToEnable.empty() ? nullptr : objsToEnable.front().get();
    mindbend::play::show_input_switch(false);
    if (right) {
        mindbend::drop::show(text40.get());
        if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
        if (auto* anim = first ? first->get_component<engine::animator>() : nullptr) anim->set_enabled(true);
        // With the half second before taking the item, the win comes 0.5 + 5.4 = 5.9 seconds after
        // contact; a loss comes after 0.5 + 4.7 = 5.2.
        co_await engine::wait_seconds(right_reveal_seconds);
        AnswerRight();
    } else {
        if (auto* tween = first ? first->get_component<TweenAnimation>() : nullptr) tween->Restart();
        mindbend::drop::show(text25.get());
        co_await engine::wait_seconds(wrong_reveal_seconds);
        AnswerWrong();
    }
}
