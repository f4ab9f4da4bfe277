// Level_63: the cannon level's judge. `ShootCannonBall` sends the ball from the cannon toward the aim
// point (`targetPos`) at `ballSpeed`; a second later the ball is back in the cannon. Signs the ball hits
// turn into plus signs (OnCollissionFunction calls `ChangeSign`); the second one wins and the cannon goes.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class Level_63 : public BaseStage {
public:
    engine::handle<engine::object> cannon;
    engine::handle<engine::object> ball;
    engine::handle<engine::object> cannonParent;
    float ballSpeed = 3;
    engine::handle<engine::object> targetPos;
    bool shootBall = false;
    bool isBallMoving = false;
    bool isGamerOver = false;
    engine::vec2 posToFollow{};
    engine::vec2 ballStartPos{};
    float ballStartRot = 0;
    int counter = 0;

    static constexpr double flight_seconds = 1;
    static constexpr double cannon_removal_seconds = 2;
    static constexpr int signs_needed = 2;
    static constexpr const char* plus_text = "<size=150%>+";

    void ShootCannonBall();
    void ResetBall();
    void ChangeSign(engine::ui_text* sign);
    void RemoveCannon();

    void start() override;
    void update() override;
};
