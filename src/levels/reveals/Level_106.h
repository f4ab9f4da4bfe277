// Level_106: a slider read as a percentage (its value times ten, cut to a whole number) and a confirm
// button. Confirming at exactly `Correctvalue` wins; any other reading fails.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class Level_106 : public BaseStage {
public:
    engine::handle<engine::slider> slider;
    engine::handle<engine::ui_text> percentText;
    int currentValue = 0;
    int Correctvalue = 50;
    engine::handle<engine::canvas> canvas;

    // The slider's value as the whole percentage it shows.
    static int percent_of(float slider_value);

    void UpdatePercentText();
    void CheckAnswer();

    void start() override;
};
