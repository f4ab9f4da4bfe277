// Level_29: the judge of "empty the nest". `eggsInNest` follows the nest's contacts with dragged items
// (OnCollisionLevel29); `CheckAnswer` (the template's button) fails while an egg lies in the nest and wins
// once none does.
#pragma once

#include "src/core/stage/BaseStage.h"

class Level_29 : public BaseStage {
public:
    bool eggsInNest = true;

    void CheckAnswer();
};
