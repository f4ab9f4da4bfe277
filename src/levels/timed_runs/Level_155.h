// Level_155: a 3 s clock over a hanging cage. When it runs out the cage's body gets gravity and drops;
// what the falling cage lands on decides the level through the template.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_text.h"

class Level_155 : public engine::component {
public:
    engine::handle<engine::ui_text> timeText;
    engine::handle<engine::object> timerCanvas;
    engine::handle<engine::rigid_body> cageRB;
    float currentTime = 3;
    bool isGameOver = false;

    void start() override;
    void update() override;
};
