// CompareString and its tiles: the word is judged once, as soon as it is longer than eight characters;
// GetReffrence taps build an ordered answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/mechanics/pads/CompareString.h"
#include "src/mechanics/pads/GetReferenceText.h"
#include "src/mechanics/pads/GetReffrence.h"
#include "tests/game/mechanics/pads/pad_fixture.h"

namespace mechanics_test {
namespace {

// Plays tiles against a stage and checks when the stage decides, not just what it decides. In the
// word test each GetReferenceText tile sends its text to the CompareString on the level, which
// gathers the pieces in its input field. In the order test each GetReffrence tile sends its id to
// a BaseStage, which holds the right order. Tiles are triggered by direct calls in sequence, and
// the verdict is read straight after the last one without running a frame.
class CompareStringTest : public pad_fixture {};

TEST_F(CompareStringTest, TheWordIsJudgedOnceItPassesEightCharacters) {
    struct row {
        const char* name;
        std::vector<std::string> pieces;
        outcome expected;
        const char* shown;
    };
    // The judging point depends on length, not on tile count. ACHI and EVEM make 8 characters and
    // wait, ENT makes 11 and is judged, and ACHIEVEM with E makes 9 and is already wrong. A fourth
    // tile after the verdict leaves both the text and the result alone.
    const row rows[] = {
        {"the right three tiles", {"ACHI", "EVEM", "ENT"}, outcome::right, "ACHIEVEMENT"},
        {"misspelled", {"ACHE", "IVEM", "ENT"}, outcome::wrong, "ACHEIVEMENT"},
        {"nine characters another way", {"ACHIEVEM", "E"}, outcome::wrong, "ACHIEVEME"},
        {"later tiles change nothing", {"ACHI", "EVEM", "ENT", "ACHI"}, outcome::right, "ACHIEVEMENT"},
        {"eight characters wait", {"ACHI", "EVEM"}, outcome::playing, "ACHIEVEM"},
    };
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        std::string tiles;
        // Tiles are named by index, so a piece that occurs twice, such as ACHI, still gets two
        // objects that can be found separately. The comma goes before every tile but the first.
        for (std::size_t i = 0; i < r.pieces.size(); ++i)
            tiles += (i ? "," : "") + std::string(R"({"name": "T)") + std::to_string(i) +
                     R"(", "components": [{"type": "GetReferenceText", "mainLevel": ".", "textID": ")" +
                     r.pieces[i] + R"("}]})";
        engine::object* lvl = build("Test/Word" + std::to_string(n++), R"({"name": "Level",
            "components": [{"type": "CompareString", "inputField": "Field"}],
            "children": [{"name": "Field", "components": [{"type": "ui_text"}]}, )" +
                                                                           tiles + "]}");
        ASSERT_NE(lvl, nullptr);
        frames(1);
        for (std::size_t i = 0; i < r.pieces.size(); ++i)
            lvl->find("T" + std::to_string(i))->get_component<GetReferenceText>()->SendString();
        auto* judge = lvl->get_component<CompareString>();
        EXPECT_EQ(verdict(), r.expected);
        EXPECT_EQ(judge->inputField->text, r.shown);
        // The flag must be set exactly when a verdict was given, so the eight-character row has to
        // leave it false for later tiles to count.
        EXPECT_EQ(judge->isGameOver, r.expected != outcome::playing);
    }
}

TEST_F(CompareStringTest, OrderedTapsCompareWhenAllAreIn) {
    struct row {
        std::vector<int> taps;
        outcome expected;
    };
    // The right order starts with 2, so ids in rising order would not pass by chance. The last row
    // stops one tap short and must stay undecided although both taps are correct so far.
    for (const row& r :
         {row{{2, 1, 3}, outcome::right}, row{{2, 3, 1}, outcome::wrong}, row{{2, 1}, outcome::playing}}) {
        SetUp();
        engine::object* lvl = build("Test/Order", R"({"name": "Level",
            "components": [{"type": "BaseStage", "RightOrder": [2, 1, 3]}],
            "children": [
                {"name": "A", "components": [{"type": "GetReffrence", "id": 1, "Obj_Stage": ".", "tapOrderAuto": true}]},
                {"name": "B", "components": [{"type": "GetReffrence", "id": 2, "Obj_Stage": ".", "tapOrderAuto": true}]},
                {"name": "C", "components": [{"type": "GetReffrence", "id": 3, "Obj_Stage": ".", "tapOrderAuto": true}]}]})");
        ASSERT_NE(lvl, nullptr);
        frames(1);
        // Maps an id to its tile's name: id 2 picks index 1, which is B. Taps must stay within 1
        // to 3, or the index leaves the letters.
        for (int id : r.taps)
            lvl->find(std::string(1, "ABC"[id - 1]))->get_component<GetReffrence>()->Get_Id();
        EXPECT_EQ(verdict(), r.expected);
    }
}

}  // namespace
}  // namespace mechanics_test
