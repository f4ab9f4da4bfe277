// NumPad: a digit keypad that judges the typed number as text (so "07" is not "7"). Single-label mode
// types into `text` up to `textInputCount` characters (GetCurrentNum, ClearEnterN0, ChcekCorrectAnwser);
// slot mode writes one digit per slot label and hides its underscore (GetCurrentSingleNumber,
// ClearAllTexts, CheckCorrectAnswers, which also accepts CorrectAns2 and CorrectAns3). Every press counts
// toward `hideAfter`, refused ones included; the question hides at exactly that press.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class NumPad : public BaseStage {
public:
    engine::handle<engine::ui_text> text;
    engine::handle<engine::ui_text> questionText;
    int currentNo = 0;
    std::string enterNumber;
    std::string CorrectAns;
    std::string CorrectAns2;
    std::string CorrectAns3;
    int textInputCount = 2;
    int textCounter = 0;
    bool isHide = false;
    int hideAfter = 0;
    std::vector<engine::handle<engine::ui_text>> allTexts;
    std::vector<engine::handle<engine::object>> underscores;
    int countTexts = 0;
    engine::audio_clip_ptr _submit_SFX;
    engine::audio_clip_ptr _clear_SFX;
    engine::audio_clip_ptr _click_SFX;

    void GetCurrentNum(int digit);
    void GetCurrentSingleNumber(int digit);
    void ClearEnterN0();
    void ClearAllTexts();
    void ChcekCorrectAnwser();
    void CheckCorrectAnswers();
};
