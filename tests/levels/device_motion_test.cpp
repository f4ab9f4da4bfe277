// The device-motion scripts on their real templates, driven the way the desktop keys drive the phone's
// sensors (accelerometer readings, the shake burst, orientations): the 2 g shake threshold, the late
// report of level 20, the orientation watched by levels 84 and 108, reached and then left, the roll
// that levels the crooked picture of level 151 and the tilt that steers level 181's balloon.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/input_system.h"
#include "src/levels/device_motion/Accelerometer.h"
#include "src/levels/device_motion/Level_108.h"
#include "src/levels/device_motion/Level_84.h"
#include "src/levels/device_motion/SpiritLevel.h"
#include "src/levels/device_motion/Stage_20.h"
#include "src/levels/device_motion/TiltMover.h"
#include "src/mechanics/gestures/CheckMobileRotation.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

engine::input_system& input(level_fixture& f) {
    return *engine::input_system::of(f.rt());
}

// As the desktop's orientation keys do: the orientation and the gravity it reads.
void turn(level_fixture& f, engine::device_orientation o) {
    input(f).feed_orientation(o);
    input(f).feed_accelerometer(engine::gravity_of(o));
    f.run(0.6);  // the watcher looks every half second
}

// Runs until the attempt is decided, at most `seconds`; the verdict then, before its panel follows.
outcome decided_within(level_fixture& f, double seconds) {
    for (double t = 0; t < seconds && f.verdict() == outcome::playing; t += level_fixture::dt) f.frames(1);
    return f.verdict();
}

TEST_F(level_fixture, a_reading_counts_as_a_shake_only_when_it_stands_2_g_from_the_filtered_one) {
    struct row {
        const char* what;
        std::vector<engine::vec3> readings;  // one per frame
        bool shakes;
    };
    std::vector<engine::vec3> tilt;
    for (int i = 1; i <= 40; ++i) tilt.push_back({0.05f * static_cast<float>(i), -1, 0});
    const row rows[] = {{"a slow tilt", tilt, false},
                        {"a jolt of 2.1 g", {{2.1f, -1, 0}}, true},
                        {"a jolt of 1.9 g", {{1.9f, -1, 0}}, false},
                        {"a jolt of 2.1 g straight down", {{0, -3.1f, 0}}, true}};
    for (const row& r : rows) {
        open(20);
        frames(2);  // the detector's first frame
        int shakes = 0;
        Accelerometer::instance->OnShake.add(nullptr, [&shakes] { ++shakes; });
        for (const engine::vec3& a : r.readings) {
            input(*this).feed_accelerometer(a);
            frames(1);
        }
        EXPECT_EQ(shakes > 0, r.shakes) << r.what;
    }
}

TEST_F(level_fixture, the_desktop_shake_raises_the_event_on_several_frames_without_debounce) {
    open(20);
    frames(2);
    int shakes = 0;
    Accelerometer::instance->OnShake.add(nullptr, [&shakes] { ++shakes; });
    input(*this).feed_shake();
    frames(engine::input_system::shake_frames + 2);
    EXPECT_GT(shakes, 1);
}

// Level 20 reports half a second late; the coins change places at once.
TEST_F(level_fixture, level_20_a_shake_settles_a_second_later_and_the_late_report_follows_the_swap) {
    open(20);
    frames(2);
    input(*this).feed_shake();
    frames(2);
    EXPECT_TRUE(shown("Piggy/Falling")) << "the coins tumble while it shakes";
    EXPECT_FALSE(shown("Piggy/Peek"));
    run(1.0);
    EXPECT_TRUE(shown("Table/Coins"));
    EXPECT_EQ(verdict(), outcome::playing) << "the check mark waits half a second";
    run(0.5);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_FALSE(Accelerometer::instance->OnShake.has(&component<Stage_20>())) << "it stops listening";
}

// Level 108: turn, then shake.
class level_108 : public level_fixture {
protected:
    void SetUp() override {
        open(108);
        frames(2);
    }
    Level_108& level() { return component<Level_108>(); }
};

TEST_F(level_108, a_shake_before_the_bottle_is_turned_does_nothing) {
    input(*this).feed_shake();
    run(1.5);
    EXPECT_FALSE(shown("Squirt"));
    EXPECT_FALSE(component<Accelerometer>().enabled());
    EXPECT_TRUE(shown("BottleUp"));
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_108, other_orientations_are_ignored_and_the_bottle_turns_once) {
    turn(*this, engine::device_orientation::landscape_left);
    EXPECT_TRUE(shown("BottleUp")) << "on its side the bottle is not turned";
    turn(*this, engine::device_orientation::portrait_upside_down);
    EXPECT_TRUE(shown("BottleDown"));
    EXPECT_FALSE(shown("BottleUp"));
    EXPECT_TRUE(component<Accelerometer>().enabled());
    EXPECT_FALSE(CheckMobileRotation::isAlive) << "the watcher stops looking";
    // Turned back upright and over again: the flip is done, once.
    turn(*this, engine::device_orientation::portrait);
    turn(*this, engine::device_orientation::portrait_upside_down);
    EXPECT_TRUE(shown("BottleDown"));
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_108, reached_then_left_the_turned_bottle_still_pours_on_a_shake) {
    turn(*this, engine::device_orientation::portrait_upside_down);
    turn(*this, engine::device_orientation::portrait);
    EXPECT_EQ(verdict(), outcome::playing) << "turning back is no shake";
    input(*this).feed_shake();
    frames(2);
    EXPECT_TRUE(shown("Squirt"));
    run(0.6);
    EXPECT_FALSE(shown("Squirt"));
    EXPECT_TRUE(shown("HotDog/Ketchup"));
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 84: only the upside-down phone turns the turtle; later turns change nothing.
TEST_F(level_fixture, level_84_upside_down_wins_at_once_and_turning_back_changes_nothing) {
    open(84);
    frames(2);
    for (auto o : {engine::device_orientation::landscape_left, engine::device_orientation::landscape_right,
                   engine::device_orientation::face_up}) {
        turn(*this, o);
        EXPECT_EQ(verdict(), outcome::playing) << engine::orientation_name(o);
    }
    turn(*this, engine::device_orientation::portrait_upside_down);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("Upright"));
    EXPECT_FALSE(shown("OnBack"));
    turn(*this, engine::device_orientation::portrait);
    EXPECT_TRUE(shown("Upright")) << "the solved turtle stays on its feet";
    EXPECT_TRUE(component<Level_84>().isGameOver);
}

// Level 151: the frame hangs 30 degrees off on the screen; rolling the phone clockwise levels it in the room.
class level_151 : public level_fixture {
protected:
    void SetUp() override {
        open(151);
        frames(2);
    }
    // The phone rolled clockwise by `degrees` (the right arrow key rolls it by 30), held upright.
    void roll(float degrees) {
        const float r = degrees * engine::deg_to_rad;
        input(*this).feed_accelerometer({std::sin(r), -std::cos(r), 0});
    }
    float bubble_x() { return at("Frame/Tube/Bubble").transform().local_position.x; }
};

TEST_F(level_151, the_frame_is_judged_by_its_angle_in_the_room_held_for_a_second) {
    struct row {
        const char* what;
        engine::vec3 pull;  // the accelerometer
        double seconds;
        outcome expected;
    };
    auto rolled = [](float degrees) {
        const float r = degrees * engine::deg_to_rad;
        return engine::vec3{std::sin(r), -std::cos(r), 0};
    };
    const row rows[] = {
        {"rolled right 30: level", rolled(30), 1.2, outcome::right},
        {"rolled right 26: 4 off, within the tolerance", rolled(26), 1.2, outcome::right},
        {"rolled right 30, but not yet for a second", rolled(30), 0.7, outcome::playing},
        {"rolled right 20: still 10 off", rolled(20), 3, outcome::playing},
        {"rolled left 30: 60 off, it slides off the nail", rolled(-30), 1.2, outcome::wrong},
        {"rolled left 15: 45 off, it hangs on", rolled(-15), 3, outcome::playing},
        {"lying flat: no roll to read", {0, 0, -1}, 3, outcome::playing},
    };
    for (const row& r : rows) {
        open(151);
        frames(2);
        input(*this).feed_accelerometer(r.pull);
        run(r.seconds);
        EXPECT_EQ(verdict(), r.expected) << r.what;
    }
}

TEST_F(level_151, a_broken_hold_starts_the_second_again) {
    roll(30);
    run(0.7);
    roll(0);
    frames(2);
    roll(30);
    run(0.7);
    EXPECT_EQ(verdict(), outcome::playing) << "0.7 s and 0.7 s are not one second";
    run(0.4);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("StraightFrame"));
    EXPECT_FALSE(shown("Frame"));
}

TEST_F(level_151, the_bubble_shows_the_room_angle_and_the_fall_shows_the_frame_on_the_floor) {
    const float travel = component<SpiritLevel>().travel;
    EXPECT_NEAR(bubble_x(), travel, 1e-3) << "30 degrees off: at the high end";
    roll(15);
    frames(2);
    EXPECT_NEAR(bubble_x(), travel / 2, 0.02f);
    roll(30);
    frames(2);
    EXPECT_NEAR(bubble_x(), 0, 0.02f);
    roll(-30);
    run(1.2);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_TRUE(shown("FallenFrame"));
    EXPECT_FALSE(shown("Frame"));
    roll(30);
    run(1.2);
    EXPECT_FALSE(shown("StraightFrame")) << "a fallen frame is not put straight";
}

// Level 181: the balloon drifts against the pull of the tilt, so the side tipped down decides where it goes.
TEST_F(level_fixture, level_181_the_balloon_floats_away_from_the_side_tipped_down) {
    struct row {
        const char* what;
        engine::vec3 reading;
        outcome expected;
    };
    const row rows[] = {
        {"held upright: it stays under the branch", {0, -1, 0}, outcome::playing},
        {"right side down: up to the girl", {0.5f, -0.87f, 0}, outcome::right},
        {"left side down, toward the girl: into the cactus", {-0.5f, -0.87f, 0}, outcome::wrong},
        {"upside down: it sinks to the ground", {0, 1, 0}, outcome::playing},
        {"flat on the table: no pull in the screen's plane", {0, 0, -1}, outcome::playing}};
    for (const row& r : rows) {
        open(181);
        frames(2);
        input(*this).feed_accelerometer(r.reading);
        EXPECT_EQ(decided_within(*this, 6), r.expected) << r.what;
    }
}

TEST_F(level_fixture, level_181_lying_on_its_side_the_balloon_waits_by_the_wall_and_rises_when_turned_back) {
    open(181);
    frames(2);
    input(*this).feed_accelerometer(engine::gravity_of(engine::device_orientation::landscape_right));
    run(4);
    EXPECT_EQ(verdict(), outcome::playing) << "sideways it drifts level, under the window";
    EXPECT_LT(at("Balloon").transform().position().x, -2.0f);
    input(*this).feed_accelerometer(engine::gravity_of(engine::device_orientation::portrait));
    EXPECT_EQ(decided_within(*this, 4), outcome::right);
}

TEST_F(level_fixture, level_181_once_decided_the_balloon_no_longer_follows_the_tilt) {
    open(181);
    frames(2);
    input(*this).feed_accelerometer({-0.5f, -0.87f, 0});
    ASSERT_EQ(decided_within(*this, 6), outcome::wrong);
    engine::object& balloon = at("Balloon");
    balloon.set_active(true);  // even shown again, it stays where it is
    const engine::vec3 before = balloon.transform().position();
    input(*this).feed_accelerometer({0.5f, -0.87f, 0});
    run(1);
    EXPECT_NEAR(balloon.transform().position().x, before.x, 1e-3f);
    EXPECT_NEAR(balloon.transform().position().y, before.y, 1e-3f);
}

}  // namespace
}  // namespace levels_test
