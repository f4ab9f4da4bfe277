// The timed runs and goal movers on their real templates: the reset clocks (never a failure), the
// mover's goals, the pick-up that starts a mover, the parked car that lets the bike go and the cage
// that drops when its clock runs out.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/timed_runs/Level_155.h"
#include "src/levels/timed_runs/Level_43.h"
#include "src/levels/timed_runs/Level_74.h"
#include "src/levels/timed_runs/Move.h"
#include "src/levels/timed_runs/TimeController.h"
#include "src/mechanics/drag/DragInput.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

bool cross_shown() {
    const GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    return ui && ui->crossMark && ui->crossMark->active_in_hierarchy();
}

// Level 27: the snail's reset clock.
class level_27 : public level_fixture {
protected:
    void SetUp() override { open(27); }
    TimeController& clock() { return component<TimeController>("Snail"); }
};

TEST_F(level_27, the_clock_locks_the_race_then_puts_the_snail_and_the_finish_back_and_never_fails) {
    put("Finish", {1.0f, -1.6f});  // moved, but not in the snail's reach
    run(3.1);
    EXPECT_TRUE(clock().isGameOver);
    EXPECT_FALSE(component<Move>("Snail").enabled());
    EXPECT_FALSE(component<DragInput>("Finish").enabled());
    EXPECT_TRUE(cross_shown());
    const float locked_x = at("Snail").transform().position().x;
    run(1.0);
    EXPECT_FLOAT_EQ(at("Snail").transform().position().x, locked_x) << "the snail waits during the lock";

    run(0.5);  // the lock ended a moment ago
    EXPECT_FALSE(clock().isGameOver);
    EXPECT_NEAR(clock().currentTime, 3.0f, 0.15f) << "the clock starts again at 3";
    EXPECT_NEAR(at("Snail").transform().position().x, -4.2f, 0.15f);
    EXPECT_NEAR(at("Finish").transform().position().x, 3.8f, 0.01f);
    EXPECT_FALSE(cross_shown());
    EXPECT_EQ(verdict(), outcome::playing);
    run(8);
    EXPECT_EQ(verdict(), outcome::playing) << "resets, again and again, but no failure";
}

TEST_F(level_27, the_first_goal_decides_and_later_goals_are_ignored) {
    struct row {
        const char* first;
        const char* second;
        outcome expected;
    };
    const row rows[] = {{"Finish", "RedFlag", outcome::right}, {"RedFlag", "Finish", outcome::wrong}};
    for (const row& r : rows) {
        SetUp();
        const engine::vec3 snail = at("Snail").transform().position();
        put(r.first, {snail.x + 0.5f, snail.y});
        put(r.second, {snail.x + 0.5f, snail.y});
        EXPECT_EQ(verdict(), r.expected) << r.first << " first";
        EXPECT_TRUE(component<Move>("Snail").isGameOver);
        if (r.expected == outcome::right) {
            EXPECT_FALSE(shown("Clock")) << "a win hides the clock";
            EXPECT_TRUE(clock().isGameOver);
        }
    }
}

// Level 43: the parking clock starts at 6, then 5 after each reset.
TEST_F(level_fixture, level_43_after_the_first_timeout_the_clock_restarts_at_five_with_the_cars_back) {
    open(43);
    Level_43& l = component<Level_43>("Kids");
    put("CarA", {-3.5f, -1.0f});
    EXPECT_EQ(l.counter, 1);
    run(6.1);
    EXPECT_TRUE(l.isGameOver);
    EXPECT_FALSE(component<DragInput>("CarB").enabled()) << "the cars are locked during the reset";
    run(1.45);  // the 1.5 s lock ended a moment ago
    EXPECT_FALSE(l.isGameOver);
    EXPECT_NEAR(l.currentTime, 5.0f, 0.15f) << "5 s after a reset, not the first run's 6";
    EXPECT_NEAR(at("CarA").transform().position().y, 1.0f, 0.01f);
    EXPECT_EQ(l.counter, 0) << "the car that left its spot no longer counts";
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_fixture, level_43_the_van_on_a_car_spot_stalls_and_at_the_kids_it_waits_for_both_cars) {
    open(43);
    put("Correct Van", {3.5f, -1.0f});
    EXPECT_FALSE(component<DragInput>("Correct Van").enabled());
    run(1.05);
    EXPECT_TRUE(component<DragInput>("Correct Van").enabled()) << "the stall lasts one second";

    put("Correct Van", {0, 2.6f});
    EXPECT_TRUE(component<Level_43>("Kids").correctVanPos);
    put("CarA", {-3.5f, -1.0f});
    EXPECT_EQ(verdict(), outcome::playing);
    put("CarB", {3.5f, -1.0f});
    EXPECT_FALSE(GP_UI_Manager::Instance->EventSystem->active_self())
        << "the kids board without interruption";
    run(1.1);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 83: the horse stands still until it has the carrot.
TEST_F(level_fixture, level_83_the_horse_sets_off_only_with_its_pick_up) {
    open(83);
    run(1);
    EXPECT_NEAR(at("Horse").transform().position().x, 3.0f, 0.001f);
    put("Carrot", {3.0f, -1.3f});
    EXPECT_FALSE(shown("Carrot"));
    EXPECT_FLOAT_EQ(component<Move>("Horse").speed, 2);
    run(0.5);
    EXPECT_LT(at("Horse").transform().position().x, 2.5f);
    run(3);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("Barn/Open"));
}

// Level 74: the car has to be parked before touching "Correct" sets the bike off.
TEST_F(level_fixture, level_74_the_bike_goes_only_once_the_car_is_parked) {
    open(74);
    Level_74& car = component<Level_74>("Car/Body");
    put("Car", {3.6f, 1.6f});  // at the back wall, but below the garage's zone
    EXPECT_FALSE(car.bikeMoving);
    EXPECT_FALSE(component<DragInput>("Car").enabled()) << "an unparked touch stalls the drag";
    run(0.55);
    EXPECT_TRUE(component<DragInput>("Car").enabled());
    car.CheckAnswer();
    EXPECT_EQ(verdict(), outcome::playing) << "no arrival without a riding bike";

    put("Car", {1.0f, 2.3f});
    EXPECT_TRUE(car.carInplace);
    EXPECT_FALSE(component<DragInput>("Car").returnstartPos);
    EXPECT_EQ(component<DragInput>("Car").dragDriection, DragDriection::Right);
    put("Car", {3.4f, 2.3f});
    EXPECT_TRUE(car.bikeMoving);
    EXPECT_TRUE(component<Move>("Bike").enabled());
    run(4);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_FALSE(component<Move>("Bike").enabled());
}

// Level 155: the cage drops when the clock runs out; where it lands decides.
TEST_F(level_fixture, level_155_the_cage_drops_at_three_seconds_and_lands_on_the_floor) {
    open(155);
    put("Kitten", {3.6f, -1.5f});
    run(2.8);
    EXPECT_FLOAT_EQ(component<engine::rigid_body>("Cage").gravity_scale, 0);
    run(0.3);
    EXPECT_FLOAT_EQ(component<engine::rigid_body>("Cage").gravity_scale, 1);
    EXPECT_TRUE(component<Level_155>().isGameOver);
    run(2);
    EXPECT_EQ(verdict(), outcome::right);
}

}  // namespace
}  // namespace levels_test
