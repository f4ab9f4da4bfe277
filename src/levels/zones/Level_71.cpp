/*
 * Answers right once the counter, raised by the slots, reaches three.
 */
#include "src/levels/zones/Level_71.h"

void Level_71::CheckAnswer() {
    if (counter > needed - 1) AnswerRight();
}
