// TweenAnimation: a tween set up on an object, played, restarted and reporting its end.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "src/levels/common/TweenAnimation.h"
#include "tests/game/core/game_fixture.h"

namespace {

// Steps a runtime by hand in frames of 0.1 s and checks a tween against positions worked out from
// the frame count: 2 units over one second, linear, is 0.2 units a frame. SetUp prepares the tween
// and lets one frame pass before the test body acts. The tests then call Play, Pause or Restart,
// step on, and compare x() and the number of ends reported. Waits for an end are a frame or more
// longer than the duration, so rounding in the summed steps cannot decide the result.
class tween_animation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::runtime_config cfg;
        cfg.data_folder = data.path();
        cfg.quiet_log = true;
        rt = std::make_unique<engine::runtime>(cfg);
        engine::tween_manager::install(*rt);
        object = rt->create_object("Mover");
        anim = object->add_component<TweenAnimation>();
        anim->kind = TweenKind::MoveBy;
        anim->to = {2, 0, 0};
        anim->duration = 1;
        anim->ease = engine::ease::Linear;
        anim->onComplete.add_listener(nullptr, [this] { ++completed; });
        step(1);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) rt->step(0.1);
    }
    float x() const { return object->transform().position().x; }

    // Declared before rt and so destroyed after it: the runtime's data folder outlives the
    // runtime.
    mindbend::testing::temp_folder data;
    std::unique_ptr<engine::runtime> rt;
    engine::object* object = nullptr;
    TweenAnimation* anim = nullptr;
    int completed = 0;
};

TEST_F(tween_animation, play_runs_once_to_the_end_and_reports_it) {
    EXPECT_FLOAT_EQ(x(), 0) << "nothing moves before Play";
    anim->Play();
    step(6);
    EXPECT_NEAR(x(), 1.2f, 1e-3);
    EXPECT_TRUE(anim->is_playing());
    anim->Play();  // already playing: goes on, does not start over
    // Eleven frames in all, 1.1 s, pass the end. Had the second Play started over, these five
    // would reach half the duration and completed would still be 0.
    step(5);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(anim->is_playing());
    step(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(tween_animation, pause_holds_it_and_play_goes_on_with_the_time_left) {
    anim->Play();
    step(4);
    anim->Pause();
    // Ten frames are a whole duration, so a tween that ran on while paused would have ended here.
    step(10);
    EXPECT_NEAR(x(), 0.8f, 1e-3) << "held while paused";
    EXPECT_FALSE(anim->is_playing());
    EXPECT_EQ(completed, 0);
    anim->Play();
    step(6);
    EXPECT_FLOAT_EQ(x(), 2) << "the six tenths it had left, at the same pace";
    EXPECT_EQ(completed, 1);
    anim->Pause();  // after the end: nothing to hold
    anim->Play();
    step(11);
    EXPECT_EQ(completed, 2) << "played again from where it stands";
}

TEST_F(tween_animation, restart_goes_back_to_where_it_first_started_and_plays_again) {
    anim->Play();
    step(11);
    ASSERT_EQ(completed, 1);
    anim->Restart();
    step(1);
    // One frame after a rewind x should be about 0.2, while a move on from the end would give
    // about 2.2; 0.5 tells the two apart.
    EXPECT_LT(x(), 0.5f) << "rewound to the first start, not moved on from the end";
    step(10);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_EQ(completed, 2);
}

TEST_F(tween_animation, restart_of_a_tween_never_played_just_plays_it) {
    anim->Restart();
    step(11);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(tween_animation, play_on_start_plays_on_the_first_frame) {
    engine::object* other = rt->create_object("Auto");
    auto* a = other->add_component<TweenAnimation>();
    a->kind = TweenKind::Scale;
    a->to = {2, 2, 1};
    a->duration = 0.5f;
    a->playOnStart = true;
    step(7);
    EXPECT_FLOAT_EQ(other->transform().local_scale.x, 2);
}

TEST_F(tween_animation, fade_drives_the_picture_opacity) {
    engine::object* other = rt->create_object("Ghost");
    auto* sprite = other->add_component<engine::sprite_renderer>();
    auto* a = other->add_component<TweenAnimation>();
    a->kind = TweenKind::Fade;
    a->alpha = 0;
    a->duration = 0.5f;
    step(1);
    a->Play();
    step(7);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

}  // namespace
