/*
 * Runs a parking puzzle against a clock that keeps resetting it. Stage_43 spots maintain counter,
 * the triggers here track whether the van is at the stop, and arrivals on either side lead to
 * CheckAnswer, which acts only when both conditions hold. Both the reset and the win set
 * isGameOver, which stops the countdown.
 */
#include "src/levels/timed_runs/Level_43.h"

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/common/level_support.h"
#include "src/levels/timed_runs/timed_run_support.h"
#include "src/mechanics/drag/DragInput.h"

using mindbend::level::set_text;

void Level_43::start() {
    set_text(timeText, mindbend::timed_runs::seconds_text(currentTime));
}

void Level_43::update() {
    if (mindbend::level::halted() || isGameOver) return;
    currentTime -= static_cast<float>(rt().time().delta);
    set_text(timeText, mindbend::timed_runs::clock_text(currentTime));
    if (currentTime < 0) start_routine(reset());
}

engine::routine Level_43::reset() {
    // Holds update off during the wait; otherwise each frame below zero would start another reset.
    isGameOver = true;
    currentTime = 0;
    for (auto& car : carDrags)
        if (DragInput* d = car.get()) d->set_enabled(false);
    mindbend::timed_runs::show_cross_mark(true);
    co_await engine::wait_seconds(reset_seconds);
    // Cars and start points pair by index; a car without a start point is unlocked but stays where
    // it is.
    for (std::size_t i = 0; i < carDrags.size(); ++i) {
        DragInput* d = carDrags[i].get();
        if (!d) continue;
        d->set_enabled(true);
        if (i < carsStartPos.size())
            if (const engine::object* start = carsStartPos[i].get())
                d->transform().set_position(start->transform().position());
    }
    // The van has to enter the trigger again to count. The car counter is not touched here, since
    // Stage_43 lowers it when cars leave.
    correctVanPos = false;
    mindbend::timed_runs::show_cross_mark(false);
    // Must be refilled before update runs again: from 0, the next frame would drop below zero and
    // reset once more.
    currentTime = rerun_seconds;
    isGameOver = false;
}

void Level_43::on_trigger_enter(const engine::contact& c) {
    engine::object* other = c.other.get();
    if (!other || !other->compare_tag(van_tag)) return;
    // Kept as the target of the boarding walk in CheckAnswer.
    schoolCar = other;
    correctVanPos = true;
    const DragInput* drag = other->get_component<DragInput>();
    // Covers the van arriving last; when a car arrives last, Stage_43 makes this call.
    if (drag && drag->itemId == thisObjectId) CheckAnswer();
}

void Level_43::on_trigger_exit(const engine::contact& c) {
    const engine::object* other = c.other.get();
    if (other && other->compare_tag(van_tag)) correctVanPos = false;
}

void Level_43::CheckAnswer() {
    // Early arrivals end here: with one car parked counter is 1, and the van waits until the
    // second makes it 2.
    if (counter != cars_to_park || !correctVanPos) return;
    if (DragInput* van = correctVan.get()) {
        van->returnstartPos = false;
        van->set_enabled(false);
    }
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get(); ui && ui->EventSystem)
        ui->EventSystem->set_active(false);
    // Stops the clock during the walk, which could otherwise run out and start a reset in the
    // middle of the win.
    isGameOver = true;
    const engine::object* van = schoolCar.get();
    engine::tween_manager* tweens = engine::tween_manager::of(rt());
    // Shared by both paths, so the win is reported even when there is no van or tween manager for
    // a walk.
    auto board = [this] {
        AnswerRight();
        if (auto* sprite = game_object().get_component<engine::sprite_renderer>()) sprite->set_enabled(false);
    };
    if (!van || !tweens) {
        board();
        return;
    }
    engine::transform* parent = transform().parent();
    const engine::vec3 world = van->transform().position();
    // The tween works in the parent's space. With an unrotated, unscaled parent at (3, 1), a van
    // at (5, 1) becomes (2, 0); without a parent the world point already fits.
    const engine::vec2 local = parent ? parent->inverse_transform_point(world.xy()) : world.xy();
    tweens->local_move(transform(), {local.x, local.y, transform().local_position.z}, board_seconds)
        .on_complete(this, board);
}
