/*
 * Below ten hits the check does nothing; at ten it swaps the boys before answering.
 */
#include "src/levels/zones/Level_69.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_69::CheckAnswer() {
    if (counter < targets) return;
    mindbend::drop::hide(boyHappy.get());
    mindbend::drop::show(boySad.get());
    AnswerRight();
}
