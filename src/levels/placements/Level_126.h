// Level_126: "fix the equation" X + 55 - Y = 61. The 12 (tagged "Left") belongs in X and the 6 (tagged
// "Right") in Y (OnCollisionLevel126 on the slots); `CheckAnswer` writes what is in so far and wins with
// both in. The numbers swapped show the wrong equation and fail.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class Level_126 : public BaseStage {
public:
    bool xReplaced = false;
    bool yReplaced = false;
    engine::handle<engine::ui_text> equationText;
    engine::audio_clip_ptr clip;

    void CheckAnswer();
    void show_equation(const std::string& text);
};
