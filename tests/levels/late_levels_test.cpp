// The judges of the last levels on their real templates: a level played in phases (191, 192) moves on
// only on its phase's right answer and still fails on a wrong one; a high five (195) needs all five
// fingertips held at once, which a mouse and keyboard can give too; the ball of 196 rolls the way the phone
// leans; the answer of 197 follows the level number the screen shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_text.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/device_motion/TiltMover.h"
#include "src/levels/lategame/HoldTogether.h"
#include "src/mechanics/pads/NumPad.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

// The reference belongs to the runtime of the latest open(), which replaces the one before, so
// tests that open a level per row ask for it again at each event.
engine::input_system& input(level_fixture& f) {
    return *engine::input_system::of(f.rt());
}

std::string question(level_fixture&) {
    const GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    return ui && ui->Question_Text ? ui->Question_Text->text : "";
}

// The answer an outcome stands for, whether or not its result panel is up yet.
outcome answered(outcome o) {
    // For tests that run on for seconds after the answer, when right may have become complete or
    // wrong failed; playing passes through unchanged.
    if (o == outcome::complete) return outcome::right;
    if (o == outcome::failed) return outcome::wrong;
    return o;
}

TEST_F(level_fixture, a_shake_salts_the_fries_only_once_the_shaker_stands_over_them) {
    open(191);
    // Before the drop a shake must leave both the verdict and the phase alone; the same shake
    // after it answers right.
    input(*this).feed_shake();
    run(2);
    EXPECT_EQ(verdict(), outcome::playing) << "a shake before the drop does nothing";
    EXPECT_FALSE(shown("ShakePhase"));

    put("Salt", at("FriesOnPlate").transform().position().xy());
    run(0.5);
    EXPECT_EQ(verdict(), outcome::playing) << "the drop only moves the level on";
    EXPECT_TRUE(shown("ShakePhase"));
    EXPECT_FALSE(shown("Salt"));

    input(*this).feed_shake();
    run(2);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("Salted"));
}

TEST_F(level_fixture, the_honeycomb_asks_its_second_question_only_after_the_dots_are_joined_in_order) {
    struct row {
        const char* what;
        std::vector<int> dots;
        outcome expected;
        bool pad_shown;
    };
    // The pen is not put on Dot1: joining 2 to 6 is enough. A wrong order fails, while a path that
    // is right but short stays open with the number pad hidden.
    const row rows[] = {
        {"1 to 6 in order", {2, 3, 4, 5, 6}, outcome::playing, true},
        {"round the other way", {6, 5, 4, 3, 2}, outcome::wrong, false},
        {"four of the five", {2, 3, 4, 5}, outcome::playing, false},
    };
    for (const row& r : rows) {
        // Each row gets a new game, so joined dots do not carry over and the pen reference is
        // valid for this row alone.
        open(192);
        const std::string first = question(*this);
        engine::object& pen = probe("DargTool", {0, -4});
        for (int dot : r.dots) {
            put(pen, at("Dot" + std::to_string(dot)).transform().position().xy());
            // Goes back to the starting point after each dot, so the order has to hold across
            // separate touches; the next test moves straight from dot to dot.
            put(pen, {0, -4});
        }
        run(0.2);
        EXPECT_EQ(verdict(), r.expected) << r.what;
        EXPECT_EQ(shown("Canvas/NumPad"), r.pad_shown) << r.what;
        EXPECT_EQ(question(*this) != first, r.pad_shown) << r.what;
    }
}

TEST_F(level_fixture, the_honeycomb_counts_five_lines_for_six_dots) {
    for (const char* typed : {"5", "6"}) {
        open(192);
        engine::object& pen = probe("DargTool", {0, -4});
        for (int dot = 2; dot <= 6; ++dot)
            put(pen, at("Dot" + std::to_string(dot)).transform().position().xy());
        run(0.2);
        NumPad& pad = component<NumPad>("Canvas/NumPad");
        pad.GetCurrentNum(typed[0] - '0');
        pad.ChcekCorrectAnwser();
        run(0.2);
        EXPECT_EQ(verdict(), std::string(typed) == "5" ? outcome::right : outcome::wrong) << typed;
    }
}

// Level 195: fingers go down on fingertips (by name) and the ones named later lift again.
class high_five : public level_fixture {
protected:
    void SetUp() override { open(195); }
    engine::vec2 screen_of(const std::string& path) {
        return engine::camera::main(rt())->world_to_screen(at(path).transform().position().xy());
    }
    void down(int finger, const std::string& spot) {
        input(*this).feed_touch_down(finger, screen_of(spot));
        frames(1);
    }
    void up(int finger, const std::string& spot) {
        input(*this).feed_touch_up(finger, screen_of(spot));
        frames(1);
    }
};

TEST_F(high_five, five_fingertips_held_together_win) {
    const char* tips[] = {"Little", "Ring", "Middle", "Index", "Thumb"};
    for (int f = 0; f < 4; ++f) down(f + 1, tips[f]);
    frames(3);
    EXPECT_EQ(verdict(), outcome::playing) << "four fingers are not a high five";
    // Finger id 0 lands last, on the thumb, so an id of 0 has to count as a finger like the rest.
    down(0, tips[4]);
    frames(2);
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(high_five, fingertips_touched_in_turn_never_win) {
    const char* tips[] = {"Little", "Ring", "Middle", "Index", "Thumb"};
    // One finger at a time, each lifted before the next lands; then four held and the first let go.
    for (int f = 0; f < 5; ++f) {
        down(f + 1, tips[f]);
        up(f + 1, tips[f]);
    }
    // Fingers 1 to 4 land, 1 lifts and 5 lands, which leaves 2, 3, 4 and 5 held: all five tips
    // have been touched, yet four at most at a time.
    for (int f = 0; f < 4; ++f) down(f + 1, tips[f]);
    up(1, tips[0]);
    down(5, tips[4]);
    frames(3);
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(high_five, with_mouse_and_keyboard_shift_over_one_fingertip_and_a_click_on_each_other) {
    engine::desktop_input desk(input(*this));
    auto send = [&](Uint32 type, const std::string& spot) {
        const engine::vec2 p = screen_of(spot);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        // SDL_Event is a union, so the motion fields share storage with the button fields above
        // and are written last, for a motion event only.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = e.button.x;
            e.motion.y = e.button.y;
        }
        desk.handle(e, rt().screen());
        frames(2);
    };
    SDL_Event shift{};
    shift.type = SDL_KEYDOWN;
    shift.key.keysym.sym = SDLK_LSHIFT;
    // A key event carries no position, so the pointer must rest on Little before shift goes down.
    // No key-up follows: shift stays held for the rest of the test.
    send(SDL_MOUSEMOTION, "Little");
    desk.handle(shift, rt().screen());
    frames(2);
    // Each click is released before the next, yet the thumb click below completes the five, so a
    // clicked fingertip must stay held while shift is down.
    for (const char* tip : {"Ring", "Middle", "Index"}) {
        send(SDL_MOUSEMOTION, tip);
        send(SDL_MOUSEBUTTONDOWN, tip);
        send(SDL_MOUSEBUTTONUP, tip);
    }
    EXPECT_EQ(verdict(), outcome::playing) << "four fingers are not a high five";
    send(SDL_MOUSEMOTION, "Thumb");
    send(SDL_MOUSEBUTTONDOWN, "Thumb");
    send(SDL_MOUSEBUTTONUP, "Thumb");
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(high_five, a_tap_on_the_palm_is_a_high_one) {
    down(0, "Hand");
    up(0, "Hand");
    run(0.2);
    EXPECT_EQ(verdict(), outcome::wrong);
}

TEST(tilt_mover, a_reading_pulls_along_the_screen_beyond_the_dead_zone_and_never_past_the_cap) {
    TiltMover ball;
    ball.speed = 10;
    ball.deadZone = 0.2f;
    struct row {
        const char* what;
        engine::vec3 reading;
        engine::vec2 pull;
    };
    // Each axis is judged alone: with x = 0.15 and y = -1, x lies under the dead zone of 0.2 and
    // gives 0, while y gives -1 * 10 = -10. Beyond the zone a reading counts in full, without the
    // zone taken off: -0.5 * 10 = -5.
    const row rows[] = {
        {"upright: down the screen", {0, -1, 0}, {0, -10}},
        {"upside down: up the screen", {0, 1, 0}, {0, 10}},
        {"a tremble is ignored", {0.15f, -1, 0}, {0, -10}},
        {"a tilt to the left", {-0.5f, -0.85f, 0}, {-5, -8.5f}},
        {"lying flat: nowhere", {0.1f, 0.1f, -1}, {0, 0}},
    };
    for (const row& r : rows) {
        const engine::vec2 p = ball.drift(r.reading);
        EXPECT_FLOAT_EQ(p.x, r.pull.x) << r.what;
        EXPECT_FLOAT_EQ(p.y, r.pull.y) << r.what;
    }
    ball.response = 50;  // follows the pull within one step
    ball.maxSpeed = 6;
    // The reading pulls at 3 * 10 = 30. Response 50 times a step of 0.02 is 1, so the velocity
    // takes the whole pull in one step and is then cut to 6. A cap of 0 means no cap, which leaves
    // 30.
    const engine::vec2 capped = ball.next_velocity({0, 5.9f}, {0, 3, 0}, 0.02f);
    EXPECT_FLOAT_EQ(capped.y, 6) << "a hard jolt is never faster than the cap";
    ball.maxSpeed = 0;
    EXPECT_FLOAT_EQ(ball.next_velocity({0, 5.9f}, {0, 3, 0}, 0.02f).y, 30) << "no cap";

    TiltMover balloon;
    balloon.floatsUp = true;
    balloon.speed = 5;
    EXPECT_FLOAT_EQ(balloon.drift({0.5f, -0.87f, 0}).x, -2.5f) << "it drifts against the pull";
}

TEST_F(level_fixture, the_ball_reaches_the_upside_down_cup_only_with_the_phone_upside_down) {
    struct row {
        const char* what;
        std::vector<engine::vec3> readings;  // each held for 3 s
        outcome expected;
    };
    // The sign of y sends the ball up or down, and x = -0.5 leans toward the cup. The winning row
    // needs both in order: up first, then sideways along the ceiling.
    const row rows[] = {
        {"upright, tilted toward the cup: into the drain", {{-0.5f, -0.85f, 0}}, outcome::wrong},
        {"upright, tilted away from it", {{0.5f, -0.85f, 0}}, outcome::playing},
        {"lying flat", {{0, 0, -1}}, outcome::playing},
        {"upside down, not tilted: stuck on the ceiling", {{0, 1, 0}}, outcome::playing},
        {"upside down, then tilted toward the cup", {{0, 1, 0}, {-0.5f, 0.85f, 0}}, outcome::right},
    };
    for (const row& r : rows) {
        open(196);
        for (const engine::vec3& g : r.readings) {
            // Fed once per reading: the input system has to keep it through the 3 s of steps.
            input(*this).feed_accelerometer(g);
            run(3);
        }
        EXPECT_EQ(answered(verdict()), r.expected) << r.what;
    }
}

TEST_F(level_fixture, the_levels_before_this_one_are_counted_from_the_shown_level_number) {
    // The expected answer is 197 - 1, kept as text, and must be set by the time open() returns.
    open(197);
    EXPECT_EQ(component<NumPad>("Canvas/NumPad").CorrectAns, "196");
}

}  // namespace
}  // namespace levels_test
