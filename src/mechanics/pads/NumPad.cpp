/*
 * Builds a number as text from digit presses and compares that text with the accepted answers.
 * Both typing modes append to enterNumber, but each has its own limit: the single label is
 * measured by its length, the slots by countTexts. Each mode therefore needs its own clear method.
 */
#include "src/mechanics/pads/NumPad.h"

#include "engine/core/runtime.h"
#include "src/mechanics/pads/pad_support.h"

using namespace mindbend;

void NumPad::GetCurrentNum(int digit) {
    currentNo = digit;
    ++textCounter;
    // Text already on the label uses up room; without a label the collected digits are measured
    // instead.
    const std::size_t shown = text ? text->text.size() : enterNumber.size();
    if (static_cast<int>(shown) >= textInputCount) return;
    enterNumber += std::to_string(digit);
    pads::set_label(text, enterNumber);
    if (isHide && textCounter == hideAfter)
        if (engine::ui_text* q = questionText.get()) q->game_object().set_active(false);
    pads::play_once(_click_SFX);
}

void NumPad::GetCurrentSingleNumber(int digit) {
    if (countTexts >= textInputCount) return;
    const std::string piece = std::to_string(digit);
    // A slot pad with fewer slot labels than characters takes no more digits than it can show.
    if (!pads::fill_slot(allTexts, underscores, countTexts, piece)) return;
    // Reached only after the slot was written, so enterNumber and countTexts advance together and
    // no digit is judged that was not shown.
    enterNumber += piece;
    ++countTexts;
}

void NumPad::ClearEnterN0() {
    enterNumber.clear();
    rt().log().info("ClearEnterNumber");
    pads::set_label(text, "");
    pads::play_once(_clear_SFX);
}

// Resetting countTexts along with the text makes the next digit land in slot 0 again; ClearEnterN0
// leaves countTexts alone.
void NumPad::ClearAllTexts() {
    countTexts = 0;
    enterNumber.clear();
    pads::clear_slots(allTexts, underscores);
}

void NumPad::ChcekCorrectAnwser() {
    if (enterNumber == CorrectAns) {
        AnswerRight();
        rt().log().info("correct");
    } else {
        AnswerWrong();
        rt().log().info("Wrong");
    }
    pads::play_once(_submit_SFX);
}

void NumPad::CheckCorrectAnswers() {
    // An alternative left empty is no answer: submitting nothing must not win.
    auto alternative = [&](const std::string& a) { return !a.empty() && enterNumber == a; };
    if (enterNumber == CorrectAns || alternative(CorrectAns2) || alternative(CorrectAns3))
        AnswerRight();
    else
        AnswerWrong();
}
