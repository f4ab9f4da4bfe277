// Delays, loops, pause, restart and timing of tweens, driven by real frames.
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace tween_test {
namespace {

using engine::ease;
using engine::loop_type;

class TweenTimeline : public fixture {};

TEST_F(TweenTimeline, DelayThenRestartLoopsStartFromTheValueAtTheEndOfTheDelay) {
    auto* o = make("o");
    tf(o).local_position = {2, 5, 0};
    int completed = 0;
    engine::tween_handle h =
        &tm().local_move_x(tf(o), 10, 1).ease(ease::Linear).delay(0.5f).loops(2).on_complete([&] {
            ++completed;
        });

    rt().step(0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 2);  // waiting
    tf(o).local_position.x = 4;                  // moved by someone else during the delay
    const float expected[] = {4, 5.5f, 7, 8.5f, 4, 5.5f, 7, 8.5f, 10};  // from 0.5 s, every 0.25 s
    for (float x : expected) {
        rt().step(0.25);
        EXPECT_FLOAT_EQ(tf(o).local_position.x, x) << "at " << rt().time().time;
        EXPECT_FLOAT_EQ(tf(o).local_position.y, 5);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h);  // dropped once finished
    run(1, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 10);
    EXPECT_EQ(completed, 1);
}

struct loop_case {
    const char* name;
    loop_type type;
    ease e;
    std::vector<float> every_quarter;  // x after each 0.25 s frame
};

TEST_F(TweenTimeline, LoopsVisitTheirTurningPoints) {
    const loop_case cases[] = {
        {"yoyo linear",
         loop_type::yoyo,
         ease::Linear,
         {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}},
        // Going back retraces the same curve: OutQuad at 0.25, 0.5, 0.75 is 0.4375, 0.75, 0.9375.
        {"yoyo eased",
         loop_type::yoyo,
         ease::OutQuad,
         {0.4375f, 0.75f, 0.9375f, 1, 0.9375f, 0.75f, 0.4375f, 0, 0.4375f, 0.75f, 0.9375f, 1, 0.9375f, 0.75f,
          0.4375f, 0}},
        // A restart loop shows the start again as soon as a loop is over; only the last one ends at 1.
        {"restart",
         loop_type::restart,
         ease::Linear,
         {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = make(c.name);
        int completed = 0;
        tm().local_move_x(tf(o), 1, 1).ease(c.e).loops(4, c.type).on_complete([&] { ++completed; });
        for (std::size_t i = 0; i < c.every_quarter.size(); ++i) {
            rt().step(0.25);
            EXPECT_NEAR(tf(o).local_position.x, c.every_quarter[i], 1e-6f) << "frame " << i;
            EXPECT_EQ(completed, i + 1 == c.every_quarter.size() ? 1 : 0) << "frame " << i;
        }
    }
}

TEST_F(TweenTimeline, ManyTinyLoopsEndOnTimeWithoutSteppingEachLoop) {
    // A template can ask for a billion loops of a nanosecond: one frame crosses them all. Before, each
    // loop was stepped one by one and the frame never ended.
    auto* yoyo = make("yoyo");
    auto* restart = make("restart");
    int completed = 0;
    tm().local_move_x(tf(yoyo), 1, 1e-9f).loops(1000000000, loop_type::yoyo).on_complete([&] {
        ++completed;
    });
    tm().local_move_x(tf(restart), 1, 1e-9f).loops(999999999, loop_type::restart).on_complete([&] {
        ++completed;
    });
    rt().step(0.5);
    EXPECT_EQ(completed, 0);
    rt().step(0.6);
    EXPECT_EQ(completed, 2);
    EXPECT_NEAR(tf(yoyo).local_position.x, 0, 1e-6f);     // an even number of swings ends at the start
    EXPECT_NEAR(tf(restart).local_position.x, 1, 1e-6f);  // the last loop ends at the end
}

TEST_F(TweenTimeline, EndlessYoyoKeepsSwingingAndCompletingItFinishesTheCurrentLoop) {
    auto* o = make("pulse");
    int completed = 0;
    engine::tween_handle h =
        &tm().scale(tf(o), 1.1f, 0.5f).ease(ease::Linear).loops(-1, loop_type::yoyo).on_complete([&] {
            ++completed;
        });
    run(10, 0.25);  // twenty swings: back at the start
    EXPECT_FLOAT_EQ(tf(o).local_scale.x, 1);
    rt().step(0.25);
    EXPECT_NEAR(tf(o).local_scale.x, 1.05f, 1e-6f);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->is_playing());
    EXPECT_EQ(h->completed_loops(), 20);

    h->kill(true);
    EXPECT_FLOAT_EQ(tf(o).local_scale.x, 1.1f);
    EXPECT_EQ(completed, 1);  // at once, not at the next frame
    EXPECT_FALSE(h);
    run(1, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_scale.x, 1.1f);
}

TEST_F(TweenTimeline, UnscaledTweensIgnoreTheTimeScale) {
    auto* a = make("scaled");
    auto* b = make("unscaled");
    tm().local_move_x(tf(a), 1, 1).ease(ease::Linear);
    tm().local_move_x(tf(b), 1, 1).ease(ease::Linear).unscaled();
    rt().time_mut().time_scale = 0;
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(a).local_position.x, 0);
    EXPECT_FLOAT_EQ(tf(b).local_position.x, 0.5f);
    rt().time_mut().time_scale = 1;
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(a).local_position.x, 0.5f);
    EXPECT_FLOAT_EQ(tf(b).local_position.x, 1);
}

TEST_F(TweenTimeline, PausePlayRestartAndKeepingAFinishedTween) {
    auto* o = make("o");
    tf(o).local_position.x = 2;
    int completed = 0;
    engine::tween_handle h =
        &tm().local_move_x(tf(o), 10, 1).ease(ease::Linear).auto_kill(false).on_complete([&] {
            ++completed;
        });
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 6);
    h->pause();
    EXPECT_FALSE(h->is_playing());
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 6);
    h->play();
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 10);
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(h);  // kept
    EXPECT_TRUE(h->is_active());
    EXPECT_TRUE(h->is_complete());
    EXPECT_FALSE(h->is_playing());

    h->restart();  // back at the start values read when it first started
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 2);
    EXPECT_FALSE(h->is_complete());
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 6);
    run(0.5, 0.25);
    EXPECT_EQ(completed, 2);

    h->kill();
    EXPECT_FALSE(h);
    EXPECT_EQ(tm().active_count(), 0u);
}

TEST_F(TweenTimeline, RestartAllRewindsEveryTween) {
    auto* a = make("a");
    auto* b = make("b");
    tm().local_move_x(tf(a), 1, 1).ease(ease::Linear);
    tm().rotate(tf(b), 90, 2).ease(ease::Linear).delay(0.5f);
    run(1, 0.25);
    EXPECT_FLOAT_EQ(tf(a).local_position.x, 1);  // finished and dropped: not restarted
    EXPECT_FLOAT_EQ(tf(b).local_rotation, 22.5f);
    tm().restart_all();
    EXPECT_FLOAT_EQ(tf(b).local_rotation, 0);
    run(0.75, 0.25);  // the delay runs again
    EXPECT_FLOAT_EQ(tf(b).local_rotation, 11.25f);
}

// Creates a tween from its update at the first frame, as game code does.
struct starter : engine::component {
    engine::tween_handle made;
    void update() override {
        if (!made)
            made = &engine::tween_manager::of(rt())->local_move_x(transform(), 1, 0.5f).ease(ease::Linear);
    }
};

TEST_F(TweenTimeline, ATweenMadeDuringAFrameRunsItsFullDurationFromThen) {
    auto* o = make("o");
    auto* s = o->add_component<starter>();
    rt().step(0.25);  // made at game time 0.25
    ASSERT_TRUE(s->made);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 0);
    rt().step(0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 0.5f);
    rt().step(0.25);  // game time 0.75 = 0.25 + 0.5
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 1);
    EXPECT_FALSE(s->made);
}

}  // namespace
}  // namespace tween_test
