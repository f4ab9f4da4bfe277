// Completion order, callbacks that change tweens, owners, kill by target and tweens dying with targets.
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace tween_test {
namespace {

using engine::ease;

class TweenCallbacks : public fixture {};

TEST_F(TweenCallbacks, TweensCompletingInOneFrameCallBackInTheOrderTheyWereMade) {
    std::vector<std::string> order;
    std::vector<engine::object*> objs;
    // Made a, b, c; within the frame b ends first and a last.
    const float durations[] = {0.2f, 0.05f, 0.1f};
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) objs.push_back(make(names[i]));
    for (int i = 0; i < 3; ++i) {
        std::string name = names[i];
        tm().local_move_x(tf(objs[i]), 1, durations[i]).on_complete([&, name] {
            // Every tween of the frame has moved before the first callback runs.
            for (auto* o : objs) EXPECT_FLOAT_EQ(tf(o).local_position.x, 1) << "in " << name << "'s callback";
            order.push_back(name);
        });
    }
    rt().step(0.25);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TweenCallbacks, ACallbackMayKillAndStartTweens) {
    auto* a = make("a");
    auto* b = make("b");
    auto* c = make("c");
    std::vector<std::string> calls;
    engine::tween_handle tb;
    engine::tween_handle late;
    tm().local_move_x(tf(a), 1, 0.1f).on_complete([&] {
        calls.push_back("a");
        tb->kill();  // b completed in this frame too: its callback is dropped
        late = &tm().local_move_x(tf(c), 1, 0.5f).ease(ease::Linear).on_complete([&] {
            calls.push_back("late");
        });
        tm().kill_tweens_of(tf(a));  // a itself, already finished: harmless
    });
    tb = &tm().local_move_x(tf(b), 1, 0.1f).on_complete([&] { calls.push_back("b"); });
    rt().step(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_FLOAT_EQ(tf(b).local_position.x, 1);  // it had moved already
    ASSERT_TRUE(late);
    EXPECT_FLOAT_EQ(tf(c).local_position.x, 0);  // starts next frame
    rt().step(0.25);
    EXPECT_FLOAT_EQ(tf(c).local_position.x, 0.5f);
    rt().step(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST_F(TweenCallbacks, ACompletingCallbackMayRestartItsOwnTween) {
    auto* o = make("o");
    int runs = 0;
    engine::tween_handle h;
    h = &tm().local_move_x(tf(o), 1, 0.5f).ease(ease::Linear).on_complete([&] {
        if (++runs < 3) h->restart();
    });
    run(2, 0.25);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(h);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 1);
}

TEST_F(TweenCallbacks, CallbacksOfAGoneOwnerDoNotRun) {
    auto* o = make("o");
    auto* holder = make("holder");
    auto* p = holder->add_component<probe>();
    int completed = 0, steps = 0;
    tm().local_move_x(tf(o), 1, 1).on_complete(p, [&] { ++completed; }).on_step(p, [&] { ++steps; });
    rt().step(0.25);
    rt().destroy(holder);
    rt().step(0.25);  // gone at the end of this frame
    EXPECT_EQ(steps, 2);
    run(0.5, 0.25);
    EXPECT_FLOAT_EQ(tf(o).local_position.x, 1);  // the tween itself goes on: its target is alive
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenCallbacks, ATweenDiesSilentlyWithItsTarget) {
    auto* target = make("target");
    auto* other = make("other");
    auto* owner = make("owner")->add_component<probe>();
    auto* field_owner = make("fields")->add_component<probe>();
    int calls = 0;
    auto count = [&] { ++calls; };
    engine::tween_handle move =
        &tm().local_move_x(tf(target), 1, 1).on_complete(owner, count).on_step(owner, count);
    engine::tween_handle field = &tm().to(field_owner, &probe::amount, 1, 1).on_complete(owner, count);
    // A sequence dies with any of its targets, callbacks included.
    engine::tween_handle seq = &tm().sequence()
                                    .append(tm().local_move_x(tf(other), 1, 1))
                                    .append(tm().scale(tf(target), 2, 0.5f))
                                    .append_callback(owner, count)
                                    .on_complete(owner, count);
    engine::tween_handle keep_then_kill = &tm().rotate(tf(target), 90, 1);

    rt().step(0.25);
    EXPECT_EQ(calls, 1);  // the one on_step
    calls = 0;
    rt().destroy(target);
    rt().destroy(field_owner);
    rt().step(0.25);  // destroyed at the end of this frame
    calls = 0;
    ASSERT_TRUE(keep_then_kill);  // not reached by the manager yet
    keep_then_kill->kill(true);   // a gone target completes nothing
    run(2, 0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move);
    EXPECT_FALSE(field);
    EXPECT_FALSE(seq);
    EXPECT_EQ(tm().active_count(), 0u);
    const float frozen = tf(other).local_position.x;
    EXPECT_LT(frozen, 1);
}

TEST_F(TweenCallbacks, KillByTargetStopsEveryTweenOnIt) {
    auto* a = make("a");
    auto* b = make("b");
    auto* p = a->add_component<probe>();
    int completed = 0;
    auto count = [&] { ++completed; };
    tm().local_move_x(tf(a), 1, 1).ease(ease::Linear).on_complete(count);
    tm().scale(tf(a), 2, 1).ease(ease::Linear).on_complete(count);
    tm().sequence()
        .append(tm().local_move_y(tf(b), 1, 0.5f))
        .append(tm().rotate(tf(a), 90, 0.5f))
        .on_complete(count);
    tm().local_move_x(tf(b), 1, 1).ease(ease::Linear);
    tm().to(p, &probe::amount, 1, 1).ease(ease::Linear).on_complete(count);

    rt().step(0.25);
    EXPECT_TRUE(tm().is_tweening(tf(a)));
    EXPECT_EQ(tm().kill_tweens_of(tf(a)), 3);  // move, scale and the sequence; not the component's field
    EXPECT_FALSE(tm().is_tweening(tf(a)));
    EXPECT_TRUE(tm().is_tweening(p));
    run(1, 0.25);
    EXPECT_FLOAT_EQ(tf(a).local_position.x, 0.25f);
    EXPECT_FLOAT_EQ(tf(a).local_scale.x, 1.25f);
    EXPECT_FLOAT_EQ(tf(a).local_rotation, 0);
    EXPECT_FLOAT_EQ(tf(b).local_position.x, 1);  // b's own tween ran on
    EXPECT_EQ(completed, 1);                     // only the field tween

    tm().to(p, &probe::amount, 5, 1).on_complete(count);
    rt().step(0.25);
    EXPECT_EQ(tm().kill_tweens_of(p, true), 1);  // completing: jumps to the end and calls back now
    EXPECT_FLOAT_EQ(p->amount, 5);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(tm().kill_tweens_of(p), 0);
}

// Press feedback: a press shrinks the item, a release puts the remembered scale back and only then
// allows the next press, even when released mid-shrink.
struct press_feedback : engine::component {
    bool clickable = true;
    engine::vec2 remembered;
    void press(engine::transform& t) {
        if (!clickable) return;
        clickable = false;
        remembered = t.local_scale.xy();
        auto& tm = *engine::tween_manager::of(rt());
        tm.kill_tweens_of(t);
        tm.scale(t, engine::vec3{t.local_scale.x * 0.9f, t.local_scale.y * 0.9f, t.local_scale.z}, 0.07f);
    }
    void release(engine::transform& t) {
        if (clickable) return;
        auto& tm = *engine::tween_manager::of(rt());
        tm.kill_tweens_of(t);
        tm.scale(t, engine::vec3{remembered.x, remembered.y, t.local_scale.z}, 0.07f)
            .on_complete(this, [this] { clickable = true; });
    }
};

TEST_F(TweenCallbacks, PressFeedbackReleasedMidShrinkRestoresTheScale) {
    auto* item = make("item");
    tf(item).local_scale = {2, 1.5f, 1};
    auto* f = item->add_component<press_feedback>();
    f->press(tf(item));
    rt().step(0.02);
    rt().step(0.02);
    EXPECT_LT(tf(item).local_scale.x, 2);
    EXPECT_GT(tf(item).local_scale.x, 1.8f);
    f->release(tf(item));
    rt().step(0.02);
    f->press(tf(item));  // refused until the scale is back
    EXPECT_FALSE(f->clickable);
    run(0.1, 0.02);
    EXPECT_EQ(tf(item).local_scale, (engine::vec3{2, 1.5f, 1}));
    EXPECT_TRUE(f->clickable);
    EXPECT_FALSE(tm().is_tweening(tf(item)));
}

}  // namespace
}  // namespace tween_test
