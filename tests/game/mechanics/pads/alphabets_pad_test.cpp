// AlphabetsPad: letters compare exactly (case included), the input stops at textInputCount, a right word
// with panelChange moves on to the next panel, and multi-panel answers stay inside their arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/mechanics/pads/AlphabetsPad.h"
#include "tests/game/mechanics/pads/pad_fixture.h"

namespace mechanics_test {
namespace {

// Types words into an AlphabetsPad by calling its letter method directly, then asks it to judge
// them and reads the session's verdict or the state of the panels. Single answers go through
// CheckCorrectAnwser, and lists of answers through CheckAnswers, which uses the pad's counter to
// pick the panel and its answer. A panel change takes time, so those tests run frames of 0.02 s
// before they look at the result, while verdicts are read at once.
class AlphabetsPadTest : public pad_fixture {
protected:
    engine::object* level(const std::string& fields) {
        // The fields follow a trailing comma in the JSON, so they must hold at least one entry and
        // no comma at the end. Object paths in them start at the level, not at the pad, as in
        // Pad/Display.
        engine::object* o = build("Test/Alpha" + std::to_string(n_++), R"({"name": "Level",
            "children": [
                {"name": "Pad", "components": [{"type": "AlphabetsPad", "text": "Pad/Display", )" +
                                                                           fields + R"(}],
                 "children": [{"name": "Display", "components": [{"type": "ui_text"}]}]},
                {"name": "P0"}, {"name": "P1", "active": false}, {"name": "Next", "active": false}]})");
        frames(1);
        return o;
    }
    AlphabetsPad* pad(engine::object* lvl) { return lvl->find("Pad")->get_component<AlphabetsPad>(); }
    void type(AlphabetsPad* p, const std::string& word) {
        for (char c : word) p->GetCurrentLetter(std::string(1, c));
    }
    int n_ = 0;
};

TEST_F(AlphabetsPadTest, LettersCompareExactly) {
    struct row {
        const char* answer;
        const char* typed;
        int limit;
        outcome expected;
    };
    // With a limit of 3 the last row keeps only CAT of the typed CATS, so an answer longer than
    // the limit can never be matched.
    const row rows[] = {
        {"CAT", "CAT", 3, outcome::right},
        {"CAT", "Cat", 3, outcome::wrong},
        {"cat", "CAT", 3, outcome::wrong},
        {"CAT", "CATS", 3, outcome::right},  // the fourth letter is refused
        {"CATS", "CATS", 3, outcome::wrong},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.answer) + " / " + r.typed);
        // Set-up runs again for each row because a verdict from the row before would otherwise
        // still stand in the session.
        SetUp();
        engine::object* lvl = level(std::string(R"("CorrectAns": ")") + r.answer +
                                    R"(", "textInputCount": )" + std::to_string(r.limit));
        ASSERT_NE(lvl, nullptr);
        AlphabetsPad* p = pad(lvl);
        type(p, r.typed);
        p->CheckCorrectAnwser();
        EXPECT_EQ(verdict(), r.expected);
    }
}

TEST_F(AlphabetsPadTest, ARightWordWithPanelChangeMovesOn) {
    engine::object* lvl = level(R"("CorrectAns": "HI", "panelChange": true, "nextPanel": "Next")");
    ASSERT_NE(lvl, nullptr);
    AlphabetsPad* p = pad(lvl);
    type(p, "HI");
    p->CheckCorrectAnwser();
    EXPECT_TRUE(check_mark->active_self());
    EXPECT_EQ(verdict(), outcome::playing);
    // Ten frames are 0.2 s, past the tenth of a second after which input goes off. The 45 that
    // follow bring the total to 1.1 s, by which time the change is over and input is back.
    frames(10);
    EXPECT_FALSE(event_system->active_self()) << "input goes off after a tenth of a second";
    frames(45);
    EXPECT_TRUE(event_system->active_self());
    EXPECT_FALSE(check_mark->active_self());
    EXPECT_TRUE(lvl->find("Next")->active_self());
    EXPECT_FALSE(lvl->find("Pad")->active_self());
}

TEST_F(AlphabetsPadTest, MultiPanelAnswersWalkThePanels) {
    engine::object* lvl =
        level(R"("textInputCount": 5, "panels": ["P0", "P1"], "correctAnswers": ["ONE", "TWO"])");
    ASSERT_NE(lvl, nullptr);
    AlphabetsPad* p = pad(lvl);
    type(p, "ONE");
    p->CheckAnswers();
    // The 1.1 s wait lets the change finish. Typing TWO earlier could mix with ONE, since the
    // entered text is cleared as part of moving on.
    frames(55);
    EXPECT_EQ(p->counter, 1);
    EXPECT_TRUE(lvl->find("P1")->active_self());
    EXPECT_FALSE(lvl->find("P0")->active_self());
    EXPECT_EQ(p->enterString, "") << "the pad is cleared for the next panel";
    EXPECT_EQ(verdict(), outcome::playing);
    type(p, "TWO");
    p->CheckAnswers();
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(AlphabetsPadTest, APanelWithoutAnAnswerJudgesNothing) {
    // Starting at counter 1 points to P1, while the only answer has index 0, so a lookup without a
    // range check would read past the end of the list.
    engine::object* lvl = level(R"("panels": ["P0", "P1"], "correctAnswers": ["ONE"], "counter": 1)");
    ASSERT_NE(lvl, nullptr);
    std::vector<std::string> log;
    rt().log().capture(&log);
    pad(lvl)->CheckAnswers();
    // The capture holds a pointer to the local vector, so it is ended before the assertions: a
    // failing ASSERT returns at once and would leave the log writing to a dead object.
    rt().log().capture(nullptr);
    EXPECT_EQ(verdict(), outcome::playing);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("no answer for panel 1"), std::string::npos) << log.back();
}

}  // namespace
}  // namespace mechanics_test
