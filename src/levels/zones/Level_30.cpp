/*
 * Gives the verdict for a two-item zone, stopping both drags and setting isGameover before either
 * answer is reported.
 */
#include "src/levels/zones/Level_30.h"

void Level_30::stop_drags() {
    if (DragInput* d = dragInput1.get()) d->set_enabled(false);
    if (DragInput* d = dragInput2.get()) d->set_enabled(false);
    isGameover = true;
}

void Level_30::CheckAnswer() {
    if (counter != needed) return;
    stop_drags();
    AnswerRight();
}

void Level_30::WrongAnswer() {
    stop_drags();
    AnswerWrong();
}
