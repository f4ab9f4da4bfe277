// LR_NumPad: the counter keeps to 0 … 100 (a fresh pad at -1 steps to 0 either way), and the panel check
// moves a CompareLists_Stages on, or, alone, ends the level on the right count.
#include <gtest/gtest.h>

#include <string>

#include "src/mechanics/pads/CompareLists_Stages.h"
#include "src/mechanics/pads/LR_NumPad.h"
#include "tests/game/mechanics/pads/pad_fixture.h"

namespace mechanics_test {
namespace {

// Steps an LR_NumPad up and down and checks how its answer is used, both alone and inside a
// CompareLists_Stages. The level holds the stages component in every test, but the pad reports to
// it only when its mainLevel field names the level; without that field the same check ends in a
// session verdict. The panel change is timed, so its outcome is read after about a second of
// frames, while counters, texts and verdicts are read at once. The last test calls the stages
// component directly, without the pad.
class LRNumPadTest : public pad_fixture {
protected:
    engine::object* level(const std::string& pad_fields) {
        // The pad's fields follow a trailing comma, so at least one must be given. P0 starts
        // active and P1 hidden, which lets a test see a panel change from their active flags.
        engine::object* o = build("Test/LR" + std::to_string(n_++), R"({"name": "Level",
            "components": [{"type": "CompareLists_Stages", "panels": ["P0", "P1"], "penCounterText": "Pens",
                            "nextBtn": "Next"}],
            "children": [
                {"name": "P0", "components": [{"type": "LR_NumPad", "numTxt": "P0/Number", )" +
                                                                        pad_fields + R"(}],
                 "children": [{"name": "Number", "components": [{"type": "ui_text"}]}]},
                {"name": "P1", "active": false},
                {"name": "Pens", "components": [{"type": "ui_text"}]},
                {"name": "Next", "active": false}]})");
        frames(1);
        return o;
    }
    int n_ = 0;
};

TEST_F(LRNumPadTest, TheCounterStaysWithinItsBounds) {
    struct row {
        const char* name;
        int start;
        const char* presses;  // + and -
        int expected;
    };
    // Plain addition would take -1 with a minus to -2, so that row shows the lower bound at work
    // on a fresh pad. In the last row 3 goes to 4, 5 and back to 4.
    const row rows[] = {
        {"fresh pad, plus", -1, "+", 0}, {"fresh pad, minus", -1, "-", 0}, {"minus at 0", 0, "--", 0},
        {"plus at 100", 100, "+", 100},  {"up and down", 3, "++-", 4},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        engine::object* lvl = level(R"("counter": )" + std::to_string(r.start));
        ASSERT_NE(lvl, nullptr);
        LR_NumPad* p = lvl->find("P0")->get_component<LR_NumPad>();
        // Anything other than a plus counts as a minus, so the press strings must hold just these
        // two signs.
        for (const char* c = r.presses; *c; ++c) *c == '+' ? p->IncrementLevels() : p->DecrementLevels();
        EXPECT_EQ(p->counter, r.expected);
        EXPECT_EQ(p->numTxt->text, std::to_string(r.expected));
    }
}

TEST_F(LRNumPadTest, ThePanelCheckMovesTheLevelOnToTheNextPanel) {
    engine::object* lvl = level(R"("counter": 5, "CorrectAns": 5, "mainLevel": ".")");
    ASSERT_NE(lvl, nullptr);
    LR_NumPad* p = lvl->find("P0")->get_component<LR_NumPad>();
    // The pad's first frame already ran inside level(), so a mark shown now must survive the next
    // frame. Hiding the marks every frame would wipe out the feedback of an answer.
    check_mark->set_active(true);
    frames(1);
    EXPECT_TRUE(check_mark->active_self()) << "the marks are hidden only at the pad's first frame";

    p->CheckCurrentPanelAnswer();
    EXPECT_TRUE(check_mark->active_self());
    EXPECT_FALSE(event_system->active_self()) << "input is off during the change";
    EXPECT_EQ(verdict(), outcome::playing) << "a panel answer is no verdict";
    // 52 frames are 1.04 s, enough for the change to finish and input to return.
    frames(52);
    EXPECT_TRUE(event_system->active_self());
    EXPECT_TRUE(lvl->find("P1")->active_self());
    EXPECT_FALSE(lvl->find("P0")->active_self());
}

TEST_F(LRNumPadTest, AlonePanelCheckEndsTheLevel) {
    struct row {
        int counter;
        outcome expected;
    };
    for (const row& r : {row{5, outcome::right}, row{4, outcome::wrong}}) {
        SCOPED_TRACE(r.counter);
        SetUp();
        engine::object* lvl = level(R"("CorrectAns": 5, "counter": )" + std::to_string(r.counter));
        ASSERT_NE(lvl, nullptr);
        lvl->find("P0")->get_component<LR_NumPad>()->CheckCurrentPanelAnswer();
        EXPECT_EQ(verdict(), r.expected);
        // The right row passes this line whatever the mark does; the line binds the wrong row,
        // where the check mark must stay hidden.
        EXPECT_FALSE(check_mark->active_self() && r.expected == outcome::wrong);
    }
}

TEST_F(LRNumPadTest, SecondAnswerAndClear) {
    // The two answers differ, so a verdict of right for 7 can only come from the second one.
    engine::object* lvl = level(R"("CorrectAns": 5, "CorrectAns2": 7, "counter": 7)");
    ASSERT_NE(lvl, nullptr);
    LR_NumPad* p = lvl->find("P0")->get_component<LR_NumPad>();
    p->ClearEnterN0();
    // Clearing goes to 0, not back to the -1 of a fresh pad, so seven presses afterwards reach
    // exactly 7.
    EXPECT_EQ(p->counter, 0);
    EXPECT_EQ(p->numTxt->text, "0");
    for (int i = 0; i < 7; ++i) p->IncrementLevels();
    p->CheckCorrectAnswer2();
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(LRNumPadTest, PanelsAndCountersOfTheStages) {
    engine::object* lvl = level(R"("CorrectAns": 1)");
    ASSERT_NE(lvl, nullptr);
    auto* stages = lvl->get_component<CompareLists_Stages>();
    stages->UpdatePenCounter();
    EXPECT_EQ(stages->penCounterText->text, "3");
    for (int i = 0; i < 7; ++i) stages->UpdateCounter();
    EXPECT_FALSE(lvl->find("Next")->active_self());
    stages->UpdateCounter();
    EXPECT_TRUE(lvl->find("Next")->active_self()) << "the eighth count shows the next button";

    // On the last panel a change shows it again and hides the one before.
    stages->ChangePanel();
    // The first call moved from panel 0 to 1, the last index of two. This one has nowhere further
    // to go and must keep the index at 1 instead of stepping past the list.
    stages->ChangePanel();
    EXPECT_EQ(stages->currentPanel, 1);
    EXPECT_TRUE(lvl->find("P1")->active_self());
    EXPECT_FALSE(lvl->find("P0")->active_self());

    // A single panel has none before it.
    stages->panels.pop_back();
    // With one panel left, the old index of 1 would lie outside the list, so it is reset first. P0
    // was hidden by the earlier change, so finding it active shows that the call turned it on
    // again.
    stages->currentPanel = 0;
    stages->ChangePanel();
    EXPECT_EQ(stages->currentPanel, 0);
    EXPECT_TRUE(lvl->find("P0")->active_self());
}

}  // namespace
}  // namespace mechanics_test
