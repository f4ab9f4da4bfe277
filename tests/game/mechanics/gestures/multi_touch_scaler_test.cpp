// MultiTouchScaler: a pinch that starts with both fingers on the object scales it one step per moved
// frame, in the directions its mode allows, passing a bound by one step at most.
#include <gtest/gtest.h>

#include <string>

#include "src/mechanics/gestures/MultiTouchScaler.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Drives a MultiTouchScaler through simulated fingers and reads back the scale it leaves on the
// object. Each test builds a balloon from JSON, feeds touch events in world units turned into
// screen points, and runs a frame after each batch so the component sees them. The expected values
// rest on a step of 0.01 per moved frame, so ten moves take a scale of 1 to 1.10 or 0.90. Fingers
// stay down until lift(), so a case that reuses them must lift first.
class MultiTouchScalerTest : public mechanics_fixture {
protected:
    // A 4 x 4 unit balloon at the origin, scaled `scale`.
    MultiTouchScaler* balloon(const std::string& settings, float scale = 1) {
        // The settings text is pasted straight after the type, so it must be empty or begin with a
        // comma. The rising number gives each balloon in a test its own template name.
        engine::object* o =
            build("Test/Balloon" + std::to_string(++built_), R"({"name": "Balloon", "scale": )" +
                                                                 std::to_string(scale) + R"(, "components": [
            {"type": "sprite_renderer", "emoji": "🎈", "size": [4, 4]},
            {"type": "box_collider", "size": [4, 4]},
            {"type": "MultiTouchScaler")" + settings + R"(}]})");
        if (!o) return nullptr;
        frames();
        return o->get_component<MultiTouchScaler>();
    }
    // Two fingers at ±half `from` around (0, y), then `n` frames moving both to ±half `to`.
    void pinch(float from, float to, int n, float y = 0) {
        // Both fingers go down before the frame runs, so the scaler meets them as one two-finger
        // touch.
        input().feed_touch_down(0, screen_of({-from / 2, y}));
        input().feed_touch_down(1, screen_of({from / 2, y}));
        frames();
        for (int i = 1; i <= n; ++i) {
            // Interpolating by i / n makes the last frame land on `to`: from 1 to 2 in 10 frames
            // gives spreads of 1.1, 1.2 and so on up to 2.0, with the fingers at ±0.55 first and
            // ±1 last.
            const float spread = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
            input().feed_touch_move(0, screen_of({-spread / 2, y}));
            input().feed_touch_move(1, screen_of({spread / 2, y}));
            frames();
        }
    }
    void lift() {
        input().feed_touch_up(0, screen_of({0, 0}));
        input().feed_touch_up(1, screen_of({0, 0}));
        frames();
    }
    static float scale(MultiTouchScaler* m) { return m->transform().local_scale.x; }

private:
    int built_ = 0;
};

TEST_F(MultiTouchScalerTest, ModesAndBounds) {
    struct pinch_case {
        const char* name;
        const char* settings;
        float start_scale;
        float from, to;  // finger spread, world units
        int frames;
        float expected;
    };
    // The bound rows start half a step away: 1.995 is still under 2, so one step is taken to 2.005
    // and the other nine moves add nothing. Likewise 0.505 drops once to 0.495.
    const pinch_case cases[] = {
        {"spread grows a step per moved frame", "", 1, 1, 2, 10, 1.10f},
        {"pinch in shrinks", "", 1, 2, 1, 10, 0.90f},
        {"Increase ignores pinching in", R"(, "scaleMode": "Increase")", 1, 2, 1, 10, 1},
        {"Decrease ignores spreading", R"(, "scaleMode": "Decrease")", 1, 1, 2, 10, 1},
        {"just below the top passes it by one step, then stops", R"(, "scaleMode": "Increase")", 1.995f, 1, 2,
         10, 2.005f},
        {"at the top it does not grow", "", 2, 1, 2, 10, 2},
        {"just above the bottom passes it by one step", "", 0.505f, 2, 1, 10, 0.495f},
    };
    for (const pinch_case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiTouchScaler* m = balloon(c.settings, c.start_scale);
        ASSERT_NE(m, nullptr);
        pinch(c.from, c.to, c.frames);
        // The tolerance is a hundredth of one step, so a single step too many or too few fails the
        // row.
        EXPECT_NEAR(scale(m), c.expected, 1e-4f);
        lift();
        EXPECT_FALSE(m->isScaling);
        // The old balloon must be gone before the next row, or two would lie under the same
        // fingers at the origin.
        rt().destroy(&m->game_object());
        frames();
    }
}

TEST_F(MultiTouchScalerTest, APinchStartedOffTheObjectNeverScales) {
    MultiTouchScaler* m = balloon("");
    ASSERT_NE(m, nullptr);
    input().feed_touch_down(0, screen_of({-1, 0}));
    input().feed_touch_down(1, screen_of({3, 0}));  // beyond the balloon's right edge
    frames();
    EXPECT_FALSE(m->isScaling);
    // Finger 0 runs from -0.6 to -1.5 and finger 1 from 1.51 to 1.6, all within the balloon's ±2
    // edges, so only the place where the pinch started can keep the scale at 1.
    for (int i = 1; i <= 10; ++i) {  // both fingers then move over the balloon and apart
        input().feed_touch_move(0, screen_of({-0.5f - 0.1f * static_cast<float>(i), 0}));
        input().feed_touch_move(1, screen_of({1.5f + 0.01f * static_cast<float>(i), 0}));
        frames();
    }
    EXPECT_FLOAT_EQ(scale(m), 1);
}

TEST_F(MultiTouchScalerTest, OnlyExactlyTwoFingersScale) {
    MultiTouchScaler* m = balloon("");
    ASSERT_NE(m, nullptr);
    pinch(1, 1.5f, 3);
    ASSERT_TRUE(m->isScaling);
    input().feed_touch_down(2, screen_of({0, 1}));
    frames();
    EXPECT_FALSE(m->isScaling) << "a third finger ends the pinch";
    // The spread jumps from 1.5 to 3 while three fingers are down. The scale must keep the 1.03
    // earned by the three earlier moves.
    input().feed_touch_move(0, screen_of({-1.5f, 0}));
    input().feed_touch_move(1, screen_of({1.5f, 0}));
    frames();
    EXPECT_NEAR(scale(m), 1.03f, 1e-4f);
}

}  // namespace
}  // namespace mechanics_test
