// Panel_FunCall: the button handler placed on the panels of both scenes. Each operation makes the
// button's call into the menu or the gameplay screen and sends the button's analytics event; a call whose
// controller is not in the scene does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

class Panel_FunCall : public engine::component {
public:
    static constexpr double BackDelaySeconds = 0.3;

    void ButtonClickSfx();
    void RateUs();
    void More();
    void Privacy();
    void Credit();
    void share();
    void BackBtn();
    // Back after the panel's own pop-out has run.
    void Back();
    void GameRestart();
    void HomeScene();
    void SkipLevel();
    void NextLevel();
    void GPResume();
    // The pause panel's settings button: the settings panel over it.
    void GPSettings();

private:
    engine::routine back_after_delay();
};
