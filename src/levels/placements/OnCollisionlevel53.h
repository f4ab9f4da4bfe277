// OnCollisionlevel53: a slot with a long reveal, and the level's judge. The first gliding item (one with
// a SmoothDragInput) to arrive is judged by its `itemId` against `itemID`; half a second later it is
// taken, the lists switch and the reveal plays: for the right item `text40` and the animator of the
// first object to enable, then a win after 5.4 s; for another item `text25` and that object's tween
// restarted, then a loss after 4.7 s. Input stays off during the reveal.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class OnCollisionlevel53 : public BaseStage {
public:
    int itemID = 0;
    std::vector<engine::handle<engine::object>> objsToEnable;
    std::vector<engine::handle<engine::object>> objsToDisable;
    engine::handle<engine::object> text40;
    engine::handle<engine::object> text25;

    static constexpr double take_seconds = 0.5;
    static constexpr double right_reveal_seconds = 5.4;
    static constexpr double wrong_reveal_seconds = 4.7;

    void on_collision_enter(const engine::contact& c) override;

private:
    engine::routine reveal(engine::handle<engine::object> item, bool right);
    bool taken_ = false;
};
