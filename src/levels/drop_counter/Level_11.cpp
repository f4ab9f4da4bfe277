/*
 * Tests for equality, so a call with a count of five reports nothing.
 */
#include "src/levels/drop_counter/Level_11.h"

void Level_11::IsCounter() {
    if (count == needed) AnswerRight();
}
