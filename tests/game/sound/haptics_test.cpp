// Vibration on a screen without a motor (the request kept and logged, the view shaken and settled back
// exactly) and the tap particles.
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "src/core/sound/Click_Particle.h"
#include "src/core/sound/Vibration.h"
#include "tests/game/sound/sound_fixture.h"

namespace {

using sound_test::sound_fixture;

// Checks that a vibration request is kept by the platform and shakes the main camera, which must
// come back exactly to where it rested, and that a touch moves a particle burst to the touched
// world point. Each test calls start first, because it creates the platform and input systems the
// accessors dereference. The vibration tests then run frames of 0.02 s and compare the camera with
// one fixed point, while the touch tests feed an event and read its effect after the next step.
void expect_at(const engine::vec3& p, engine::vec3 expected) {
    EXPECT_NEAR(p.x, expected.x, 1e-4);
    EXPECT_NEAR(p.y, expected.y, 1e-4);
    EXPECT_EQ(p.z, expected.z);
}

class VibrationTest : public sound_fixture {
protected:
    // The view rests away from the origin, so a shake that settled at zero would be noticed.
    // shook_within and the tests compare with the same three numbers, so they must change
    // together.
    engine::camera* view() {
        engine::camera* cam = add_main_camera();
        cam->transform().set_position({1, 2, -10});
        return cam;
    }
    // Runs frames until the view rests (or `seconds` pass) and says whether it moved on the way.
    bool shook_within(engine::camera* cam, double seconds) {
        bool moved = false;
        // The position is sampled after each frame, so 0.2 s means about ten looks. The comparison
        // is exact and the smallest offset counts as movement.
        for (double t = 0; t < seconds; t += 0.02) {
            step(1, 0.02);
            if (cam->transform().position() != engine::vec3{1, 2, -10}) moved = true;
        }
        return moved;
    }
};

TEST_F(VibrationTest, ABuzzIsRecordedLoggedAndShakesTheViewBackToRest) {
    start();
    engine::camera* cam = view();
    step();
    Vibration::Vibrate(rt(), 300);
    ASSERT_TRUE(platform().last_vibration());
    EXPECT_EQ(platform().last_vibration()->buzz_ms(), 300);
    EXPECT_TRUE(logged("vibrate 300 ms"));
    EXPECT_TRUE(shook_within(cam, 0.2));
    // Thirty frames add 0.6 s to the 0.2 s already run, well past the 300 ms buzz, and the exact
    // comparison below allows no leftover offset.
    step(30, 0.02);
    EXPECT_EQ(cam->transform().position(), (engine::vec3{1, 2, -10}));
}

TEST_F(VibrationTest, EveryFormOfTheCallBuzzes) {
    start();
    engine::camera* cam = view();
    step();

    Vibration::Vibrate(rt());
    EXPECT_EQ(platform().last_vibration()->buzz_ms(), Vibration::default_milliseconds);
    step(40, 0.02);

    Vibration::Vibrate(rt(), {0, 100, 50, 200}, -1);
    ASSERT_TRUE(platform().last_vibration());
    EXPECT_EQ(platform().last_vibration()->pattern, (std::vector<long>{0, 100, 50, 200}));
    EXPECT_EQ(platform().last_vibration()->repeat, -1);
    EXPECT_TRUE(shook_within(cam, 0.1));
    EXPECT_TRUE(Vibration::HasVibrator(rt()));
}

TEST_F(VibrationTest, CancelStopsTheBuzzAndSettlesTheViewAtOnce) {
    start();
    engine::camera* cam = view();
    step();
    Vibration::Vibrate(rt(), 2000);
    // Five frames are 0.1 s of a 2000 ms buzz, so the cancel lands in mid-shake. No frame runs
    // before the position is read, so Cancel itself must put the view back.
    step(5, 0.02);
    Vibration::Cancel(rt());
    EXPECT_FALSE(platform().last_vibration());
    EXPECT_EQ(cam->transform().position(), (engine::vec3{1, 2, -10}));
    EXPECT_FALSE(shook_within(cam, 0.3));
}

TEST_F(VibrationTest, BuzzesInQuickSuccessionLeaveTheViewWhereItRested) {
    start();
    engine::camera* cam = view();
    step();
    for (int i = 0; i < 6; ++i) {
        Vibration::Vibrate(rt(), 400);
        // The next request comes 0.06 s later, well inside the 400 ms of this one. A shake that
        // took the displaced position for its resting place would leave the view shifted after the
        // last one.
        step(3, 0.02);
    }
    step(40, 0.02);
    EXPECT_EQ(cam->transform().position(), (engine::vec3{1, 2, -10}));
}

TEST_F(VibrationTest, WithoutACameraTheRequestStillGoesThrough) {
    start();
    Vibration::Vibrate(rt(), 120);
    EXPECT_EQ(platform().last_vibration()->buzz_ms(), 120);
    step(2);
}

class ClickParticleTest : public sound_fixture {};

TEST_F(ClickParticleTest, ATouchReplaysTheBurstAtItsWorldPoint) {
    start();
    // With an orthographic size of 9.6 the view is 19.2 units high over 1920 pixels, so 100 pixels
    // make one unit around the centre (540, 960).
    set_screen(1080, 1920);
    add_main_camera(9.6f);
    engine::object* o = build("Prefabs/Click_Particle");
    ASSERT_NE(o, nullptr);
    auto* clicks = o->get_component<Click_Particle>();
    ASSERT_EQ(Click_Particle::Instance.get(), clicks);
    engine::particle_system* burst = clicks->clickParticles.get();
    ASSERT_NE(burst, nullptr);
    step();
    EXPECT_FALSE(burst->is_alive());

    // 100 pixels right of and 200 above the centre: (1, 2) in the world.
    input().feed_touch_down(0, {640, 760});
    step(1, 0.02);
    EXPECT_NEAR(clicks->pos.x, 1.0f, 1e-4);
    EXPECT_NEAR(clicks->pos.y, 2.0f, 1e-4);
    expect_at(burst->transform().position(), {1, 2, 0});
    EXPECT_TRUE(burst->is_playing());
    step(1, 0.02);
    EXPECT_GT(burst->particle_count(), 0);

    // Holding and lifting the finger plays nothing new; the next touch replays from the start.
    input().feed_touch_up(0, {640, 760});
    step(3, 0.02);
    expect_at(burst->transform().position(), {1, 2, 0});
    input().feed_touch_down(0, {540, 960});
    step(1, 0.02);
    expect_at(burst->transform().position(), {0, 0, 0});
    // A burst restarted on this frame has run for one step of 0.02 s at most; one left running
    // since the first touch would be at about 0.1 s.
    EXPECT_LT(burst->cycle_time(), 0.05f);
}

TEST_F(ClickParticleTest, ASecondOneRemovesItself) {
    start();
    add_main_camera();
    engine::object* first = build("Prefabs/Click_Particle");
    engine::object* second = build("Prefabs/Click_Particle");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Read before any frame has run: the duplicate is already marked while it is being built. The
    // roots are counted after a step, when it must be gone.
    EXPECT_TRUE(second->is_destroying());
    EXPECT_EQ(Click_Particle::Instance.get(), first->get_component<Click_Particle>());
    input().feed_touch_down(0, {540, 960});
    step();
    EXPECT_EQ(rt().roots().size(), 2u);  // the camera and the first
}

}  // namespace
