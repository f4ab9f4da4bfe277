// LR_NumPad: a number chosen with plus and minus buttons, kept within 0 … 100. A fresh pad stands at -1
// and either button brings it to 0. ChcekCorrectAnwser and CheckCorrectAnswer2 judge the count;
// CheckCurrentPanelAnswer, on a panel of a CompareLists_Stages (`mainLevel`), shows the right mark and
// moves the level on to the next panel instead of ending it; without a `mainLevel` the right count ends
// the level as right.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class CompareLists_Stages;

class LR_NumPad : public BaseStage {
public:
    int counter = -1;
    engine::handle<engine::ui_text> numTxt;
    int CorrectAns = 0;
    int CorrectAns2 = 0;
    engine::handle<CompareLists_Stages> mainLevel;
    engine::audio_clip_ptr _submit_SFX;
    engine::audio_clip_ptr _clear_SFX;
    engine::audio_clip_ptr _click_SFX;

    static constexpr int max_count = 100;

    void IncrementLevels();
    void DecrementLevels();
    void UpdateText();
    void ClearEnterN0();
    void ChcekCorrectAnwser();
    void CheckCorrectAnswer2();
    void CheckCurrentPanelAnswer();

    void start() override;
};
