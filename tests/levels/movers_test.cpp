// The moving-object scripts on their real level templates: the car's headings at junctions and its two
// goals, the sharks' one-fish rule, the cannon ball's flight and the signs it turns, and the mirrors'
// 20-degree steps up to the light trail.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/shape_colliders.h"
#include "engine/ui/ui_text.h"
#include "src/levels/movers/CarMovement.h"
#include "src/levels/movers/ChangeAngle.h"
#include "src/levels/movers/DirectionSelector.h"
#include "src/levels/movers/FishMovement.h"
#include "src/levels/movers/Level_63.h"
#include "src/levels/movers/MoveOnPoints.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

// A heading with the car turned its matching way moves it straight along that world axis.
TEST(car_heading, each_direction_with_its_turn_drives_along_one_world_axis) {
    struct row {
        Direction d;
        float rotation;
        engine::vec2 world;
    };
    // Rotation is in degrees, counterclockwise from the right: 90 faces up and 270 down. The check
    // has a tolerance because a float sine or cosine of a quarter turn need not come out as an
    // exact 0.
    for (const row r : {row{Direction::up, 90, {0, 1}},
                        {Direction::down, 270, {0, -1}},
                        {Direction::left, 180, {-1, 0}},
                        {Direction::right, 0, {1, 0}}}) {
        const engine::vec2 v = CarMovement::drive_step(r.d, r.rotation);
        EXPECT_NEAR(v.x, r.world.x, 1e-5f) << static_cast<int>(r.d);
        EXPECT_NEAR(v.y, r.world.y, 1e-5f) << static_cast<int>(r.d);
    }
}

class car_level : public level_fixture {
protected:
    void SetUp() override { open(96); }
    CarMovement& car() { return component<CarMovement>("Car"); }
    DirectionSelector& junction(const std::string& name) { return component<DirectionSelector>(name); }
    engine::vec2 car_at() { return at("Car").transform().position().xy(); }
};

TEST_F(car_level, a_junction_takes_left_before_right_before_down_and_ignores_up) {
    struct row {
        bool left, right, up, down;
        Direction heading;
        float rotation;
    };
    // Left, right and down are all open in the first row and left wins; without left, right beats
    // down. With up alone the car keeps the heading it came with.
    for (const row r : {row{true, true, false, true, Direction::left, 180},
                        {false, true, false, true, Direction::right, 0},
                        {false, false, false, true, Direction::down, 270},
                        {false, false, true, false, Direction::left, 180}}) {
        // The rows share one car and one junction, so each sets all four flags and the heading
        // anew; the last row passes by finding left and 180 unchanged.
        DirectionSelector& j = junction("JunctionA");
        j.ChangeLeftBool(r.left);
        j.ChangeRightBool(r.right);
        j.ChangeUpBool(r.up);
        j.ChangeDownBool(r.down);
        car().carDirection = Direction::left;
        at("Car").transform().local_rotation = 180;
        car().TakeJunction(j);
        EXPECT_EQ(car().carDirection, r.heading);
        EXPECT_FLOAT_EQ(at("Car").transform().local_rotation, r.rotation);
    }
}

TEST_F(car_level, go_blocks_input_and_the_roadworks_stop_the_car_and_fail) {
    run(0.5);
    EXPECT_NEAR(car_at().y, 4.3f, 1e-4f) << "the car waits for GO";
    car().StartCar();
    EXPECT_FALSE(rt().find("EventSystem")->active_self());
    run(3);  // no arrow at the first junction: straight on into the roadworks
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_FALSE(car().allowMovement);
    // Taken after the verdict: half a second later the car must be at the same height, and it must
    // have stopped above -1.8.
    const engine::vec2 stopped = car_at();
    run(0.5);
    EXPECT_NEAR(car_at().y, stopped.y, 1e-4f) << "the car stands still after the verdict";
    EXPECT_GT(stopped.y, -1.8f);
}

TEST_F(car_level, left_then_down_reaches_the_flag) {
    // The arrows are set before GO, because StartCar switches the EventSystem off and a player
    // could no longer tap them.
    junction("JunctionA").ChangeLeftBool(true);
    junction("JunctionB").ChangeDownBool(true);
    car().StartCar();
    run(7);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_NEAR(car_at().x, -3.6f, 0.35f);
}

// Level 128: each shark must eat once; a second meal fails.
class shark_level : public level_fixture {
protected:
    void SetUp() override { open(128); }
    FishMovement& shark(const std::string& name) { return component<FishMovement>(name); }
    // Waits before the meal and not after it, so a check right after feed() still finds the fish
    // hidden. The shark's position is read after the wait, because sharks swim on meanwhile.
    void feed(const std::string& name) {
        run(0.6);  // the fish is back
        put("Fish", at(name).transform().position().xy());
    }
};

TEST_F(shark_level, feeding_the_same_shark_twice_fails_and_stops_every_shark) {
    feed("SharkLow");
    EXPECT_EQ(shark("SharkLow").fishAte, 1);
    EXPECT_FALSE(shown("Fish"));
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.6);
    EXPECT_TRUE(shown("Fish"));
    EXPECT_NEAR(at("Fish").transform().position().y, at("FishHome").transform().position().y, 1e-4f);
    feed("SharkLow");
    EXPECT_EQ(verdict(), outcome::wrong);
    // The mistake of one shark ends the game for both: SharkTop has eaten nothing and yet must
    // stand still.
    EXPECT_TRUE(shark("SharkLow").isGameOver && shark("SharkTop").isGameOver);
    const float x = at("SharkTop").transform().position().x;
    run(0.5);
    EXPECT_FLOAT_EQ(at("SharkTop").transform().position().x, x);
}

TEST_F(shark_level, one_meal_each_wins) {
    feed("SharkLow");
    EXPECT_EQ(verdict(), outcome::playing);
    feed("SharkTop");
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shark("SharkTop").isComplete);
}

TEST_F(shark_level, a_wall_turns_a_shark_and_flips_its_picture) {
    FishMovement& top = shark("SharkTop");  // starts swimming left
    EXPECT_TRUE(top.directionLeft);
    run(3.6);  // reaches the left wall
    EXPECT_FALSE(top.directionLeft);
    // flip_x is set while the shark swims right; the growing x below shows that it really turned
    // and not just its picture.
    EXPECT_TRUE(at("SharkTop").get_component<engine::sprite_renderer>()->flip_x);
    const float x = at("SharkTop").transform().position().x;
    run(0.5);
    EXPECT_GT(at("SharkTop").transform().position().x, x);
}

// Level 63: one ball at a time; only the ball turns a sign, and a sign reacts once.
class cannon_level : public level_fixture {
protected:
    void SetUp() override { open(63); }
    Level_63& level() { return component<Level_63>(); }
    std::string sign_text(const std::string& sign) {
        return at(sign + "/Canvas/Text").get_component<engine::ui_text>()->text;
    }
    void aim(engine::vec2 p) { put("Aim", p); }
};

TEST_F(cannon_level, a_second_shot_while_the_ball_flies_is_ignored_and_the_ball_comes_back) {
    const engine::vec3 start = at("Cannon/Barrel/ball").transform().local_position;
    aim({3.5f, 3.5f});  // far away: the ball never gets there
    level().ShootCannonBall();
    run(0.3);
    // Searched by name from the runtime, because the ball leaves the barrel while it flies and
    // at() would throw for its old path.
    const engine::vec2 flying = rt().find("ball")->transform().position().xy();
    // This aim points left, so if the second shot counted, x would fall instead of growing.
    aim({-3.5f, 3.5f});
    level().ShootCannonBall();
    run(0.3);
    const engine::vec2 later = rt().find("ball")->transform().position().xy();
    EXPECT_GT(later.x, flying.x) << "the ball keeps its first aim";
    // With the two frames spent in aim(), 0.3 + 0.04 + 0.3 + 0.5 = 1.14 s have passed since the
    // first shot, just over the second the ball stays out.
    run(0.5);
    ASSERT_TRUE(at("Cannon/Barrel").find("ball")) << "back in the cannon after a second";
    EXPECT_FALSE(level().isBallMoving);
    EXPECT_NEAR(at("Cannon/Barrel/ball").transform().local_position.y, start.y, 1e-4f);
}

TEST_F(cannon_level, a_sign_hit_by_anything_else_stops_reacting_unchanged) {
    const std::string minus = sign_text("MinusA");
    // The probe's two frames are enough for the contact: the sign switches its collider off, so
    // the ball shot at it later has nothing to hit.
    probe("Untagged", at("MinusA").transform().position().xy());
    EXPECT_FALSE(component<engine::box_collider>("MinusA").enabled());
    EXPECT_EQ(sign_text("MinusA"), minus);
    aim(at("MinusA").transform().position().xy());
    level().ShootCannonBall();
    run(1.1);
    EXPECT_EQ(sign_text("MinusA"), minus) << "the closed sign ignores the ball";
    EXPECT_EQ(level().counter, 0);
}

TEST_F(cannon_level, two_signs_turned_win_and_the_cannon_goes_two_seconds_later) {
    for (const char* sign : {"MinusA", "MinusB"}) {
        aim(at(sign).transform().position().xy());
        level().ShootCannonBall();
        // Over a second, so the ball is back before the next shot; a shot fired while it flies
        // would be ignored.
        run(1.1);
        EXPECT_EQ(sign_text(sign), Level_63::plus_text);
    }
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(level().isGamerOver);
    // About 0.4 + 1.2 = 1.6 s after the last sign turned the cannon must still stand, and 0.6 s
    // later, at 2.2 s, it must be gone.
    run(1.2);  // the last sign turned about 0.4 s ago
    EXPECT_TRUE(rt().find(root().name + "/Cannon"));
    run(0.6);
    // Looked up through the runtime, since at() would throw for the missing object that this check
    // wants.
    EXPECT_FALSE(rt().find(root().name + "/Cannon"));
}

// The mirrors: 20-degree steps, their wrap-arounds, and the light once all three lean alike.
TEST(mirror_angle, rotations_are_read_in_0_to_360_and_rounded_halves_to_even) {
    struct row {
        float degrees;
        int rounded;
    };
    // -20 wraps to 340 and 380 to 20. Halves go to the even neighbour: 20.5 gives 20, where
    // rounding halves up would give 21, and 21.5 gives 22.
    for (const row r : {row{20, 20}, {19.6f, 20}, {-20, 340}, {380, 20}, {20.5f, 20}, {21.5f, 22}})
        EXPECT_EQ(ChangeAngle::rounded_angle(r.degrees), r.rounded) << r.degrees;
}

class mirror_level : public level_fixture {
protected:
    void SetUp() override { open(121); }
    ChangeAngle& level() { return component<ChangeAngle>(); }
    int angle(int i) {
        return ChangeAngle::rounded_angle(at("Mirror" + std::to_string(i)).transform().local_rotation);
    }
};

TEST_F(mirror_level, each_tap_turns_a_mirror_one_step_and_wraps_around) {
    struct row {
        int mirror;
        float from;
        std::vector<int> steps;
    };
    // Mirrors 1 and 3 step up by 20 and go from 60 back to 0; mirror 2 steps down and goes from
    // 160 back to 220. Mirror 3 is left at 40, so mirror 2 passing 200 does not complete the
    // winning 20, 200, 20.
    const row rows[] = {
        {1, 0, {20, 40, 60, 0, 20}}, {3, 40, {60, 0, 20, 40}}, {2, 160, {220, 200, 180, 160, 220}}};
    for (const row& r : rows) {
        at("Mirror" + std::to_string(r.mirror)).transform().local_rotation = r.from;
        for (int expected : r.steps) {
            level().AngleChange(r.mirror);
            EXPECT_EQ(angle(r.mirror), expected) << "mirror " << r.mirror;
        }
    }
}

TEST_F(mirror_level, the_right_angles_light_the_torch_close_the_mirrors_and_win_four_seconds_later) {
    // Each mirror starts one tap short of its goal: 0 to 20, 220 to 200 and 0 to 20. The torch
    // must stay off until the third tap.
    at("Mirror1").transform().local_rotation = 0;
    at("Mirror2").transform().local_rotation = 220;
    at("Mirror3").transform().local_rotation = 0;
    level().AngleChange(1);
    level().AngleChange(3);
    EXPECT_FALSE(shown("Torch/On"));
    level().AngleChange(2);  // 20, 200, 20
    EXPECT_TRUE(shown("Torch/On"));
    EXPECT_FALSE(shown("Torch/Off"));
    for (const char* m : {"Mirror1", "Mirror2", "Mirror3"})
        EXPECT_FALSE(component<engine::box_collider>(m).enabled()) << m << " still takes taps";
    frames(1);
    EXPECT_TRUE(component<MoveOnPoints>("Torch/On/Light").allowTrailMove);
    // 3.8 s plus the frame above is 3.82 s, short of four; another 0.3 s makes 4.12 s, past it.
    run(3.8);
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.3);
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(mirror_level, the_light_runs_through_the_mirrors_to_the_cup_and_stops_there) {
    MoveOnPoints& trail = component<MoveOnPoints>("Torch/On/Light");
    // Lights the torch and releases the trail by hand, so the path is tested without solving the
    // mirrors.
    at("Torch/On").set_active(true);
    trail.allowTrailMove = true;
    run(1.0);
    EXPECT_GE(trail.currentPoint, 1) << "the first mirror is passed";
    run(5);
    EXPECT_EQ(trail.currentPoint, 3);
    const engine::vec2 light = at("Torch/On/Light").transform().position().xy();
    const engine::vec2 cup = at("Tea").transform().position().xy();
    EXPECT_NEAR(light.x, cup.x, 1e-3f);
    EXPECT_NEAR(light.y, cup.y, 1e-3f);
}

}  // namespace
}  // namespace levels_test
