/*
 * Lets a bike go only once a car is parked. The trigger callbacks keep carInplace in step with the
 * parking spot, and go_touched reads it to choose between starting the bike and briefly locking
 * the drag. bikeMoving is set when the bike starts, and CheckAnswer does nothing before that.
 */
#include "src/levels/timed_runs/Level_74.h"

#include "engine/core/object.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/levels/timed_runs/Move.h"
#include "src/mechanics/drag/DragInput.h"

DragInput* Level_74::parent_drag() const {
    return game_object().get_component_in_parent<DragInput>();
}

void Level_74::on_trigger_enter(const engine::contact& c) {
    // A contact with the spot is used up here; other contacts go on to go_touched, which the
    // collision callback calls too.
    if (mindbend::drop::tagged_item(c, spot_tag)) {
        if (DragInput* drag = parent_drag()) {
            drag->returnstartPos = false;
            drag->dragDriection = DragDriection::Right;
        }
        carInplace = true;
        return;
    }
    go_touched(c);
}

void Level_74::on_trigger_exit(const engine::contact& c) {
    if (!mindbend::drop::tagged_item(c, spot_tag)) return;
    // From now on a touch of the go object takes the stall branch.
    carInplace = false;
    if (DragInput* drag = parent_drag()) drag->returnstartPos = true;
}

void Level_74::go_touched(const engine::contact& c) {
    if (!mindbend::drop::tagged_item(c, go_tag)) return;
    DragInput* drag = parent_drag();
    if (carInplace) {
        // Trigger and collision callbacks can both arrive here, and a repeated touch must not
        // restart the sound and animation.
        if (bikeMoving) return;
        bikeMoving = true;
        if (drag) drag->set_enabled(false);
        if (Move* move = bikeMove.get()) move->set_enabled(true);
        if (engine::audio_source* sound = bikeMoveClip.get()) {
            sound->set_enabled(true);
            sound->play();
        }
        if (engine::box_collider* box = bikeCollider.get()) box->set_enabled(true);
        if (TweenAnimation* anim = bikeAnimation.get()) anim->Restart();
        return;
    }
    if (drag) {
        drag->set_enabled(false);
        start_routine(stall());
    }
}

engine::routine Level_74::stall() {
    co_await engine::wait_seconds(stall_seconds);
    // Looked up again because a raw pointer kept across the wait could outlive its object.
    if (DragInput* drag = parent_drag()) drag->set_enabled(true);
}

void Level_74::CheckAnswer() {
    // An arrival reported before the bike was set off is ignored.
    if (!bikeMoving) return;
    if (engine::box_collider* box = bikeCollider.get()) box->set_enabled(false);
    if (Move* move = bikeMove.get()) move->set_enabled(false);
    if (TweenAnimation* anim = bikeAnimation.get()) anim->Kill();
    // The mover was only disabled above, so its transform can still be passed on for the mark.
    if (Move* move = bikeMove.get()) PlaceMark(&move->transform());
    AnswerRight();
}
