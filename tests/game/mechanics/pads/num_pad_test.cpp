// NumPad: the typed digits are judged as text, the input stops at textInputCount without a sound while
// every press still counts toward hideAfter, and slot mode stays inside its slots.
#include <gtest/gtest.h>

#include <string>

#include "src/mechanics/pads/NumPad.h"
#include "tests/game/mechanics/pads/pad_fixture.h"

namespace mechanics_test {
namespace {

// Presses digits on a NumPad by direct calls and checks the entered text, the labels and the
// verdict. The pad has two ways of typing: GetCurrentNum fills one display label, while
// GetCurrentSingleNumber puts each digit in a slot label of its own and hides the underscore
// there. Both build up enterNumber, which the check methods compare with the answers. One template
// wires the parts for both, so a test chooses the mode by the methods it calls. Results are read
// without running further frames.
class NumPadTest : public pad_fixture {
protected:
    NumPad* pad(const std::string& fields) {
        // The fields follow a trailing comma, so at least one is needed. Two slot labels and two
        // underscores are wired whatever textInputCount says, which lets a test set a limit larger
        // than the slots.
        engine::object* o = build("Test/Pad" + std::to_string(n_++), R"({"name": "Level",
            "components": [{"type": "NumPad", "text": "Display", "questionText": "Question",
                            "allTexts": ["S0", "S1"], "underscores": ["U0", "U1"],
                            "_click_SFX": "Audio/click", "_clear_SFX": "Audio/pop",
                            "_submit_SFX": "Audio/play_select", )" + fields +
                                                                         R"(}],
            "children": [{"name": "Display", "components": [{"type": "ui_text"}]},
                         {"name": "Question", "components": [{"type": "ui_text", "text": "Q"}]},
                         {"name": "S0", "components": [{"type": "ui_text"}]},
                         {"name": "S1", "components": [{"type": "ui_text"}]},
                         {"name": "U0"}, {"name": "U1"}]})");
        frames(1);
        return o ? o->get_component<NumPad>() : nullptr;
    }
    int n_ = 0;
};

TEST_F(NumPadTest, AnswersAreComparedAsText) {
    struct row {
        const char* answer;
        std::vector<int> digits;
        outcome expected;
    };
    // As numbers 07 and 7 would be equal, so the second and third rows would turn right if the pad
    // compared values instead of text.
    const row rows[] = {
        {"07", {0, 7}, outcome::right},
        {"07", {7}, outcome::wrong},
        {"7", {0, 7}, outcome::wrong},
        {"12", {1, 2}, outcome::right},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.answer);
        // Each row needs a session without a verdict, so set-up runs again before the pad is
        // built.
        SetUp();
        NumPad* p = pad(std::string(R"("CorrectAns": ")") + r.answer + R"(")");
        ASSERT_NE(p, nullptr);
        for (int d : r.digits) p->GetCurrentNum(d);
        p->ChcekCorrectAnwser();
        EXPECT_EQ(verdict(), r.expected);
    }
}

TEST_F(NumPadTest, ARefusedDigitIsSilentButCountsTowardHideAfter) {
    NumPad* p = pad(R"("CorrectAns": "12", "textInputCount": 2, "isHide": true, "hideAfter": 3)");
    ASSERT_NE(p, nullptr);
    engine::object* question = &p->questionText->game_object();
    // Voices are counted against this starting value, so sounds made earlier do not matter.
    std::size_t before = voices();
    p->GetCurrentNum(1);
    p->GetCurrentNum(2);
    EXPECT_EQ(voices(), before + 2) << "each accepted digit clicks";
    p->GetCurrentNum(3);
    EXPECT_EQ(voices(), before + 2) << "the refused digit makes no sound";
    EXPECT_EQ(p->text->text, "12");
    EXPECT_EQ(p->textCounter, 3);
    EXPECT_TRUE(question->active_self()) << "the refused press stops before the hide step";

    // Clearing keeps the press count: the next accepted press is number 4, past hideAfter.
    p->ClearEnterN0();
    EXPECT_EQ(p->text->text, "");
    // This press is accepted, as the text was cleared, but the press count goes from 3 to 4 and
    // has already gone by hideAfter. The question therefore stays visible; resetting the count on
    // clear would change which press hides it.
    p->GetCurrentNum(4);
    EXPECT_TRUE(question->active_self());
    EXPECT_EQ(p->enterNumber, "4");
}

TEST_F(NumPadTest, TheQuestionHidesAtExactlyPressHideAfter) {
    // The limit of 3 lies above hideAfter, so the second press is accepted and reaches the hide
    // step.
    NumPad* p = pad(R"("CorrectAns": "12", "textInputCount": 3, "isHide": true, "hideAfter": 2)");
    ASSERT_NE(p, nullptr);
    engine::object& question = p->questionText->game_object();
    p->GetCurrentNum(1);
    EXPECT_TRUE(question.active_self());
    p->GetCurrentNum(2);
    EXPECT_FALSE(question.active_self());
}

TEST_F(NumPadTest, SlotModeFillsItsSlotsAndStaysInsideThem) {
    // Four characters allowed but only two slot labels: the third digit has nowhere to show and is refused.
    NumPad* p = pad(R"("CorrectAns": "45", "CorrectAns2": "54", "textInputCount": 4)");
    ASSERT_NE(p, nullptr);
    p->GetCurrentSingleNumber(4);
    p->GetCurrentSingleNumber(5);
    // Slots 0 and 1 are taken by 4 and 5. Although the limit allows four characters, a 6 would
    // need index 2 of a two-entry list, so both the text and countTexts must stay as they were.
    p->GetCurrentSingleNumber(6);
    EXPECT_EQ(p->enterNumber, "45");
    EXPECT_EQ(p->countTexts, 2);
    EXPECT_EQ(p->allTexts[1]->text, "5");
    EXPECT_FALSE(p->underscores[0]->active_self());
    p->ClearAllTexts();
    EXPECT_EQ(p->allTexts[0]->text, "");
    EXPECT_TRUE(p->underscores[1]->active_self());
    // Typing works again only because clearing also starts the slots from the first one. The entry
    // becomes 54, which differs from CorrectAns and matches CorrectAns2.
    p->GetCurrentSingleNumber(5);
    p->GetCurrentSingleNumber(4);
    p->CheckCorrectAnswers();
    EXPECT_EQ(verdict(), outcome::right) << "the second accepted answer";
}

TEST_F(NumPadTest, AnEmptySubmissionIsNotAnUnsetAlternative) {
    // CorrectAns2 is left out and nothing is typed. Comparing the empty entry with an alternative
    // that was never set could accept a blank pad, so the verdict has to be wrong.
    NumPad* p = pad(R"("CorrectAns": "45")");
    ASSERT_NE(p, nullptr);
    p->CheckCorrectAnswers();
    EXPECT_EQ(verdict(), outcome::wrong);
}

}  // namespace
}  // namespace mechanics_test
