// Level_58: five taps on number buttons, each adding its value; after the fifth the sum is judged
// against CorrectAnswer, whatever it was before. Later taps are ignored.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class Level_58 : public BaseStage {
public:
    engine::handle<engine::ui_text> answerText;
    engine::handle<engine::ui_text> tapsLeftText;
    int sum = 0;
    int tapsLeft = 5;
    bool isGameOver = false;

    void AddNumber(int value);
};
