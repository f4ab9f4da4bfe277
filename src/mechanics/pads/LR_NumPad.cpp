/*
 * Steps a number up or down, mirrors it on a label and judges it against one or two accepted
 * values. The verdict reads counter, not the label, so code that changes counter has to call
 * UpdateText as well.
 */
#include "src/mechanics/pads/LR_NumPad.h"

#include <algorithm>
#include <string>

#include "src/mechanics/pads/CompareLists_Stages.h"
#include "src/mechanics/pads/pad_support.h"

using namespace mindbend;

void LR_NumPad::start() {
    // Marks belong to the shared HUD, and CheckCurrentPanelAnswer leaves its right mark on; the
    // start of a pad is where this class hides it.
    pads::show_check_mark(false);
    pads::show_cross_mark(false);
}

void LR_NumPad::IncrementLevels() {
    counter = std::clamp(counter + 1, 0, max_count);
    UpdateText();
    pads::play_once(_click_SFX);
}

void LR_NumPad::DecrementLevels() {
    // From the initial -1, minus gives -2, which the clamp raises to 0; at 0 it stays 0.
    counter = std::clamp(counter - 1, 0, max_count);
    UpdateText();
    pads::play_once(_click_SFX);
}

void LR_NumPad::UpdateText() {
    pads::set_label(numTxt, std::to_string(counter));
}

void LR_NumPad::ClearEnterN0() {
    pads::set_label(numTxt, "0");
    counter = 0;
    pads::play_once(_clear_SFX);
}

void LR_NumPad::ChcekCorrectAnwser() {
    if (counter == CorrectAns)
        AnswerRight();
    else
        AnswerWrong();
    pads::play_once(_submit_SFX);
}

void LR_NumPad::CheckCorrectAnswer2() {
    if (counter == CorrectAns || counter == CorrectAns2)
        AnswerRight();
    else
        AnswerWrong();
}

void LR_NumPad::CheckCurrentPanelAnswer() {
    if (counter != CorrectAns) {
        AnswerWrong();
        return;
    }
    CompareLists_Stages* stages = mainLevel.get();
    if (!stages) {
        // Alone, a pad that shut input off here would leave the level stuck: the right count ends it.
        AnswerRight();
        return;
    }
    pads::show_check_mark(true);
    // Input stays off until the stage's ChangePanel turns it on again a second later.
    pads::set_ui_input(false);
    stages->CallChangePanelWithDelay();
}
