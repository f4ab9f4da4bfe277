// The two-finger script lines, pinch and rotate: what they parse to, their errors, and that they play the
// very frames the desktop's mouse gestures produce (Ctrl + drag; left button held, then the right one).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/script.h"
#include "engine/input/script_player.h"
#include "engine/input/sdl_input.h"
#include "tests/engine/input/input_fixture.h"

using engine::script_action;
using engine::script_player;
using engine::vec2;

namespace {

// A failed parse is reported with its message and gives an empty script, so the caller carries on
// to its own checks. EXPECT is used because a gtest ASSERT cannot return from a function that has
// a result.
engine::input_script parse_ok(std::string_view text) {
    std::string error;
    auto s = engine::parse_script(text, "g.txt", &error);
    EXPECT_TRUE(s) << error;
    return s ? *s : engine::input_script{};
}

// The number of words decides the form: without the last one, pinch takes the default of a drag
// and rotate a default of its own. Quotes around a path are taken off, and the targets are the
// same object, s: and w: forms that other actions use.
TEST(GestureScriptParse, PinchAndRotateWithTheirArguments) {
    auto s = parse_ok(
        "pinch Balloon 200 320\npinch s:540,960 300 100 0.8\nrotate \"Safe/Dial\"\nrotate w:1,2 0.4");
    ASSERT_EQ(s.actions.size(), 4u);
    EXPECT_EQ(s.actions[0].type, script_action::kind::pinch);
    EXPECT_EQ(s.actions[0].from.path, "Balloon");
    EXPECT_FLOAT_EQ(s.actions[0].spread_from, 200);
    EXPECT_FLOAT_EQ(s.actions[0].spread_to, 320);
    EXPECT_DOUBLE_EQ(s.actions[0].seconds, engine::default_drag_seconds);
    EXPECT_DOUBLE_EQ(s.actions[1].seconds, 0.8);
    EXPECT_EQ(s.actions[2].type, script_action::kind::rotate);
    EXPECT_EQ(s.actions[2].from.path, "Safe/Dial");
    EXPECT_DOUBLE_EQ(s.actions[2].seconds, engine::default_rotate_seconds);
    EXPECT_EQ(s.actions[3].from.point, (vec2{1, 2}));
    EXPECT_DOUBLE_EQ(s.actions[3].seconds, 0.4);
}

TEST(GestureScriptParse, Errors) {
    struct row {
        const char* text;
        const char* error;
    };
    for (const row& r : {row{"pinch Balloon 200", "line 1: usage: pinch TARGET FROM TO [SECONDS]"},
                         row{"pinch Balloon 0 200", "line 1: pinch: spreads must be at least 1 pixel"},
                         row{"pinch Balloon 200 wide", "line 1: pinch: \"wide\" is not a number"},
                         row{"pinch Balloon 100 200 0", "line 1: pinch: seconds must be positive"},
                         row{"rotate", "line 1: usage: rotate TARGET [SECONDS]"},
                         row{"rotate Dial -1", "line 1: rotate: seconds must be positive"}}) {
        std::string error;
        EXPECT_FALSE(engine::parse_script(r.text, "g.txt", &error)) << r.text;
        // The expected text is looked for inside the message, so the rows can leave out the file
        // name in front of it.
        EXPECT_NE(error.find(r.error), std::string::npos) << r.text << "\n  got: " << error;
    }
}

// SDL mouse events carry whole pixels, so the casts cut off any fraction. Fields that are not set
// here stay zero.
SDL_Event button(Uint32 type, Uint8 which, vec2 p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    return e;
}
// The motion's own button state stays zero, so a drag has to be announced by a button event sent
// before it.
SDL_Event motion(vec2 p) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(p.x);
    e.motion.y = static_cast<int>(p.y);
    return e;
}
// Just the key code is filled in, not the modifier state. A Ctrl gesture therefore needs this
// event handled before the mouse press.
SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

// Each frame's phases with the positions left out ("0:moved 1:moved").
std::string phase_words(const engine::input_system& in) {
    std::string out;
    for (const engine::touch& t : in.touches())
        out += (out.empty() ? "" : " ") + std::to_string(t.finger_id) + ":" + input_test::phase_name(t.phase);
    return out.empty() ? "-" : out;
}

// Plays the text in a fresh runtime and returns one entry for each frame stepped, the frame in
// which the script ends included. The limit of 600 frames, 10 s at 60 Hz, keeps a stuck script
// from hanging the test. Positions of finger 1 are collected just for frames in which it exists,
// so second_finger can be shorter than the result.
std::vector<std::string> scripted(std::string_view text, std::vector<vec2>* second_finger = nullptr) {
    input_test::test_runtime f;
    // The runtime takes ownership of the player; the plain pointer is good for as long as f lives.
    auto* p = f.rt->add_system(std::make_unique<script_player>(*f.input, parse_ok(text)));
    std::vector<std::string> out;
    for (int i = 0; i < 600 && p->running(); ++i) {
        f.frame();
        out.push_back(phase_words(*f.input));
        if (second_finger)
            if (const engine::touch* t = f.input->find_touch(1)) second_finger->push_back(t->position);
    }
    EXPECT_TRUE(p->finished()) << p->error();
    return out;
}

TEST(GestureScriptPlay, PinchPlaysTheDesktopCtrlDrag) {
    // The desktop: Ctrl + left press puts two fingers 200 px apart around the screen centre; dragging up
    // by 100 px spreads them to 300 px. Six frames of motion, then the release.
    input_test::test_runtime real;
    engine::desktop_input desk(*real.input);
    engine::screen_info screen;
    std::vector<std::string> mouse;
    auto step = [&] {
        real.frame();
        mouse.push_back(phase_words(*real.input));
    };
    // Ctrl goes down first, since the press that follows is what starts the two-finger gesture.
    desk.handle(key(SDL_KEYDOWN, SDLK_LCTRL), screen);
    desk.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, {540, 1000}), screen);
    step();
    for (int i = 1; i <= 6; ++i) {
        // Event positions lose their fraction: the first motion, y = 983.33, arrives as 983, while
        // the sixth lands on exactly 900.
        desk.handle(motion({540, 1000.0f - 100.0f * static_cast<float>(i) / 6.0f}), screen);
        step();
    }
    // The spread is read before the release, because after the last step below both touches are
    // gone and find_touch would have nothing to point to.
    const float spread =
        engine::distance(real.input->find_touch(0)->position, real.input->find_touch(1)->position);
    desk.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, {540, 900}), screen);
    step();
    // One more frame without events gives the closing "-", which the player also needs to see its
    // script through. Both sides then have nine entries: the press, six motions, the release and
    // this one.
    step();

    std::vector<vec2> right_finger;
    const auto script = scripted("pinch s:540,960 200 300 0.1", &right_finger);
    EXPECT_EQ(script, mouse);
    EXPECT_FLOAT_EQ(spread, 300);
    // Entry 0 is the press and entry 6 the last motion, so seven are needed. Half the spread lies
    // on each side of x = 540: 540 + 100 = 640 at the start and 540 + 150 = 690 at the end.
    // phase_words leaves positions out, so they are checked here.
    ASSERT_GE(right_finger.size(), 7u);
    EXPECT_EQ(right_finger.front(), (vec2{640, 960}));
    EXPECT_EQ(right_finger[6], (vec2{690, 960})) << "300 px apart around the target when it ends";
}

TEST(GestureScriptPlay, RotatePlaysTheDesktopLeftThenRightButton) {
    // The desktop: left press on the object, the right press a frame later on the same spot, then the
    // mouse circles with both held: both fingers move, every frame, on the same point.
    input_test::test_runtime real;
    engine::desktop_input desk(*real.input);
    engine::screen_info screen;
    std::vector<std::string> mouse;
    bool together = true;
    auto step = [&] {
        real.frame();
        mouse.push_back(phase_words(*real.input));
        const engine::touch* a = real.input->find_touch(0);
        const engine::touch* b = real.input->find_touch(1);
        // Frames with one finger missing are passed over, as is the frame in which finger 0 lifts.
        if (a && b && a->phase != engine::touch_phase::ended)
            together = together && a->position == b->position;
    };
    const vec2 at{300, 400};
    desk.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at), screen);
    step();
    desk.handle(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, at), screen);
    // This step between the two presses and the motion gives the frame "0:stationary 1:began";
    // with both presses in one frame the fingers would begin together.
    step();
    for (int i = 0; i < 12; ++i) {
        // The point swings 10 px left and right and moves one pixel down each time, from (290,400)
        // to (310,401) and so on. No two motions in a row are equal, as an unchanged place would
        // read as stationary.
        desk.handle(motion(at + vec2{static_cast<float>(i % 2 ? 10 : -10), static_cast<float>(i)}), screen);
        step();
    }
    desk.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, at), screen);
    // Both buttons come up without a step between them, so the two fingers end in the same frame.
    desk.handle(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, at), screen);
    step();
    EXPECT_TRUE(together) << "finger 1 moves along with finger 0";

    // 0.2 s at 60 Hz: twelve frames of circling after the two presses, then both lift.
    auto script = scripted("rotate s:300,400 0.2");
    // Two press frames, twelve of motion and the release make 15. The script may run for a further
    // empty frame, which the mouse side does not record, so just the first 15 are compared.
    ASSERT_GE(script.size(), 15u);
    EXPECT_EQ(script[0], "0:began");
    EXPECT_EQ(script[1], "0:stationary 1:began");
    for (std::size_t i = 2; i < 14; ++i) EXPECT_EQ(script[i], "0:moved 1:moved") << "frame " << i;
    EXPECT_EQ(script[14], "0:ended 1:ended");
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(script[i], mouse[i]) << "frame " << i;
}

TEST(GestureScriptPlay, TwoFingerLinesNeedBothFingersUp) {
    input_test::test_runtime f;
    auto* p = f.rt->add_system(
        std::make_unique<script_player>(*f.input, parse_ok("touch down 1 s:5,5\nrotate s:10,10")));
    // Finger 1 is still held by the first line when rotate starts. The script must stop with an
    // error and not take that finger over.
    for (int i = 0; i < 10 && p->running(); ++i) f.frame();
    EXPECT_TRUE(p->failed());
    EXPECT_NE(p->error().find("line 2: rotate s:10,10: fingers 0 and 1 must both be up"), std::string::npos)
        << p->error();
}

}  // namespace
