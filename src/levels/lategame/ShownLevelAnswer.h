// ShownLevelAnswer: makes the right answer of the NumPad on its object a number worked out from the level
// number the gameplay screen shows ("LEVEL " plus the current level, whichever template is played under
// it): that number plus `offset`. It sets the answer on its first frame; without a progress record the
// answer is left as the template wrote it.
#pragma once

#include "engine/core/component.h"

class ShownLevelAnswer : public engine::component {
public:
    int offset = 0;

    // The answer for a shown level number.
    static int answer_for(int shown_level, int offset) { return shown_level + offset; }

    void start() override;
};
