// Level_74: a car that must be parked before the bike may go. The car (under a DragInput) parked on its
// spot ("correctPos") stays there and may then only slide right; touching "Correct" while parked sets the
// bike off (its Move, sound, collider and animation start), while unparked it only stalls the drag for
// 0.5 s. CheckAnswer, bound to the bike's arrival, wins while the bike rides.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/physics/shape_colliders.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/common/TweenAnimation.h"

class DragInput;
class Move;

class Level_74 : public BaseStage {
public:
    engine::handle<Move> bikeMove;
    engine::handle<engine::audio_source> bikeMoveClip;
    engine::handle<engine::box_collider> bikeCollider;
    engine::handle<TweenAnimation> bikeAnimation;
    bool bikeMoving = false;
    bool carInplace = false;

    static constexpr const char* spot_tag = "correctPos";
    static constexpr const char* go_tag = "Correct";
    static constexpr double stall_seconds = 0.5;

    void CheckAnswer();

    void on_trigger_enter(const engine::contact& c) override;
    void on_trigger_exit(const engine::contact& c) override;
    void on_collision_enter(const engine::contact& c) override { go_touched(c); }

private:
    DragInput* parent_drag() const;
    void go_touched(const engine::contact& c);
    engine::routine stall();
};
