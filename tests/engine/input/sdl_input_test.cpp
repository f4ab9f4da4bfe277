/*
 * Drives desktop_input with hand-made SDL events and checks the touches, tilt, keys and text that
 * input_system reports after the next runtime step. The helpers build single events, send() passes
 * them straight to the handler without SDL's queue, and frame() steps the runtime once and returns
 * the touches as text. Sent events become visible only through that step, so the order of send()
 * and frame() calls decides which frame a phase falls in. Expected positions are in pixels of a
 * 1080 x 1920 screen, with its centre at (540,960).
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/input/input_fixture.h"

using engine::desktop_input;
using engine::device_orientation;
using engine::input_system;
using engine::touch_phase;
using engine::vec2;
using engine::vec3;
using input_test::phases;

namespace {

// A which of 0 marks a real mouse. The test for made-up events overwrites it with
// SDL_TOUCH_MOUSEID, which the handler must ignore.
SDL_Event mouse_button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = 0;
    return e;
}
// The button mask in motion.state stays zero, so whether a move drags a finger has to follow from
// the button events sent before it.
SDL_Event mouse_motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// keysym.mod stays zero: Shift and Ctrl reach the handler as key events of their own, so a test
// must send their KEYDOWN before the click they modify.
SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}
// x and y are fractions of the screen from 0 to 1, as SDL gives them, not pixels. The touchId is
// the same for all fingers, so they differ by fingerId alone.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputDesktop : public input_test::runtime_fixture {
protected:
    // Bound while the fixture is being constructed, so the base class must already have created
    // input by then. desk writes to the same object that in reads.
    input_system& in = *input;
    desktop_input desk{*input};
    engine::screen_info screen;  // 1080 x 1920

    void send(const SDL_Event& e) { desk.handle(e, screen); }
    // Returns entries such as "0:began@(10,20)" for finger id, phase and position, or "-" when
    // there is no touch. Events sent since the last call take effect in this step.
    std::string frame() {
        rt->step(dt);
        return phases(in);
    }
    // Distance between fingers 0 and 1, or -1, which no real distance can be, when either of them
    // is not down.
    float spread() const {
        auto* a = in.find_touch(0);
        auto* b = in.find_touch(1);
        return a && b ? engine::distance(a->position, b->position) : -1;
    }
};

TEST_F(InputDesktop, LeftMouseIsFingerZero) {
    send(mouse_motion(5, 5));
    EXPECT_EQ(frame(), "-");
    EXPECT_EQ(in.pointer_position(), (vec2{5, 5}));
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    EXPECT_EQ(frame(), "0:began@(10,20)");
    send(mouse_motion(40, 20));
    EXPECT_EQ(frame(), "0:moved@(40,20)");
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 20));
    EXPECT_EQ(frame(), "0:ended@(40,20)");
    // Mouse events that SDL made up from touches are not a second source.
    SDL_Event synthetic = mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    send(synthetic);
    EXPECT_EQ(frame(), "-");
}

TEST_F(InputDesktop, WindowScaleMapsMouseToScreenPixels) {
    // Window coordinates are multiplied by the scale: 270 * 2 = 540 and 480 * 2 = 960.
    desk.set_window_scale({2, 2});
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480));
    EXPECT_EQ(frame(), "0:began@(540,960)");
}

TEST_F(InputDesktop, RightMouseAndShiftHoldASecondFinger) {
    // Right button: finger 1 follows the cursor while the left button is up.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100));
    EXPECT_EQ(frame(), "1:began@(100,100)");
    send(mouse_motion(120, 100));
    EXPECT_EQ(frame(), "1:moved@(120,100)");
    // With the left button down as well the cursor drives finger 0; finger 1 stays.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 300));
    EXPECT_EQ(frame(), "0:began@(300,300) 1:stationary@(120,100)");
    send(mouse_motion(310, 300));
    EXPECT_EQ(frame(), "0:moved@(310,300) 1:stationary@(120,100)");
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 310, 300));
    EXPECT_EQ(frame(), "0:stationary@(310,300) 1:ended@(120,100)");
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 310, 300));
    // Uses up the ended frame of finger 0, so that the next check starts with no touches.
    frame();

    // Shift pins finger 1 where the cursor was; the left button then works as usual.
    send(mouse_motion(50, 60));
    send(key(SDL_KEYDOWN, SDLK_LSHIFT));
    send(key(SDL_KEYDOWN, SDLK_LSHIFT, true));  // key repeat adds nothing
    EXPECT_EQ(frame(), "1:began@(50,60)");
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 500));
    send(mouse_motion(420, 500));
    // The press and the move were sent in one frame, but a finger shows one phase per frame: this
    // step reports began, and the moved phase follows in the next one.
    frame();
    EXPECT_EQ(frame(), "0:moved@(420,500) 1:stationary@(50,60)");
    send(key(SDL_KEYUP, SDLK_LSHIFT));
    EXPECT_EQ(frame(), "0:stationary@(420,500) 1:ended@(50,60)");
}

TEST_F(InputDesktop, ShiftClicksPinUpToFiveFingersThatShiftLiftsTogether) {
    // Shift pins its finger at the last known cursor position, so the cursor has to be placed
    // before the key goes down.
    send(mouse_motion(100, 100));
    send(key(SDL_KEYDOWN, SDLK_LSHIFT));
    EXPECT_EQ(frame(), "1:began@(100,100)");
    // Each click leaves its finger where it was let go, after a drag too.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100));
    frame();
    send(mouse_motion(210, 100));
    // With Shift held the release does not end finger 0. The frame shows the move to 210 and no
    // ended phase, and the finger stays there.
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 210, 100));
    EXPECT_EQ(frame(), "0:moved@(210,100) 1:stationary@(100,100)");
    // Fingers 0 and 1 are taken, so these clicks get ids 2, 3 and 4. Press and release each have a
    // frame of their own, and one more frame turns everything stationary.
    for (int x : {300, 400, 500}) {
        send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, 100));
        frame();
        send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, 100));
        frame();
    }
    EXPECT_EQ(frame(),
              "0:stationary@(210,100) 1:stationary@(100,100) 2:stationary@(300,100) "
              "3:stationary@(400,100) 4:stationary@(500,100)");
    // A sixth click finds no free finger and changes nothing.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 600, 100));
    send(mouse_motion(650, 100));
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 650, 100));
    frame();
    // One finger from Shift and four from clicks make five. The failed click must neither add a
    // finger nor drag a pinned one to 650.
    EXPECT_EQ(in.touch_count(), 5);
    send(key(SDL_KEYUP, SDLK_LSHIFT));
    EXPECT_EQ(frame(),
              "0:ended@(210,100) 1:ended@(100,100) 2:ended@(300,100) 3:ended@(400,100) "
              "4:ended@(500,100)");

    // Without Shift a click is an ordinary tap again.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 100));
    EXPECT_EQ(frame(), "0:began@(700,100)");
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 100));
    EXPECT_EQ(frame(), "0:ended@(700,100)");
}

TEST_F(InputDesktop, PinnedFingersAreCancelledWhenFocusIsLost) {
    // No mouse move came before, so finger 1 is pinned at (0,0), which is where it is cancelled
    // below.
    send(key(SDL_KEYDOWN, SDLK_LSHIFT));
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 100));
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 100));
    frame();
    // This button is still held when focus goes, so the loss has to cancel a finger being dragged
    // as well as the two pinned ones.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100));
    frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(focus);
    EXPECT_EQ(frame(), "0:cancelled@(200,100) 1:cancelled@(0,0) 2:cancelled@(300,100)");
    send(key(SDL_KEYUP, SDLK_LSHIFT));  // nothing is left to lift
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 100));
    EXPECT_EQ(frame(), "-");
}

TEST_F(InputDesktop, WheelPinchesAroundTheCentreAndLiftsWhenIdle) {
    // The first notch only puts the fingers down, pinch_start_spread apart: 540 - 100 and 540 +
    // 100. The notch's own change of spread shows one frame later.
    send(wheel(1));
    EXPECT_EQ(frame(), "0:began@(440,960) 1:began@(640,960)");
    frame();  // the first notch's spread
    EXPECT_GT(spread(), desktop_input::pinch_start_spread);
    float after_one = spread();
    // Two notches back against one forward leave the spread smaller than after_one.
    send(wheel(-1));
    send(wheel(-1));
    frame();
    EXPECT_LT(spread(), after_one);
    EXPECT_EQ(in.find_touch(0)->phase, touch_phase::moved);
    EXPECT_EQ(in.find_touch(1)->phase, touch_phase::moved);
    // Midpoint stays at the screen centre.
    vec2 mid = (in.find_touch(0)->position + in.find_touch(1)->position) * 0.5f;
    EXPECT_EQ(mid, (vec2{540, 960}));
    std::string last;
    // A wheel has no release event, so the pinch ends by itself after pinch_idle_frames without a
    // notch. The two extra frames leave room for the ended phase to be reported and dropped.
    for (int i = 0; i < desktop_input::pinch_idle_frames + 2; ++i) last = frame();
    EXPECT_EQ(in.touch_count(), 0) << last;
}

TEST_F(InputDesktop, CtrlDragPinchesUpToSpread) {
    send(key(SDL_KEYDOWN, SDLK_LCTRL));
    // The press point only sets where the drag is measured from. The fingers appear around the
    // screen centre, not around (700,1000).
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 1000));
    frame();
    EXPECT_EQ(in.touch_count(), 2);
    send(mouse_motion(700, 900));  // up by 100: spread out by 100
    frame();
    EXPECT_FLOAT_EQ(spread(), desktop_input::pinch_start_spread + 100);
    // 1150 is 150 below the press at 1000, so the spread is 200 - 150 = 50 and the fingers sit at
    // 540 - 25 and 540 + 25, as the last check shows.
    send(mouse_motion(700, 1150));
    frame();
    EXPECT_FLOAT_EQ(spread(), desktop_input::pinch_start_spread - 150);
    send(key(SDL_KEYUP, SDLK_LCTRL));  // the gesture lasts until the button is up
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 1150));
    EXPECT_EQ(frame(), "0:ended@(515,960) 1:ended@(565,960)");
}

TEST_F(InputDesktop, KeysForTiltShakeOrientationBackAndHelp) {
    send(key(SDL_KEYDOWN, SDLK_RIGHT));
    frame();
    EXPECT_GT(in.acceleration().x, 0.3f);
    // Tilting turns gravity instead of adding to it, so its length stays 1 while x grows.
    EXPECT_NEAR(in.acceleration().length(), 1.0f, 1e-5f);
    send(key(SDL_KEYUP, SDLK_RIGHT));
    send(key(SDL_KEYDOWN, SDLK_UP));
    frame();
    EXPECT_FLOAT_EQ(in.acceleration().x, 0);
    EXPECT_GT(in.acceleration().y, -1.0f);
    send(key(SDL_KEYUP, SDLK_UP));
    frame();
    EXPECT_EQ(in.acceleration(), (vec3{0, -1, 0}));

    send(key(SDL_KEYDOWN, SDLK_s));
    frame();
    EXPECT_TRUE(in.shaking());

    struct row {
        SDL_Keycode k;
        device_orientation o;
    };
    for (row r :
         {row{SDLK_1, device_orientation::portrait}, row{SDLK_2, device_orientation::portrait_upside_down},
          row{SDLK_3, device_orientation::landscape_left}, row{SDLK_4, device_orientation::landscape_right},
          row{SDLK_5, device_orientation::face_up}, row{SDLK_6, device_orientation::face_down}}) {
        send(key(SDL_KEYDOWN, r.k));
        // A shake disturbs the acceleration, and the S key above started one. The exact comparison
        // with gravity_of holds only after shake_frames steps.
        for (int i = 0; i < input_system::shake_frames; ++i) frame();  // let the shake settle
        EXPECT_EQ(in.orientation(), r.o);
        EXPECT_EQ(in.acceleration(), engine::gravity_of(r.o));
    }

    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(key(SDL_KEYDOWN, SDLK_F1));
    frame();
    EXPECT_TRUE(in.back_pressed());
    EXPECT_TRUE(in.help_toggled());
    // A back press lasts for one frame and is gone in the next without a KEYUP.
    frame();
    EXPECT_FALSE(in.back_pressed());
}

TEST_F(InputDesktop, ArrowKeysTiltTheUpsideDownPhoneAfterKeyTwo) {
    // Upside down, gravity points up the screen, so y is positive here, while the left arrow must
    // still lean towards negative x.
    send(key(SDL_KEYDOWN, SDLK_2));
    frame();
    send(key(SDL_KEYDOWN, SDLK_LEFT));
    frame();
    EXPECT_LT(in.acceleration().x, 0.0f) << "leans to the screen's left";
    EXPECT_GT(in.acceleration().y, 0.5f) << "still pulled up the screen";
    send(key(SDL_KEYUP, SDLK_LEFT));
    frame();
    EXPECT_EQ(in.acceleration(), engine::gravity_of(device_orientation::portrait_upside_down));

    send(key(SDL_KEYDOWN, SDLK_1));
    frame();
    send(key(SDL_KEYDOWN, SDLK_LEFT));
    frame();
    EXPECT_LT(in.acceleration().y, -0.5f) << "upright again after key 1";
}

TEST_F(InputDesktop, WhileEditingKeysTypeInstead) {
    in.begin_text_editing();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "s1", sizeof text.text.text);
    // SDL reports a typed character both as a key and as text. While editing, the key half must
    // not shake or turn the phone, and the characters come from SDL_TEXTINPUT alone, so "s1"
    // appears once.
    send(key(SDL_KEYDOWN, SDLK_s));
    send(key(SDL_KEYDOWN, SDLK_1));
    send(text);
    send(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(key(SDL_KEYDOWN, SDLK_RETURN));
    frame();
    EXPECT_FALSE(in.shaking());
    EXPECT_FALSE(in.back_pressed());
    EXPECT_EQ(in.text_typed(), "s1");
    EXPECT_EQ(in.edit_keys(),
              (std::vector<engine::edit_key>{engine::edit_key::backspace, engine::edit_key::escape,
                                             engine::edit_key::enter}));
    in.end_text_editing();
    send(text);  // typed text is ignored when no field listens
    frame();
    EXPECT_TRUE(in.text_typed().empty());
}

TEST_F(InputDesktop, TouchScreenFingersTakeTheLowestFreeIds) {
    // Fractions times screen size: 0.5 * 1080 = 540 and 0.25 * 1920 = 480. SDL's ids 77 and 91
    // become 0 and 1 in order of arrival.
    send(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    send(finger(SDL_FINGERDOWN, 91, 0.1f, 0.5f));
    EXPECT_EQ(frame(), "0:began@(540,480) 1:began@(108,960)");
    send(finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    send(finger(SDL_FINGERMOTION, 91, 0.2f, 0.5f));
    // Finger 91 keeps id 1 although 0 is being freed, since an id must not change during a touch.
    EXPECT_EQ(frame(), "0:ended@(540,480) 1:moved@(216,960)");
    send(finger(SDL_FINGERDOWN, 12, 1.0f, 1.0f));  // id 0 is free again
    EXPECT_EQ(frame(), "0:began@(1080,1920) 1:stationary@(216,960)");
}

TEST_F(InputDesktop, LosingFocusCancelsHeldFingers) {
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    // The right button's finger starts at (20,20) and leaves finger 0 at (10,10), because a button
    // event does not drag a finger that is already down.
    send(mouse_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 20));
    frame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(focus);
    EXPECT_EQ(frame(), "0:cancelled@(10,10) 1:cancelled@(20,20)");
    send(mouse_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10));  // the late release changes nothing
    EXPECT_EQ(frame(), "-");
}

}  // namespace
