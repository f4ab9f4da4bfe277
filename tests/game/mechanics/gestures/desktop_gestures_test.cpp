// The desktop stand-ins reach the gesture components: the left button held on an object with the right
// button pressed too turns a DragAndRotateObject in steps as the mouse moves; Ctrl + drag up grows a
// MultiTouchScaler at the screen centre; Shift pins a finger on one "Right" target while the left button
// presses the other.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/sdl_input.h"
#include "src/mechanics/gestures/DragAndRotateObject.h"
#include "src/mechanics/gestures/MultiTouchScaler.h"
#include "src/mechanics/gestures/multipleTouch.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// One mouse plus modifier keys has to produce two fingers, and these tests follow that translation
// as far as the object's angle, scale or verdict. World points are turned into screen pixels,
// packed into SDL events and handed to desktop_input. Sending an event runs no frame, so each test
// calls frames() itself and thereby decides which events the components see together.
class DesktopGesturesTest : public mechanics_fixture {
protected:
    void SetUp() override {
        mechanics_fixture::SetUp();
        desk_ = std::make_unique<engine::desktop_input>(input());
    }
    void TearDown() override {
        desk_.reset();
        mechanics_fixture::TearDown();
    }
    void send(const SDL_Event& e) { desk_->handle(e, rt().screen()); }
    void button(Uint32 type, Uint8 which, engine::vec2 world) {
        const engine::vec2 p = screen_of(world);
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        send(e);
    }
    void motion(engine::vec2 world) {
        const engine::vec2 p = screen_of(world);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = static_cast<int>(p.y);
        send(e);
    }
    void key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        send(e);
    }

private:
    std::unique_ptr<engine::desktop_input> desk_;
};

// The buttons go down in separate frames because two fingers landing in the same frame do not grab
// the object. The left one takes hold first, then the right one switches rotation on.
TEST_F(DesktopGesturesTest, LeftThenRightButtonTurnsTheHeldObjectInSteps) {
    engine::object* o = build("Test/Dial", R"({"name": "Dial", "position": [1, 1], "components": [
        {"type": "box_collider", "size": [1.6, 1.6]},
        {"type": "rigid_body", "body_type": "kinematic"},
        {"type": "DragAndRotateObject"}]})");
    ASSERT_NE(o, nullptr);
    auto* d = o->get_component<DragAndRotateObject>();
    frames();
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {1, 1});
    frames();
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, {1, 1});
    frames();
    ASSERT_TRUE(d->isDragging);
    ASSERT_TRUE(d->rotationEnabled);
    // The first motion repeats the press point, and after it x alternates between 1 and 1.2, which
    // leaves 22 real changes of place. At eleven moves a step that gives two steps, 60 degrees; a
    // third would need 33 moves.
    for (int i = 0; i < 23; ++i) {  // the mouse circles a little; both fingers move every frame
        motion({1 + 0.2f * static_cast<float>(i % 2), 1 + 0.1f * static_cast<float>(i % 3)});
        frames();
    }
    EXPECT_FLOAT_EQ(d->rotationAngle, 60) << "two steps of 30 degrees in 23 moves";
    EXPECT_FLOAT_EQ(o->transform().rotation(), 60);
    EXPECT_NEAR(where(o).x, 1, 1e-4f) << "while turning it stays put";
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, {1, 1});
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {1, 1});
    frames();
    EXPECT_FALSE(d->isDragging);
    EXPECT_FALSE(d->rotationEnabled);
}

// The press at (3, -3) is well outside the balloon's box, which reaches 1.5 from its centre, so
// the scaling cannot come from touching it there. Ctrl goes down before the button and comes up
// after it, which keeps the key held for the whole drag.
TEST_F(DesktopGesturesTest, CtrlDragUpGrowsWhatIsAtTheScreenCentre) {
    engine::object* o = build("Test/Balloon", R"({"name": "Balloon", "components": [
        {"type": "box_collider", "size": [3, 3]}, {"type": "MultiTouchScaler"}]})");
    ASSERT_NE(o, nullptr);
    frames();
    key(SDL_KEYDOWN, SDLK_LCTRL);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {3, -3});  // anywhere: the pinch is around the centre
    frames();
    for (int i = 1; i <= 10; ++i) {
        motion({3, -3 + 0.1f * static_cast<float>(i)});
        frames();
    }
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {3, -2});
    key(SDL_KEYUP, SDLK_LCTRL);
    frames();
    // Ten moves add 0.10 in total, which fits 0.01 added per move. Growth compounded at one
    // percent would give about 1.105 and fail the tolerance.
    EXPECT_NEAR(o->transform().local_scale.x, 1.10f, 1e-4f);
}

// Neither finger is lifted before the check, so the verdict has to come while both targets are
// held.
TEST_F(DesktopGesturesTest, ShiftPinsOneTargetWhileTheLeftButtonPressesTheOther) {
    engine::object* o = build("Test/Hold", R"({"name": "Hold", "components": [{"type": "multipleTouch"}],
        "children": [
        {"name": "A", "tag": "Right", "position": [-2, 0], "components": [{"type": "box_collider", "size": [1, 1]}]},
        {"name": "B", "tag": "Right", "position": [2, 0], "components": [{"type": "box_collider", "size": [1, 1]}]}]})");
    ASSERT_NE(o, nullptr);
    frames();
    // The pointer must be over A before Shift goes down, since the finger is pinned where the
    // mouse is at that moment. The mouse is then free to press B.
    motion({-2, 0});
    key(SDL_KEYDOWN, SDLK_LSHIFT);
    frames();
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {2, 0});
    frames(2);
    EXPECT_EQ(verdict(), outcome::right);
}

}  // namespace
}  // namespace mechanics_test
