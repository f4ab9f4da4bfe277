// DragAndRotateObject: one finger drags; a second finger switches on stepping, and while both move the
// object turns in steps of rotationStep; the angle cycles 0..330; a Both drag stops following meanwhile.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "src/mechanics/gestures/DragAndRotateObject.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// A dial is built at the origin and driven with raw touches, and its state is read back after each
// frame. The first finger owns the object and moves it; a second one turns that drag into stepped
// rotation until it lifts. Step counts depend on how many frames contain a move of both fingers,
// so the helper that moves them together matters as much as the finger positions.
class DragAndRotateObjectTest : public mechanics_fixture {
protected:
    // The settings are spliced in straight after the type, so a non-empty string has to begin with
    // a comma. The frame run before returning lets the component start before a finger lands.
    DragAndRotateObject* item(const std::string& settings = "") {
        engine::object* o = build("Test/Dial" + std::to_string(++built_), R"({"name": "Dial", "components": [
            {"type": "sprite_renderer", "emoji": "🔑", "size": [1.6, 1.6]},
            {"type": "box_collider", "size": [1.6, 1.6]},
            {"type": "rigid_body", "body_type": "kinematic"},
            {"type": "DragAndRotateObject")" + settings + R"(}]})");
        if (!o) return nullptr;
        frames();
        return o->get_component<DragAndRotateObject>();
    }
    // Both fingers move a little in the same frame, n times.
    void both_move(engine::vec2 first, engine::vec2 second, int n) {
        for (int i = 0; i < n; ++i) {
            // The counter lives in the fixture, not in the loop, so repeated calls with n = 1
            // still alternate between offsets 0.01 and 0. A loop index would give the same point
            // each time and the fingers would count as resting.
            const engine::vec2 wiggle{0, 0.01f * static_cast<float>(++wiggles_ % 2)};
            // Both moves are fed before the one frame below, because stepping needs the two
            // fingers to move in the same frame.
            input().feed_touch_move(0, screen_of(first + wiggle));
            input().feed_touch_move(1, screen_of(second + wiggle));
            frames();
        }
    }
    static float angle(DragAndRotateObject* d) { return d->transform().rotation(); }

private:
    int built_ = 0;    // templates are cached by name, so each item gets its own
    int wiggles_ = 0;  // every frame of both_move is a move of both fingers
};

// Over 154 frames the holding finger makes fourteen groups of eleven moves. Recording the angle
// when it changes gives 0, 30 and so on to 330, then 0, 30, 60: the twelfth step reaches 360 and
// wraps, and the fourteenth is 420 - 360 = 60.
TEST_F(DragAndRotateObjectTest, RotationAngleCyclesThroughZeroTo330) {
    DragAndRotateObject* d = item();
    ASSERT_NE(d, nullptr);
    down(0, {0, 0});
    ASSERT_TRUE(d->isDragging);
    down(1, {2, 2});
    ASSERT_TRUE(d->rotationEnabled) << "a second finger while the first holds it";

    std::vector<float> seen;
    for (int frame = 0; frame < 11 * 14; ++frame) {
        both_move({0, 0}, {2, 2}, 1);
        if (seen.empty() || seen.back() != d->rotationAngle) seen.push_back(d->rotationAngle);
    }
    std::vector<float> expected{0};
    for (int i = 1; i <= 14; ++i) expected.push_back(static_cast<float>((30 * i) % 360));
    EXPECT_EQ(seen, expected) << "one step per eleven moves of the holding finger, 360 landing on 0";
    for (float a : seen) EXPECT_LT(a, 360);
    EXPECT_FLOAT_EQ(angle(d), 60) << "the object shows the angle as it steps";
}

// Forty moves would be enough for three steps if the second finger were moving as well, so an
// angle of 0 shows that the resting finger blocks them.
TEST_F(DragAndRotateObjectTest, StepsNeedBothFingersMoving) {
    DragAndRotateObject* d = item();
    ASSERT_NE(d, nullptr);
    down(0, {0, 0});
    down(1, {2, 2});
    for (int i = 0; i < 40; ++i) move(0, {0.01f * static_cast<float>(i % 2), 0});
    EXPECT_FLOAT_EQ(d->rotationAngle, 0) << "the second finger rests: no step";
    EXPECT_FLOAT_EQ(angle(d), 0);
}

TEST_F(DragAndRotateObjectTest, BothDragStopsFollowingWhileStepping) {
    DragAndRotateObject* d = item();
    ASSERT_NE(d, nullptr);
    down(0, {0, 0});
    move(0, {1, 0});
    EXPECT_NEAR(where(&d->game_object()).x, 1, 1e-4f) << "one finger drags it";

    down(1, {3, 3});
    // Five shared moves stay below the eleven a step needs, so this looks at position alone: the
    // holding finger jumps to x = -1 while the object remains at 1.
    both_move({-1, 0}, {3, 3}, 5);
    EXPECT_NEAR(where(&d->game_object()).x, 1, 1e-4f) << "in rotation mode it stays put";

    up(1, {3, 3});
    EXPECT_FALSE(d->rotationEnabled) << "lifting the other finger ends rotation mode";
    // The fifth wiggle left this finger at y = 0.01, so going to y = 0 is a real move and the
    // object catches up with it.
    move(0, {-1, 0});
    EXPECT_NEAR(where(&d->game_object()).x, -1, 1e-4f) << "and it follows again";

    up(0, {-1, 0});
    EXPECT_FALSE(d->isDragging);
    EXPECT_FALSE(d->isFirstTouchOnObject);
    EXPECT_EQ(d->associatedTouchId, -1);
}

// A locked direction drops the part of the drag that does not fit it. With Up, a drag to (1, 2)
// gives (0, 2), while one to (1, -2) gives no movement at all.
TEST_F(DragAndRotateObjectTest, LockedDirectionsAndNoMovement) {
    struct lock {
        const char* settings;
        engine::vec2 to;
        engine::vec2 expected;
    };
    const lock cases[] = {
        {R"(, "dragDirection": "Up")", {1, 2}, {0, 2}},
        {R"(, "dragDirection": "Up")", {1, -2}, {0, 0}},
        {R"(, "dragDirection": "Left_Right")", {-2, 2}, {-2, 0}},
        {R"(, "dragDirection": "Right")", {-2, 0}, {0, 0}},
        {R"(, "allowMovement": false)", {2, 2}, {0, 0}},
    };
    for (const lock& c : cases) {
        SCOPED_TRACE(c.settings);
        DragAndRotateObject* d = item(c.settings);
        ASSERT_NE(d, nullptr);
        down(0, {0, 0});
        move(0, c.to);
        EXPECT_NEAR(where(&d->game_object()).x, c.expected.x, 1e-4f);
        EXPECT_NEAR(where(&d->game_object()).y, c.expected.y, 1e-4f);
        up(0, c.to);
        // The next case builds its dial at the same spot, so this one has to be gone before the
        // finger comes down again.
        rt().destroy(&d->game_object());
        frames();
    }
}

// The second finger lands 0.2 from the centre, inside the box too. The hit is noted in
// isFirstTouchOnObject, but no drag begins.
TEST_F(DragAndRotateObjectTest, TwoFingersLandingTogetherDoNotGrab) {
    DragAndRotateObject* d = item();
    ASSERT_NE(d, nullptr);
    input().feed_touch_down(0, screen_of({0, 0}));
    input().feed_touch_down(1, screen_of({0.2f, 0}));
    frames();
    EXPECT_FALSE(d->isDragging);
    EXPECT_TRUE(d->isFirstTouchOnObject);
}

TEST_F(DragAndRotateObjectTest, ReturnsHomeWhenLetGo) {
    DragAndRotateObject* d = item(R"(, "returnStartPos": true, "startPos": [0, 0])");
    ASSERT_NE(d, nullptr);
    down(0, {0, 0});
    move(0, {2, 1});
    EXPECT_NEAR(where(&d->game_object()).x, 2, 1e-4f);
    up(0, {2, 1});
    frames(3);
    const engine::vec2 gliding = where(&d->game_object());
    // Three frames after the release the object has left x = 2 but not reached home, which proves
    // a glide and not a jump.
    EXPECT_GT(gliding.x, 0.2f);
    EXPECT_LT(gliding.x, 1.8f);

    // Grabbed again mid-glide, it stays with the finger: the glides home end with the grab.
    down(0, gliding);
    move(0, gliding + engine::vec2{1, -1});
    // Five idle frames give a glide that was still running time to pull the object away from the
    // finger.
    frames(5);
    EXPECT_NEAR(where(&d->game_object()).x, gliding.x + 1, 1e-4f);
    EXPECT_NEAR(where(&d->game_object()).y, gliding.y - 1, 1e-4f);
    up(0, gliding + engine::vec2{1, -1});
    frames(60);
    EXPECT_NEAR(where(&d->game_object()).x, 0, 1e-3f);
    EXPECT_NEAR(where(&d->game_object()).y, 0, 1e-3f);
}

}  // namespace
}  // namespace mechanics_test
