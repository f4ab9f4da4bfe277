// Level_78: two bars that move only while both are held. The template calls `FirstBarTouchStatus` and
// `SecondBarTouchStatus` when a bar is pressed and again when it is let go; each call flips that bar's
// flag, and the bars may move exactly while both flags are set. `counter` counts the bars that reached
// their goals (DisableMultiDragOnCollision).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/mechanics/drag/SmoothDragInput.h"

class Level_78 : public engine::component {
public:
    int counter = 0;
    bool firstBarTouched = false;
    bool secondBarTouched = false;
    engine::handle<SmoothDragInput> firstBarDragInput;
    engine::handle<SmoothDragInput> secondBarDragInput;

    void FirstBarTouchStatus();
    void SecondBarTouchStatus();

    void start() override;

private:
    void apply();
};
