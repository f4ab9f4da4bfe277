// AlphabetsPad: a letter keypad; letters compare exactly, case included. Single-label mode types into
// `text` (GetCurrentLetter, ClearText, CheckCorrectAnwser); slot mode fills one slot label per letter
// (GetCurrentLetterSingleText, ClearAllTexts). With `panelChange` a right word shows the right mark and
// moves on to `nextPanel` a second later; multi-panel mode (CheckAnswers) asks one word per panel, from
// `correctAnswers`, and ends the level after the last.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class AlphabetsPad : public BaseStage {
public:
    engine::handle<engine::ui_text> text;
    std::string currentText;
    std::string enterString;
    std::string CorrectAns;
    int textInputCount = 2;
    bool panelChange = false;
    engine::handle<engine::object> nextPanel;
    std::vector<engine::handle<engine::object>> panels;
    std::vector<std::string> correctAnswers;
    int counter = 0;
    std::vector<engine::handle<engine::ui_text>> allTexts;
    std::vector<engine::handle<engine::object>> underscores;
    int countTexts = 0;
    engine::audio_clip_ptr _submit_SFX;
    engine::audio_clip_ptr _clear_SFX;
    engine::audio_clip_ptr _click_SFX;

    static constexpr double input_off_seconds = 0.1;
    static constexpr double panel_seconds = 1;

    void GetCurrentLetter(std::string letter);
    void GetCurrentLetterSingleText(std::string letter);
    void ClearText();
    void ClearAllTexts();
    void CheckCorrectAnwser();
    void CheckAnswers();

    void awake() override;
    void start() override;

private:
    engine::routine next_panel();
    engine::routine change_panel();
};
