/*
 * Adds each tapped value to a running sum and judges it when the taps run out; isGameOver then
 * shuts out further input.
 */
#include "src/levels/tap_counts/Level_58.h"

#include <cstdio>
#include <string>

namespace {

// At least two digits: 7 reads "07".
std::string two_digits(int n) {
    // Even the longest 32-bit int, -2147483648, needs just 12 bytes with its terminator, so the
    // text fits.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

void Level_58::AddNumber(int value) {
    if (isGameOver) return;
    tapsLeft -= 1;
    if (tapsLeftText) tapsLeftText->set_text(std::to_string(tapsLeft));
    sum += value;
    if (answerText) answerText->set_text(two_digits(sum));
    if (tapsLeft > 0) return;
    tapsLeft = 0;
    isGameOver = true;
    if (sum == CorrectAnswer)
        AnswerRight();
    else
        AnswerWrong();
}
