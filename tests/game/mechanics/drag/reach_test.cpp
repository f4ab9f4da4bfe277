// What every finger-following drag owes a player, over each kind of draggable item: it follows the finger
// at a player's pace (motion events 50 ms apart) and lands where the finger lifts; it cannot be left out
// of reach above the play area; it crosses no wall unseen, however fast the swipe; a new grab never jumps
// it farther than the finger moved; and a target judges the item where it is dropped, not on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drag/drag_support.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

struct item_kind {
    const char* name;
    const char* prefab;
    const char* settings;  // the "set" member of the include
    float lift;            // how far above the finger the item rides once the drag is under way
};

const item_kind kinds[] = {
    {"DragTool", "Prefabs/DragTool",
     R"({"DragInput": {"returnstartPos": false}, "box_collider": {"size": [1, 1]}})", 1.5f},
    {"SmoothDragItem", "Prefabs/SmoothDragItem", R"({"box_collider": {"size": [1, 1]}})", 0},
    {"MultiDragItem", "Prefabs/MultiDragItem", R"({"box_collider": {"size": [1, 1]}})", 0},
};

class DragReach : public mechanics_fixture {
protected:
    // A level with a stage, the item (1 x 1) at `at` and whatever else `children` adds.
    engine::object* level(const item_kind& k, engine::vec2 at, const std::string& children = "",
                          const std::string& item_extra = "") {
        // A resource path of its own each time: templates are cached by path.
        return build(
            "Test/Reach" + std::to_string(++built_), R"({"name": "Level",
            "components": [{"type": "BaseStage", "CorrectAnswer": 1}],
            "children": [
                {"include": ")" + std::string(k.prefab) + R"(", "name": "Item", "position": [)" +
                                                         std::to_string(at.x) + ", " + std::to_string(at.y) +
                                                         R"(, 0.2], "set": )" + k.settings +
                                                         R"(, "components": [)" + item_extra + "]}" +
                                                         (children.empty() ? "" : ",") + children + "]}");
    }
    engine::object* item(engine::object* lvl) { return lvl->find("Item"); }
    int built_ = 0;

    // Finger 0 from `from` to `to` in `seconds`, one motion event every `event_seconds`, then up.
    void swipe(engine::vec2 from, engine::vec2 to, double seconds, double event_seconds) {
        down(0, from);
        const int events = std::max(1, static_cast<int>(std::lround(seconds / event_seconds)));
        const int frames_per_event =
            std::max(1, static_cast<int>(std::lround(event_seconds / frame_seconds)));
        for (int i = 1; i <= events; ++i) {
            input().feed_touch_move(0, screen_of(engine::lerp(from, to, static_cast<float>(i) / events)));
            frames(frames_per_event);
        }
        up(0, to);
    }
};

std::string wall(const char* name, engine::vec2 at, engine::vec2 size, const char* tag = "Left") {
    return R"({"name": ")" + std::string(name) + R"(", "tag": ")" + tag + R"(", "position": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + R"(, 0.5],
              "components": [{"type": "box_collider", "size": [)" +
           std::to_string(size.x) + ", " + std::to_string(size.y) + "]}]}";
}

TEST_F(DragReach, APlayersPaceDragLandsWhereTheFingerLifts) {
    const struct {
        const char* name;
        double seconds, event_seconds;
    } paces[] = {{"0.4 s, events 50 ms apart", 0.4, 0.05},
                 {"0.3 s, an event a frame", 0.3, 0.02},
                 {"0.5 s, events 100 ms apart", 0.5, 0.1}};
    for (const item_kind& k : kinds)
        for (const auto& p : paces) {
            SCOPED_TRACE(std::string(k.name) + ", " + p.name);
            engine::object* lvl = level(k, {-3, -4});
            ASSERT_NE(lvl, nullptr);
            frames();
            swipe({-3, -4}, {2, -1}, p.seconds, p.event_seconds);
            frames(25);  // half a second to settle
            EXPECT_NEAR(where(item(lvl)).x, 2, 0.05f);
            EXPECT_NEAR(where(item(lvl)).y, -1 + k.lift, 0.05f);
            rt().destroy(lvl);
            frames();
        }
}

TEST_F(DragReach, AnItemReleasedAboveThePlayAreaIsBackWithinReach) {
    const mindbend::drag::area reach = mindbend::drag::play_area();
    const engine::vec2 beyond[] = {{0, 9}, {-7, 2}, {7, -2}, {0, -9}, {6, 8}};
    for (const item_kind& k : kinds)
        for (engine::vec2 to : beyond) {
            SCOPED_TRACE(std::string(k.name) + " flung to " + std::to_string(to.x) + ", " +
                         std::to_string(to.y));
            engine::object* lvl = level(k, {0, -2});
            ASSERT_NE(lvl, nullptr);
            frames();
            swipe({0, -2}, to, 0.1, 0.02);
            frames(50);
            const engine::vec2 at = where(item(lvl));
            EXPECT_TRUE(reach.contains(at)) << "left at " << at.x << ", " << at.y;
            // And it can still be grabbed and brought back.
            swipe(at, {0, -2}, 0.3, 0.02);
            frames(25);
            EXPECT_NEAR(where(item(lvl)).y, std::min(-2 + k.lift, reach.max.y), 0.05f);
            rt().destroy(lvl);
            frames();
        }
}

TEST_F(DragReach, NoSwipeCrossesAWallUnseen) {
    // A wall across the way; the item judges itself: touching the wall ("Left") is wrong, the goal
    // ("Right") beyond it is right.
    const struct {
        const char* name;
        double seconds;
    } swipes[] = {{"a 0.04 s flick", 0.04}, {"a 0.1 s swipe", 0.1}, {"a 0.4 s drag", 0.4}};
    for (const item_kind& k : kinds)
        for (const auto& s : swipes) {
            SCOPED_TRACE(std::string(k.name) + ", " + s.name);
            engine::object* lvl = level(
                k, {0, -4}, wall("Wall", {0, 0}, {8, 0.36f}) + "," + wall("Goal", {0, 3}, {1, 1}, "Right"),
                R"({"type": "CollisionLevel"})");
            ASSERT_NE(lvl, nullptr);
            frames();
            swipe({0, -4}, {0, 3 - k.lift}, s.seconds, 0.02);
            frames(10);
            EXPECT_EQ(verdict(), outcome::wrong) << "the wall was touched on the way";
            rt().destroy(lvl);
            frames();
            fresh_session();
        }
}

TEST_F(DragReach, ANewGrabNeverJumpsTheItemFartherThanTheFingerMoved) {
    // The item sits just under a wall; a press and a short nudge must not lift it over.
    for (const item_kind& k : kinds) {
        SCOPED_TRACE(k.name);
        engine::object* lvl =
            level(k, {0, -1.2f}, wall("Wall", {0, 0}, {8, 0.36f}), R"({"type": "CollisionLevel"})");
        ASSERT_NE(lvl, nullptr);
        frames();
        down(0, {0, -1.2f});
        frames(3);
        EXPECT_NEAR(where(item(lvl)).y, -1.2f, 1e-3f) << "a press alone moves nothing";
        for (int i = 1; i <= 5; ++i) {
            move(0, {0.04f * static_cast<float>(i), -1.2f});
            const engine::vec2 at = where(item(lvl));
            EXPECT_LE(std::hypot(at.x, at.y + 1.2f), 0.04f * static_cast<float>(i) * 2 + 1e-3f);
        }
        up(0, {0.2f, -1.2f});
        frames(10);
        EXPECT_LT(where(item(lvl)).y, 0) << "still below the wall";
        EXPECT_EQ(verdict(), outcome::playing);
        rt().destroy(lvl);
        fresh_session();
    }
}

TEST_F(DragReach, ATargetJudgesWhereTheItemIsDropped) {
    // A small target (0.6 x 0.6) that answers right for a tool, and a person on the way tagged like the
    // target of a wrong hand-over.
    const struct {
        const char* name;
        engine::vec2 drop;  // where the item's centre is let go
        outcome expect;
    } drops[] = {
        {"on the target", {3, 2}, outcome::right},
        {"0.85 beside it", {3.85f, 2}, outcome::playing},
        {"0.8 above it", {3, 2.8f}, outcome::playing},
        {"past it, after crossing it", {3, 4.5f}, outcome::playing},
    };
    for (const item_kind& k : kinds)
        for (const auto& d : drops) {
            SCOPED_TRACE(std::string(k.name) + ", " + d.name);
            engine::object* lvl = level(k, {3, -4}, R"({"name": "Target", "position": [3, 2, 0.5],
                 "components": [{"type": "box_collider", "size": [0.6, 0.6]},
                                {"type": "OnCollision_ED", "_baseStage": ".", "isCalled": true, "delay": 0}]})");
            ASSERT_NE(lvl, nullptr);
            frames();
            const engine::vec2 finger{d.drop.x, d.drop.y - k.lift};
            swipe({3, -4}, finger, 0.4, 0.02);
            frames(30);
            EXPECT_EQ(verdict(), d.expect);
            rt().destroy(lvl);
            frames();
            fresh_session();
        }
}

}  // namespace
}  // namespace mechanics_test
