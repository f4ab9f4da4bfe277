/*
 * Joins text pieces, mirrors them on a label and judges the result once it is long enough.
 */
#include "src/mechanics/pads/CompareString.h"

#include "src/mechanics/pads/pad_support.h"

using namespace mindbend;

void CompareString::awake() {
    BaseStage::awake();
    isClickAble = true;
}

void CompareString::AddString(std::string piece) {
    // "ACHIEVE" holds 7 characters, so "MENT" is still added; the resulting 11 exceed 8 and are
    // judged in the same call.
    if (fullText.size() <= judge_length) fullText += piece;
    pads::set_label(inputField, fullText);
    if (fullText.size() > judge_length && !isGameOver) {
        isGameOver = true;
        if (fullText == answer)
            AnswerRight();
        else
            AnswerWrong();
    }
}
