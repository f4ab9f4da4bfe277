// Level_182_Collison: the catching zone of level 182. Every object tagged "Balls" that enters it scores
// one point for `ref182`, shown on `score`, with stage clip 1.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"

class Level_182;

class Level_182_Collison : public engine::component {
public:
    engine::handle<Level_182> ref182;
    engine::handle<engine::ui_text> score;

    static constexpr const char* ball_tag = "Balls";

    void on_trigger_enter(const engine::contact& c) override;
};
