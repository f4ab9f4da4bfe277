/*
 * Turns two press toggles into one permission to move, written to both bars at the start and after
 * each toggle.
 */
#include "src/levels/placements/Level_78.h"

void Level_78::start() {
    apply();
}

void Level_78::FirstBarTouchStatus() {
    firstBarTouched = !firstBarTouched;
    apply();
}

void Level_78::SecondBarTouchStatus() {
    secondBarTouched = !secondBarTouched;
    apply();
}

void Level_78::apply() {
    const bool both = firstBarTouched && secondBarTouched;
    for (auto* bar : {firstBarDragInput.get(), secondBarDragInput.get()})
        if (bar) bar->allowMovement = both;
}
