// LevelFailed: the level-failed panel. It pops in, shows the level's lose line, stores the attempt's stars
// in the level's entry (saved at the next save point), sends the level-failed event and halts gameplay;
// its buttons restart the level or skip it for a rewarded ad.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_text.h"

class GameManager;

class LevelFailed : public engine::component {
public:
    engine::handle<engine::animator> levelFailed_Animator;
    engine::handle<engine::object> levelFailedPanel;
    const engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    engine::handle<GameManager> gameManager;
    int GetStar = 0;
    engine::handle<engine::ui_text> lvlFailedTxt;

    void SkipLevel();
    void GameRestart();

    void on_enable() override;
    void start() override;
};
