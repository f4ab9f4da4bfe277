// Move_controller: held pad buttons push the player every physics step, releases turn its sprite, and a
// player pushed beyond the view is put back on its edge at the next frame.
#include "src/mechanics/gestures/Move_controller.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// The button handlers are called directly, without touches or UI, and the effect is read from the
// player's body, transform and sprite. Holding a button needs frames to run, because the push
// builds up in physics steps, and so does the return to the view. The turn of the sprite happens
// inside the release call itself.
class MoveControllerTest : public mechanics_fixture {
protected:
    // Gravity is off and rotation frozen, so the velocity the tests measure comes from the buttons
    // alone. The player is a child looked up by name, and the frame run here lets the controller
    // start before a handler is called.
    Move_controller* pad(bool rotating = false) {
        engine::object* o = build("Test/Pad", std::string(R"({"name": "Pad", "components": [
            {"type": "Move_controller", "player": "Mouse", "speed": 5, "isRotating": )") +
                                                  (rotating ? "true" : "false") + R"(}], "children": [
            {"name": "Mouse", "components": [
                {"type": "sprite_renderer", "emoji": "🐭", "size": [1, 1]},
                {"type": "box_collider", "size": [1, 1]},
                {"type": "rigid_body", "body_type": "dynamic", "gravity_scale": 0, "freeze_rotation": true}]}]})");
        if (!o) return nullptr;
        frames();
        return o->get_component<Move_controller>();
    }
    static engine::object& mouse(Move_controller* m) { return m->player->game_object(); }
};

TEST_F(MoveControllerTest, HeldButtonsPushTheWayTheyPoint) {
    struct button {
        const char* name;
        void (Move_controller::*hold)(bool);
        engine::vec2 way;
    };
    const button buttons[] = {
        {"left", &Move_controller::LeftMove, {-1, 0}},
        {"right", &Move_controller::RightMove, {1, 0}},
        {"up", &Move_controller::UpMove, {0, 1}},
        {"down", &Move_controller::DownMove, {0, -1}},
    };
    for (const button& b : buttons) {
        SCOPED_TRACE(b.name);
        Move_controller* m = pad();
        ASSERT_NE(m, nullptr);
        (m->*b.hold)(true);
        frames(20);
        (m->*b.hold)(false);
        const engine::vec2 v = m->player->velocity();
        // The dot product with the button's direction is the speed along it. The cross product on
        // the next line is the sideways part: for left, way (-1, 0), it reduces to v.y, which must
        // be zero.
        EXPECT_GT(v.x * b.way.x + v.y * b.way.y, 0.1f);
        EXPECT_NEAR(v.x * b.way.y - v.y * b.way.x, 0, 1e-4f) << "straight along the button's way";
        const engine::vec2 before = m->player->velocity();
        frames(5);
        EXPECT_NEAR(m->player->velocity().x, before.x, 1e-3f) << "released, it only coasts";
        rt().destroy(&m->game_object());
        frames();
    }
}

// Each axis is limited separately: from (20, 0.5) x comes back to the edge and y stays, (-9, 15)
// is corrected on both, and (1, 2) lies inside and is left as it is. The player's centre ends on
// the edge, so half of its sprite may still stick out.
TEST_F(MoveControllerTest, PushedBeyondTheViewItIsPutBackOnTheEdge) {
    Move_controller* m = pad();
    ASSERT_NE(m, nullptr);
    const float h = camera().orthographic_size;
    // orthographic_size is half the view's height, so the half width follows from the 1080 by 1920
    // portrait screen: 0.5625 of h.
    const float w = h * 1080.0f / 1920.0f;
    struct outside {
        engine::vec2 at, expected;
    };
    for (const outside& o : {outside{{20, 0.5f}, {w, 0.5f}}, outside{{-1, -30}, {-1, -h}},
                             outside{{-9, 15}, {-w, h}}, outside{{1, 2}, {1, 2}}}) {
        mouse(m).transform().set_position({o.at.x, o.at.y, 0.5f});
        frames();
        EXPECT_NEAR(where(&mouse(m)).x, o.expected.x, 1e-3f);
        EXPECT_NEAR(where(&mouse(m)).y, o.expected.y, 1e-3f);
        EXPECT_FLOAT_EQ(mouse(m).transform().position().z, 0.5f) << "depth kept";
    }
}

// The order of the cases matters. Up follows left and has to clear the mirroring, and right
// follows down and has to bring 270 degrees back to 0, so each release must set both the flip and
// the angle.
TEST_F(MoveControllerTest, ReleasingAButtonTurnsTheSprite) {
    Move_controller* m = pad(true);
    ASSERT_NE(m, nullptr);
    auto* sprite = mouse(m).get_component<engine::sprite_renderer>();
    struct turn {
        void (Move_controller::*button)(bool);
        bool mirrored;
        float degrees;
    };
    for (const turn& t :
         {turn{&Move_controller::LeftMove, true, 0}, turn{&Move_controller::UpMove, false, 90},
          turn{&Move_controller::DownMove, false, 270}, turn{&Move_controller::RightMove, false, 0}}) {
        (m->*t.button)(true);
        (m->*t.button)(false);
        EXPECT_EQ(sprite->flip_x, t.mirrored);
        EXPECT_FLOAT_EQ(mouse(m).transform().local_rotation, t.degrees);
    }
}

}  // namespace
}  // namespace mechanics_test
