// ExitPanel: the quit confirmation of the main menu. While it shows, the menu's top bar is hidden; Yes
// quits the game (the window closes), No shrinks the panel and gives the top bar back.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class ExitPanel : public engine::component {
public:
    engine::handle<engine::object> exitPanel;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};

    void Quit();
    void HidePanel();

    void on_enable() override;
    // Leaving by Back without No gives the top bar back all the same.
    void on_disable() override;
};
