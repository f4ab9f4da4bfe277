// Sequences: placing tweens and callbacks on one timeline, looping it, killing it.
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace tween_test {
namespace {

using engine::ease;
using engine::loop_type;
using engine::vec3;

class TweenSequences : public fixture {};

// Each scale tween lasts 15 frames at 60 frames a second, so the first must land at frame 15 and
// the second at frame 30. The comparisons are exact on purpose: rounding in the summed frame times
// may neither leave a scale slightly off nor push completion to frame 31.
TEST_F(TweenSequences, PanelPopInLandsExactlyOnOneAtHalfASecond) {
    auto* panel = make("Panel");
    tf(panel).local_scale = {0, 0, 0};
    int completed_frame = -1;
    tm().sequence()
        .append(tm().scale(tf(panel), {1.25f, 1.15f, 1.15f}, 0.25f).ease(ease::OutSine))
        .append(tm().scale(tf(panel), 1.0f, 0.25f).ease(ease::OutBack))
        .on_complete([&] { completed_frame = static_cast<int>(rt().time().frame); });

    // Starts above any scale the panel reaches, so the first frame after the peak replaces it.
    // Frame 15 is not sampled, because it still belongs to the first tween.
    float smallest_after_peak = 10;
    for (int frame = 1; frame <= 30; ++frame) {
        rt().step(1.0 / 60.0);
        if (frame == 15) {
            EXPECT_EQ(tf(panel).local_scale, (vec3{1.25f, 1.15f, 1.15f}));
        }
        if (frame > 15) smallest_after_peak = std::min(smallest_after_peak, tf(panel).local_scale.x);
        if (frame < 30) {
            EXPECT_EQ(completed_frame, -1);
        }
    }
    EXPECT_EQ(tf(panel).local_scale, (vec3{1, 1, 1}));
    EXPECT_EQ(completed_frame, 30);
    EXPECT_LT(smallest_after_peak, 1.0f);  // OutBack swings past the target before settling

    // Closing: to 0 in 0.3 s, then the panel is hidden.
    tm().scale(tf(panel), 0.0f, 0.3f).ease(ease::InOutSine).on_complete([&] { panel->set_active(false); });
    // run() turns 0.29 s into 17 whole frames (0.283 s), one short of the end, so the panel is
    // still visible. The step below is frame 18, at 0.3 s, which must both reach zero and hide the
    // panel.
    run(0.29);
    EXPECT_TRUE(panel->active_self());
    EXPECT_GT(tf(panel).local_scale.x, 0);
    rt().step(1.0 / 60.0);
    EXPECT_EQ(tf(panel).local_scale, (vec3{0, 0, 0}));
    EXPECT_FALSE(panel->active_self());
}

TEST_F(TweenSequences, JoinIntervalAndCallbacksAtTheirPoints) {
    auto* a = make("a");
    auto* b = make("b");
    std::vector<std::string> events;
    // join starts b together with the tween appended before it, so b moves from 0 to 0.5 s and
    // adds no length. The interval covers 1 to 1.5 s, which puts the appended callback at 1.5 s.
    // insert_callback gives its own time and leaves the end where it is.
    auto& seq = tm().sequence()
                    .append(tm().local_move_x(tf(a), 1, 1).ease(ease::Linear))
                    .join(tm().local_move_y(tf(b), 2, 0.5f).ease(ease::Linear))
                    .append_interval(0.5f)
                    .append_callback([&] { events.push_back("end"); })
                    .insert_callback(0.25f, nullptr, [&] { events.push_back("quarter"); })
                    .on_complete([&] { events.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.duration(), 1.5f);

    rt().step(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"quarter"}));
    rt().step(0.25);
    EXPECT_FLOAT_EQ(tf(a).local_position.x, 0.5f);
    EXPECT_FLOAT_EQ(tf(b).local_position.y, 2);  // side by side with a
    run(0.75, 0.25);                             // 1.25 s: in the interval
    EXPECT_FLOAT_EQ(tf(a).local_position.x, 1);
    EXPECT_EQ(events.size(), 1u);
    // This frame reaches 1.5 s, where the appended callback and the end of the sequence coincide.
    // The callback has to run before on_complete.
    rt().step(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"quarter", "end", "complete"}));
}

// The frame that ends a restart loop already shows the start of the next one, so x is 0 and not 3
// at 1 s; only the last loop ends at 3. A yoyo turns at 3 and retraces both tweens backwards. Its
// way back to 0 does not run the callback there again, hence one start against two.
TEST_F(TweenSequences, LoopsReplayTheTimeline) {
    struct loop_case {
        const char* name;
        loop_type type;
        std::vector<float> every_quarter;
        int starts;  // times the callback at 0 ran
    };
    // 0 -> 1 in 0.5 s, then 1 -> 3 in 0.5 s, Linear, twice.
    const loop_case cases[] = {
        {"restart", loop_type::restart, {0.5f, 1, 2, 0, 0.5f, 1, 2, 3}, 2},
        {"yoyo", loop_type::yoyo, {0.5f, 1, 2, 3, 2, 1, 0.5f, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so x starts at 0 whatever the case before left behind.
        auto* o = make(c.name);
        int starts = 0, completed = 0;
        tm().sequence()
            .append(tm().local_move_x(tf(o), 1, 0.5f).ease(ease::Linear))
            .append(tm().local_move_x(tf(o), 3, 0.5f).ease(ease::Linear))
            .insert_callback(0, nullptr, [&] { ++starts; })
            .loops(2, c.type)
            .on_complete([&] { ++completed; });
        // Entry i is x at (i + 1) * 0.25 s; the eighth and last is at 2 s, the end of the second
        // loop.
        for (std::size_t i = 0; i < c.every_quarter.size(); ++i) {
            rt().step(0.25);
            EXPECT_NEAR(tf(o).local_position.x, c.every_quarter[i], 1e-6f) << "frame " << i;
        }
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenSequences, RestartRewindsToTheStartOfTheFirstTween) {
    auto* o = make("o");
    tf(o).local_position.x = -1;
    engine::tween_handle h = &tm().sequence()
                                  .append(tm().local_move_x(tf(o), 1, 0.5f).ease(ease::Linear))
                                  .append(tm().local_move_x(tf(o), 3, 0.5f).ease(ease::Linear));
    // Three quarters of a second is halfway through the second tween, between 1 and 3.
    run(0.75, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 2);
    // The rewind shows at once, without a frame in between. It has to go back through both tweens
    // to -1, not stop at 1, where the second one began.
    h->restart();
    EXPECT_FLOAT_EQ(tf(o).local_position.x, -1);
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 1);
}

// Each relative tween must take its base when its turn comes. If all six read 45 while the
// sequence was being built, the wheel would end at 22.5 instead of 45 - 6 * 22.5 = -90.
TEST_F(TweenSequences, RelativeStepsAddUp) {
    auto* wheel = make("wheel");
    tf(wheel).local_rotation = 45;
    auto& seq = tm().sequence();
    for (int i = 0; i < 6; ++i) seq.append(tm().rotate_by(tf(wheel), -22.5f, 0.1f).ease(ease::Linear));
    bool done = false;
    seq.on_complete([&] { done = true; });
    // Six frames of 0.05 s play three of the six steps: 45 - 3 * 22.5 = -22.5.
    run(0.3, 0.05);
    EXPECT_NEAR(tf(wheel).local_rotation, -22.5f, 1e-4f);
    run(0.3, 0.05);
    EXPECT_TRUE(done);
    EXPECT_NEAR(tf(wheel).local_rotation, -90, 1e-4f);
}

TEST_F(TweenSequences, CompletingRunsTheRestOfTheTimelineInOrder) {
    auto* o = make("o");
    std::vector<std::string> events;
    auto& seq = tm().sequence()
                    .append(tm().local_move_x(tf(o), 1, 1).on_complete([&] { events.push_back("move"); }))
                    .append_callback([&] { events.push_back("cue"); })
                    .append(tm().rotate(tf(o), 90, 1).on_complete([&] { events.push_back("rotate"); }))
                    .on_complete([&] { events.push_back("sequence"); });
    engine::tween_handle h = &seq;
    rt().step(0.25);
    // Only a quarter of the first tween has played. Completing runs the remaining callbacks in
    // timeline order, with the sequence's own last, and puts both tweens on their end values
    // before the handle goes empty.
    h->kill(true);
    EXPECT_EQ(events, (std::vector<std::string>{"move", "cue", "rotate", "sequence"}));
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 1);
    EXPECT_FLOAT_EQ(tf(o).local_rotation, 90);
    EXPECT_FALSE(h);
}

TEST_F(TweenSequences, AStepCallbackInsideMayRestartOrKillTheWholeSequence) {
    auto* o = make("o");
    int completed = 0;
    bool restarted = false;
    // Declared ahead of the sequence because the step callback captures it by reference. It is
    // assigned before the first frame, so it is set by the time the callback uses it.
    engine::tween_handle replay;
    replay = &tm().sequence()
                  .append(tm().local_move_x(tf(o), 1, 0.5f).ease(ease::Linear).on_step([&] {
                      // The flag limits this to one restart; x reaches 0.5 again on the replay and
                      // would otherwise rewind forever.
                      if (!restarted && tf(o).local_position.x >= 0.5f) {
                          restarted = true;
                          replay->restart();
                      }
                  }))
                  .append(tm().local_move_x(tf(o), 3, 0.5f).ease(ease::Linear))
                  .on_complete([&] { ++completed; });
    const float expected[] = {0, 0.5f, 1, 2, 3};  // rewound at once, then played again from the start
    for (float x : expected) {
        rt().step(0.25);
        EXPECT_FLOAT_EQ(tf(o).local_position.x, x) << "at " << rt().time().time;
    }
    EXPECT_EQ(completed, 1);

    auto* p = make("p");
    engine::tween_handle stopped;
    stopped = &tm().sequence()
                   .append(tm().local_move_x(tf(p), 1, 0.5f).ease(ease::Linear).on_step([&] {
                       // A plain kill() leaves x where this step put it and does not call
                       // on_complete, so the shared counter stays at 1 from the first half of the
                       // test.
                       if (tf(p).local_position.x >= 0.5f) stopped->kill();
                   }))
                   .append(tm().local_move_x(tf(p), 3, 0.5f))
                   .on_complete([&] { ++completed; });
    // Longer than the whole 1 s sequence, so a timeline that kept going after the kill would show
    // up in x and in the counter.
    run(1.5, 0.25);
    EXPECT_FALSE(stopped);
    EXPECT_FLOAT_EQ(tf(p).local_position.x, 0.5f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenSequences, ASequenceIsBuiltBeforeItStarts) {
    std::vector<std::string> log;
    rt().log().capture(&log);
    auto* a = make("a");
    auto* b = make("b");
    auto& first = tm().sequence();
    auto& move = tm().local_move_x(tf(a), 1, 0.5f).ease(ease::Linear);
    first.append(move);
    // The tween stays with the first sequence, which still moves a to 1 below; the second only
    // logs a message.
    tm().sequence().append(move);  // already taken
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("already in a sequence"), std::string::npos) << log[0];

    rt().step(0.25);
    auto& late = tm().local_move_x(tf(b), 1, 0.5f).ease(ease::Linear);
    first.append(late);  // the sequence is running: refused, the tween runs on its own
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("after the sequence started"), std::string::npos) << log[1];
    // Brings the time to 0.75 s. The refused tween was made at 0.25 s and lasts 0.5 s, so it ends
    // exactly here.
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(a).local_position.x, 1);
    EXPECT_FLOAT_EQ(tf(b).local_position.x, 1);
    // The runtime belongs to the fixture and outlives the local vector, so the capture ends before
    // the vector goes.
    rt().log().capture(nullptr);
}

}  // namespace
}  // namespace tween_test
