// OnCollision200: the second zone of level 200. An item tagged "Correct" that reaches it is hidden and
// counted; one tagged "Wrong" is hidden, sounds stage clip 1 and fails the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/drop_counter/Level_200.h"

class OnCollision200 : public engine::component {
public:
    engine::handle<Level_200> mainLevel;

    static constexpr const char* wrong_tag = "Wrong";

    void on_collision_enter(const engine::contact& c) override;
};
