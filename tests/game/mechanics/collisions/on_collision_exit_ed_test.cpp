// OnCollisionExit_ED on a zone the tools start in: a tool dragged out answers right (isCalled), or is
// locked and counted when its id matches (isItemId); the switch-over follows the delay.
#include <gtest/gtest.h>

#include <string>

#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/Multiple_DragInput.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// The tools start inside the zone at the origin and are dragged straight up until the two
// colliders part. The exit is judged at that moment, with the finger still down, so results are
// read before the release. One counted tool is enough to win, because CorrectAnswer is 1 in both
// levels. The first test covers the answer and the lock for several settings, the second the
// delayed switching of objects.
class OnCollisionExitEDTest : public mechanics_fixture {};

TEST_F(OnCollisionExitEDTest, ToolsLeavingTheZone) {
    struct row {
        const char* name;
        const char* zone;  // OnCollisionExit_ED settings
        const char* tool;  // prefab and its drag settings
        outcome expected;
        bool locked;
    };
    // The tool has id 4 in all rows, so a zone with 4 matches and one with 5 does not. The
    // isCalled row also wins, but leaves the tool unlocked, which separates the two ways of
    // answering. Each tool text begins with the value of "include" and leaves the closing brace of
    // the object to the template.
    const row rows[] = {
        {"isCalled answers right", R"("isCalled": true, "isItemId": false)",
         R"("Prefabs/DragTool", "set": {"DragInput": {"itemId": 4, "offSet": 0, "returnstartPos": false}})",
         outcome::right, false},
        {"matching id is locked and counted", R"("isCalled": false, "isItemId": true, "itemID": 4)",
         R"("Prefabs/DragTool", "set": {"DragInput": {"itemId": 4, "offSet": 0, "returnstartPos": false}})",
         outcome::right, true},
        {"another id is neither", R"("isCalled": false, "isItemId": true, "itemID": 5)",
         R"("Prefabs/DragTool", "set": {"DragInput": {"itemId": 4, "offSet": 0, "returnstartPos": false}})",
         outcome::playing, false},
        {"a multi-touch item counts too", R"("isCalled": false, "isItemId": true, "itemID": 4)",
         R"("Prefabs/MultiDragItem", "set": {"Multiple_DragInput": {"itemId": 4}})", outcome::right, true},
    };
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();  // a fresh runtime for each row
        // The first literal is made a std::string because the next operand is a plain character
        // pointer, and two pointers cannot be added with +.
        engine::object* lvl = build("Test/Zone" + std::to_string(n++), std::string(R"({"name": "Level",
            "components": [{"type": "BaseStage", "CorrectAnswer": 1}],
            "children": [
                {"include": "Prefabs/ExitZone", "position": [0, 0],
                 "set": {"OnCollisionExit_ED": {"_baseStage": ".", )") + r.zone +
                                                                           R"(}}},
                {"name": "Tool", "include": )" + r.tool + "}]}");
        ASSERT_NE(lvl, nullptr);
        // The overlap has to be seen by physics first, since a tool can only leave a zone it has
        // been found in.
        frames(2);
        EXPECT_EQ(verdict(), outcome::playing) << "being inside decides nothing";
        // Five units up is far beyond the zone, and the finger is not lifted, so the verdict
        // cannot come from a drop.
        drag_pointer({0, 0}, {0, 5}, 6);
        EXPECT_EQ(verdict(), r.expected);
        engine::object* tool = lvl->find("Tool");
        // The rows use two different drag components. Both are held through the common base type,
        // which is enough to ask whether the component is enabled.
        engine::component* drag = tool->get_component<DragInput>();
        if (!drag) drag = tool->get_component<Multiple_DragInput>();
        EXPECT_EQ(!drag->enabled(), r.locked);
        up(0, {0, 5});
    }
}

TEST_F(OnCollisionExitEDTest, SwitchOverAfterTheDelay) {
    engine::object* lvl = build("Test/Zone", R"({"name": "Level",
        "components": [{"type": "BaseStage", "CorrectAnswer": 1}],
        "children": [
            {"include": "Prefabs/ExitZone",
             "set": {"OnCollisionExit_ED": {"_baseStage": ".", "isCalled": false, "delay": 0.3,
                                            "ObjsToEnable": ["Door"], "ObjsToDisable": ["Wall"]}}},
            {"name": "Door", "active": false}, {"name": "Wall"},
            {"name": "Tool", "include": "Prefabs/DragTool",
             "set": {"DragInput": {"offSet": 0, "returnstartPos": false}}}]})");
    ASSERT_NE(lvl, nullptr);
    frames(2);
    down(0, {0, 0});
    // Zero means that the tool has not left yet. The steps count from 1, so zero cannot be
    // mistaken for one of them.
    int left = 0;
    // The pointer rises 0.5 per step to y = 4. The tool's own position is tested, not the
    // pointer's, because the tool may trail behind it.
    for (int i = 1; i <= 8; ++i) {
        move(0, {0, 0.5f * static_cast<float>(i)});
        // The 3-unit zone and the 1.6-unit tool part once the tool is 2.3 above the centre.
        if (!left && where(lvl->find("Tool")).y > 2.3f) left = i;
    }
    // Stops here if the tool never left, as the checks after the wait would then say nothing about
    // an exit.
    ASSERT_GT(left, 0);
    // At 0.02 s a frame this is 0.4 s, past the 0.3 s delay. The finger is still down, so the
    // switch-over does not wait for a release.
    frames(20);
    EXPECT_TRUE(lvl->find("Door")->active_self());
    EXPECT_FALSE(lvl->find("Wall")->active_self());
    EXPECT_EQ(verdict(), outcome::playing);
    up(0, {0, 4});
}

}  // namespace
}  // namespace mechanics_test
