// Level_6_DragColider: level 6's own verdict, bound in its template. It goes straight to the result:
// `AnswerRight` opens the level-complete panel and `AnswerWrong` the level-failed panel through the
// gameplay screen, at once, without the halt-mark-delay ending of a stage. Going through the screen
// creates the panel on first use and unlocks the next level like every other ending.
#pragma once

#include "engine/core/component.h"

class Level_6_DragColider : public engine::component {
public:
    void AnswerRight();
    void AnswerWrong();
};
