// DragRotation: the held object swings toward the way the finger went since the grab; other fingers are
// ignored; released, it glides back to startPos.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "src/mechanics/gestures/DragRotation.h"
#include "src/mechanics/transforms/turn_blend.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// The finger's displacement since the grab sets a target angle, and the object turns toward it
// over many frames, so the tests keep the finger moving and sample the angle early and late.
// Position is a separate matter: turning leaves it alone, and with returnStartPos an object nobody
// holds glides to startPos.
class DragRotationTest : public mechanics_fixture {
protected:
    // The template name is fixed and templates are cached by name, so calls within one test have
    // to pass the same settings.
    DragRotation* item(const std::string& settings = "") {
        engine::object* o = build("Test/Turner", R"({"name": "Turner", "components": [
            {"type": "sprite_renderer", "emoji": "➡️", "size": [1.6, 1.6]},
            {"type": "box_collider", "size": [1.6, 1.6]},
            {"type": "rigid_body", "body_type": "kinematic"},
            {"type": "DragRotation")" + settings + R"(}]})");
        if (!o) return nullptr;
        frames();
        return o->get_component<DragRotation>();
    }
    // Finger `finger` moves around `to` (a hair further each frame, so every frame is a move).
    void hold_moving(int finger, engine::vec2 to, int n) {
        for (int i = 0; i < n; ++i) move(finger, to + engine::vec2{0, 0.001f * static_cast<float>(i % 2)});
    }
    static float angle(DragRotation* d) { return d->transform().rotation(); }
};

// Up and right goes from (0.5, 0) to (2.5, 2), a displacement of (2, 2) and so 45 degrees.
// Measured from the object's centre it would be about 39, outside the half-degree tolerance, so
// the case tells the two origins apart.
TEST_F(DragRotationTest, TurnsTowardTheDragDirectionMeasuredFromTheGrab) {
    struct direction {
        const char* name;
        engine::vec2 to;  // finger end point; the grab is at (0.5, 0), half a unit right of the centre
        float degrees;
    };
    const direction cases[] = {
        {"up", {0.5f, 2}, 90},
        {"left", {-2, 0}, 180},
        {"down", {0.5f, -2}, -90},
        {"up and right", {2.5f, 2}, 45},
    };
    for (const direction& c : cases) {
        SCOPED_TRACE(c.name);
        DragRotation* d = item();
        ASSERT_NE(d, nullptr);
        down(0, {0.5f, 0});
        ASSERT_TRUE(d->isDragging);
        hold_moving(0, c.to, 5);
        const float part = angle(d);
        // After five frames the angle must be more than 5 degrees from both the start and the
        // target, which rules out a snap as well as no turn.
        EXPECT_GT(mindbend::turn::between(0, part), 5) << "it turns gradually";
        EXPECT_GT(mindbend::turn::between(part, c.degrees), 5);
        hold_moving(0, c.to, 120);
        EXPECT_LT(mindbend::turn::between(angle(d), c.degrees), 0.5f);
        EXPECT_NEAR(where(&d->game_object()).x, 0, 1e-4f) << "turning never moves it";
        up(0, c.to);
        EXPECT_FALSE(d->isDragging);
        EXPECT_EQ(d->associatedTouchId, -1);
        rt().destroy(&d->game_object());
        frames();
    }
}

TEST_F(DragRotationTest, OnlyTheOwningFingerTurnsIt) {
    DragRotation* d = item();
    ASSERT_NE(d, nullptr);
    down(1, {3, 3});  // off the object
    hold_moving(1, {3, 5}, 20);
    EXPECT_FALSE(d->isDragging);
    EXPECT_FLOAT_EQ(angle(d), 0);

    down(0, {0, 0});
    EXPECT_EQ(d->associatedTouchId, 0);
    // Finger 0 holds the object but stays still here, so a change of angle could come from finger
    // 1 alone.
    hold_moving(1, {-3, 5}, 20);
    EXPECT_FLOAT_EQ(angle(d), 0) << "the other finger's moves are ignored";
    up(1, {-3, 5});
    EXPECT_TRUE(d->isDragging) << "lifting another finger changes nothing";
}

// The halt is set before the object is built because item() already runs a frame, which would
// start the glide. No grab is needed: the object begins at the origin, away from its startPos of
// (2, 1).
TEST_F(DragRotationTest, ReleasedItGlidesHomeAndTheHaltFreezesIt) {
    halt();
    DragRotation* d = item(R"(, "returnStartPos": true, "startPos": [2, 1])");
    ASSERT_NE(d, nullptr);
    frames(10);
    EXPECT_FLOAT_EQ(where(&d->game_object()).x, 0) << "nothing moves during the halt";
    halt(false);
    frames();
    // At 0.02 s a frame, speed 5 covers 5 * 0.02 = 0.1 of the remaining 2 units, which is 0.2.
    // Each later frame takes a tenth of what is left, so the approach slows down near the end.
    EXPECT_NEAR(where(&d->game_object()).x, 0.2f, 1e-4f) << "moveSpeed 5: a tenth of the way per frame";
    frames(200);
    EXPECT_NEAR(where(&d->game_object()).x, 2, 1e-3f);
    EXPECT_NEAR(where(&d->game_object()).y, 1, 1e-3f);
}

}  // namespace
}  // namespace mechanics_test
