/*
 * Ends the attempt through the base, then swaps the two objects.
 */
#include "src/levels/Stage_1.h"

void Stage_1::AnswerRight() {
    // Tested before the base call, which closes the verdict itself.
    if (!verdict_open()) return;
    BaseStage::AnswerRight();
    if (onObject) onObject->set_active(false);
    if (offObject) offObject->set_active(true);
}
