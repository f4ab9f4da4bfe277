// Multiple_DragInput: several objects dragged by several fingers at once, the grab lift, direction
// locks, the return tween, UI in front and the halt.
#include <gtest/gtest.h>

#include <string>

#include "src/mechanics/drag/Multiple_DragInput.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Drives Multiple_DragInput with raw touches and checks which finger owns which item and where
// each item ends up. Every item comes from the same prefab with its own settings, and ownership is
// read from isDragging and associatedTouchId. The tests run frames after building, so that an item
// is set up before a finger lands on it. Positions are compared within 1e-4, since a dragged item
// is expected exactly at its finger plus any lift.
class MultipleDragInputTest : public mechanics_fixture {
protected:
    // The settings are the inside of a JSON object, without its braces, so an empty string leaves
    // the prefab's values alone. The name also forms the resource path, and templates are cached
    // by path, so items with different settings need different names. Returns null when the build
    // fails, which callers must check.
    Multiple_DragInput* item(const std::string& name, engine::vec2 at, const std::string& settings) {
        engine::object* o = build("Test/" + name, R"({"include": "Prefabs/MultiDragItem", "name": ")" + name +
                                                      R"(", "position": [)" + std::to_string(at.x) + ", " +
                                                      std::to_string(at.y) + R"(],
            "set": {"Multiple_DragInput": {)" + settings +
                                                      R"(}}})");
        return o ? o->get_component<Multiple_DragInput>() : nullptr;
    }
};

TEST_F(MultipleDragInputTest, TwoFingersDragTwoObjectsAtOnce) {
    Multiple_DragInput* a = item("A", {-2, 0}, R"("itemId": 1, "yOffSet": 1)");
    Multiple_DragInput* b = item("B", {2, 0}, R"("itemId": 2, "returnStartPos": true)");
    ASSERT_TRUE(a && b);
    frames();
    // Both touches are fed before any frame runs, so the two grabs are handled together and each
    // item has to pick out its own finger.
    input().feed_touch_down(0, screen_of({-2, 0}));
    input().feed_touch_down(1, screen_of({2, 0}));
    frames();
    ASSERT_EQ(a->associatedTouchId, 0);
    ASSERT_EQ(b->associatedTouchId, 1);
    EXPECT_NEAR(where(&a->game_object()).y, 0, 1e-4f)
        << "a grab alone does not move it; the lift comes as the finger moves";

    // At the last step k is 3. Finger 0 is at (-2, 3), and A rides 1 above it at y = 4 because of
    // its yOffSet. Finger 1 is at (2 + 1.5, -3), which is where B must be, as it has no lift.
    for (int i = 1; i <= 3; ++i) {
        const float k = static_cast<float>(i);
        input().feed_touch_move(0, screen_of({-2, k}));
        input().feed_touch_move(1, screen_of({2 + k * 0.5f, -k}));
        frames();
    }
    EXPECT_NEAR(where(&a->game_object()).x, -2, 1e-4f);
    EXPECT_NEAR(where(&a->game_object()).y, 4, 1e-4f);
    EXPECT_NEAR(where(&b->game_object()).x, 3.5f, 1e-4f);
    EXPECT_NEAR(where(&b->game_object()).y, -3, 1e-4f);

    up(1, {3.5f, -3});
    EXPECT_FALSE(b->isDragging);
    frames(15);
    EXPECT_NEAR(where(&b->game_object()).x, 2, 1e-4f) << "B tweens home";
    EXPECT_NEAR(where(&b->game_object()).y, 0, 1e-4f);
    // Finger 0 is still down after B's release and return, so moving it must carry A and leave B
    // at its start.
    move(0, {-1, 3});
    EXPECT_NEAR(where(&a->game_object()).x, -1, 1e-4f) << "A still follows its own finger";
    EXPECT_NEAR(where(&b->game_object()).x, 2, 1e-4f);
}

TEST_F(MultipleDragInputTest, DirectionLocks) {
    struct row {
        const char* direction;
        engine::vec2 finger;
        engine::vec2 expected;
    };
    // A lock drops the other axis, and a one-way lock also refuses the opposite sign. For "Up", a
    // finger at (1, 1) gives (0, 1), while (1, -1) gives (0, 0). The two-way locks drop only the
    // other axis.
    const row rows[] = {
        {"Both", {1, -1}, {1, -1}},    {"Up", {1, 1}, {0, 1}},    {"Up", {1, -1}, {0, 0}},
        {"Down", {1, -1}, {0, -1}},    {"Down", {1, 1}, {0, 0}},  {"Left", {-1, 1}, {-1, 0}},
        {"Left", {1, 1}, {0, 0}},      {"Right", {1, 1}, {1, 0}}, {"Left_Right", {-1, 1}, {-1, 0}},
        {"Up_Down", {1, -1}, {0, -1}},
    };
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.direction) + " to " + std::to_string(r.finger.x) + "," +
                     std::to_string(r.finger.y));
        Multiple_DragInput* m = item("M" + std::to_string(n++), {0, 0},
                                     R"("dragDirection": ")" + std::string(r.direction) + "\"");
        ASSERT_NE(m, nullptr);
        frames();
        down(0, {0, 0});
        move(0, r.finger);
        EXPECT_NEAR(where(&m->game_object()).x, r.expected.x, 1e-4f);
        EXPECT_NEAR(where(&m->game_object()).y, r.expected.y, 1e-4f);
        up(0, r.finger);
        // Each row presses at the origin, so the old item has to be gone before the next one is
        // built there, or the press could land on both.
        rt().destroy(&m->game_object());
        frames();
    }
}

TEST_F(MultipleDragInputTest, UiInFrontAndTheHaltKeepFingersOff) {
    Multiple_DragInput* m = item("M", {0, 0}, "");
    ASSERT_NE(m, nullptr);
    frames();
    halt();
    down(0, {0, 0});
    EXPECT_FALSE(m->isDragging) << "halted";
    // The finger is lifted before the halt ends, so that the next touch is a fresh press and not
    // one left over from the halt.
    up(0, {0, 0});
    halt(false);

    // The panel's anchors run from 0 to 1 with no extra size, so it fills the canvas and covers
    // the item at the origin. As a raycast target it takes the press.
    engine::object* ui = build("Test/Cover", R"({"name": "Cover",
        "components": [{"type": "canvas", "sorting_order": 5}],
        "children": [{"name": "Panel", "components": [
            {"type": "rect_transform", "anchor_min": [0, 0], "anchor_max": [1, 1], "size_delta": [0, 0]},
            {"type": "ui_image", "raycast_target": true}]}]})");
    ASSERT_NE(ui, nullptr);
    frames();
    down(0, {0, 0});
    EXPECT_FALSE(m->isDragging) << "a press on the UI is not a press on the world";
    up(0, {0, 0});

    // With the cover hidden, the same press at the same point grabs the item, which shows that the
    // panel alone was in the way.
    ui->set_active(false);
    down(0, {0, 0});
    EXPECT_TRUE(m->isDragging);
}

}  // namespace
}  // namespace mechanics_test
