// OnCollision_ED on a drop target, with tools dragged onto it by the pointer: counting matching ids to
// the stage's CorrectAnswer, locking, the "Wrong" tag, isCalled, and the delayed switch-over.
#include <gtest/gtest.h>

#include <string>

#include "src/core/stage/BaseStage.h"
#include "src/mechanics/collisions/OnCollision_ED.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// A DragTool child of a level template, dragged by finger 0 exactly (no lift, no way home).
std::string tool_node(const std::string& name, int id, engine::vec2 at, const std::string& extra = "") {
    // The extra text is pasted between two members, so it must be empty or begin with a comma, as
    // in `, "tag": "Wrong"`. The id ends up as DragInput's itemId, which the target compares with
    // its own.
    return R"({"include": "Prefabs/DragTool", "name": ")" + name + R"(", "position": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + "]" + extra + R"(,
        "set": {"DragInput": {"itemId": )" +
           std::to_string(id) + R"(, "offSet": 0, "returnstartPos": false}}})";
}

// The target judges a tool when it is let go, not when it first touches. For this reason tests
// that check the held state call drag_pointer and up separately, and the others use
// drop_on_target. Counts are read from the stage's currentIndex, locks from the tool's drag
// component and the answer from the verdict.
class OnCollisionEDTest : public mechanics_fixture {
protected:
    // Must stay equal to the Target position written in the level template below, or drops would
    // miss it.
    static constexpr engine::vec2 target_at{0, -5};

    // A level whose stage expects `correct` items, with a Target set up by `target_settings`.
    engine::object* level(int correct, const std::string& target_settings, const std::string& children) {
        // Both text arguments are pasted after a comma, so neither may be empty. Glow starts off
        // and Hint starts on, so a switch-over shows up as a change in both.
        return build("Test/Level", R"({"name": "Level",
            "components": [{"type": "BaseStage", "CorrectAnswer": )" +
                                       std::to_string(correct) + R"(}],
            "children": [
                {"include": "Prefabs/Target", "position": [0, -5],
                 "set": {"OnCollision_ED": {"_baseStage": ".", )" +
                                       target_settings + R"(}}},
                {"name": "Glow", "active": false},
                {"name": "Hint"},
                )" + children + "]}");
    }
    // Drags what lies at `from` onto the target and lets go.
    void drop_on_target(engine::vec2 from) {
        // The starting point must be where the tool lies at that moment, because the press picks
        // whatever is under it.
        drag_pointer(from, target_at, 8);
        up(0, target_at);
        frames(3);  // a tool stopped short by another on the target goes on to where it was let go
    }
    BaseStage* stage(engine::object* lvl) { return lvl->get_component<BaseStage>(); }
    static DragInput* drag_of(engine::object* lvl, const char* name) {
        return lvl->find(name)->get_component<DragInput>();
    }
};

TEST_F(OnCollisionEDTest, CountsMatchingToolsToCorrectAnswerAndLeavesOthersFree) {
    engine::object* lvl = level(3, R"("isItemId": true, "itemID": 1)",
                                tool_node("T1", 1, {-3, 3}) + "," + tool_node("T2", 1, {0, 3}) + "," +
                                    tool_node("T3", 1, {3, 3}) + "," + tool_node("Other", 2, {0, 7}));
    ASSERT_NE(lvl, nullptr);
    frames();

    // The tool with the other id goes first, while the target is still empty, so its refusal
    // cannot be due to tools already lying there.
    drop_on_target({0, 7});
    EXPECT_TRUE(drag_of(lvl, "Other")->enabled()) << "another id is not locked";
    EXPECT_EQ(stage(lvl)->currentIndex, 0) << "nor counted";
    // Its real position is asked for, and it is taken well away so that it does not lie on the
    // target when the matching tools arrive.
    drag_pointer(where(lvl->find("Other")), {4, 7}, 4);
    up(0, {4, 7});
    EXPECT_NEAR(where(lvl->find("Other")).x, 4, 1e-3f) << "and still draggable";

    drop_on_target({-3, 3});
    EXPECT_FALSE(drag_of(lvl, "T1")->enabled()) << "a matching tool is locked where it is dropped";
    EXPECT_NEAR(where(lvl->find("T1")).y, -5, 1e-3f);
    // T1 still lies on the target with its collider on, so T2 meets it there. The count must reach
    // 2 all the same, and with CorrectAnswer at 3 the level stays open.
    drop_on_target({0, 3});
    EXPECT_EQ(stage(lvl)->currentIndex, 2);
    EXPECT_EQ(verdict(), outcome::playing);

    // The third match brings the count to 3, equal to CorrectAnswer, and that ends the level.
    drop_on_target({3, 3});
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_FALSE(lvl->find("T3")->get_component<engine::box_collider>()->enabled())
        << "the completing tool's collider goes off";
    EXPECT_TRUE(lvl->find("T1")->get_component<engine::box_collider>()->enabled());
}

TEST_F(OnCollisionEDTest, AnythingTaggedWrongAnswersWrong) {
    engine::object* lvl =
        level(1, R"("isItemId": true, "itemID": 1)", tool_node("Bad", 1, {0, 3}, R"(, "tag": "Wrong")"));
    ASSERT_NE(lvl, nullptr);
    frames();
    // The tool's id matches and one match would be enough to win, so the wrong answer shows that
    // the tag takes precedence over the id. The match is not counted either.
    drop_on_target({0, 3});
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_EQ(stage(lvl)->currentIndex, 0);
}

TEST_F(OnCollisionEDTest, IsCalledAnswersRightOnAnyToolAndLocksAToolThroughItsHolder) {
    // A wand: the holder takes the press; only its tip is tagged as the tool.
    engine::object* lvl = level(5, R"("isItemId": false, "isCalled": true)", R"(
        {"include": "Prefabs/DragTool", "name": "Wand", "tag": "Untagged", "position": [0, 3],
         "set": {"DragInput": {"offSet": 0, "returnstartPos": false}},
         "children": [{"name": "Tip", "tag": "DargTool", "position": [0, -1.5],
                       "components": [{"type": "box_collider", "size": [0.4, 0.4]}]}]})");
    ASSERT_NE(lvl, nullptr);
    frames();
    // The tip hangs 1.5 below the holder, so at -2.8 its centre is at -4.3, 0.7 above the target's
    // centre, while the holder's centre is 2.2 above it.
    drag_pointer({0, 3}, {0, -2.8f}, 8);  // the tip reaches the target, the holder does not
    EXPECT_EQ(verdict(), outcome::playing) << "judged where it is dropped";
    up(0, {0, -2.8f});
    // The stage wants five items, so a single tool could not win by counting. The answer comes
    // from isCalled alone.
    EXPECT_EQ(verdict(), outcome::right) << "the tip lies on the target";
    // The collider that touches belongs to the tip, which has no DragInput of its own, so the lock
    // has to be looked up on the parent.
    EXPECT_FALSE(drag_of(lvl, "Wand")->enabled()) << "the holder's DragInput is locked";
    EXPECT_FALSE(lvl->find("Wand/Tip")->get_component<engine::box_collider>()->enabled());
    EXPECT_EQ(stage(lvl)->currentIndex, 0) << "isCalled does not count";
}

TEST_F(OnCollisionEDTest, DelaySwitchesObjectsOverAfterTheDelay) {
    engine::object* lvl = level(1, R"("isItemId": false, "delay": 0.5, "ObjsToEnable": ["Glow"],
                                      "ObjsToDisable": ["Hint"])",
                                tool_node("T", 0, {0, -2.5f}));
    ASSERT_NE(lvl, nullptr);
    frames();
    // Ten steps bring the tool over the target without a release, so the delay must not have
    // started yet.
    drag_pointer({0, -2.5f}, target_at, 10);
    EXPECT_TRUE(drag_of(lvl, "T")->enabled()) << "not judged while it is held";
    up(0, target_at);
    ASSERT_FALSE(drag_of(lvl, "T")->enabled()) << "locked where it is dropped";
    // Frames last 0.02 s, and the release runs one as well: 22 of them make 0.44 s, just short of
    // the 0.5 s delay. Five more make 0.54 s, just past it.
    frames(21);  // 0.44 s after the drop
    EXPECT_FALSE(lvl->find("Glow")->active_self());
    EXPECT_TRUE(lvl->find("Hint")->active_self());
    frames(5);  // 0.54 s
    EXPECT_TRUE(lvl->find("Glow")->active_self());
    EXPECT_FALSE(lvl->find("Hint")->active_self());
    EXPECT_EQ(verdict(), outcome::playing) << "no rule for a verdict here";
}

TEST_F(OnCollisionEDTest, AMatchingSmoothDragItemIsCountedButStaysDraggable) {
    engine::object* lvl = level(2, R"("isItemId": true, "itemID": 1)", R"(
        {"include": "Prefabs/SmoothDragItem", "name": "Box", "position": [0, -2.5],
         "set": {"SmoothDragInput": {"itemId": 1, "dragDirection": "Up_Down"}}})");
    ASSERT_NE(lvl, nullptr);
    frames();
    // CorrectAnswer is 2 in this level, so one counted box leaves the verdict open and the box can
    // be tried again afterwards.
    drag_pointer({0, -2.5f}, target_at, 10);
    EXPECT_EQ(stage(lvl)->currentIndex, 0) << "not counted while it is held";
    up(0, target_at);
    // Half a second lets the smoothed movement settle before the count is read.
    frames(25);
    EXPECT_EQ(stage(lvl)->currentIndex, 1) << "counted where it was dropped";
    EXPECT_TRUE(lvl->find("Box")->get_component<SmoothDragInput>()->enabled());
    EXPECT_EQ(verdict(), outcome::playing);
    // Unlike a DragInput tool, the counted box is picked up again from the target. The later check
    // asks only for y above -3, not for -2 exactly, since the smoothed box need not stop right
    // under the finger.
    drag_pointer(target_at, {0, -2}, 5);
    up(0, {0, -2});
    frames(25);
    EXPECT_GT(where(lvl->find("Box")).y, -3) << "and it can still be dragged away";
}

}  // namespace
}  // namespace mechanics_test
