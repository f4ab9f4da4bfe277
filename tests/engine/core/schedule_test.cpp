// Timed calls by operation name and routines (coroutines): when they run, and that they end with
// their component's object.
#include <gmock/gmock.h>

#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The frame numbers (1-based) at which "label:event" lines appear over `n` frames of `dt`.
std::vector<long> frames_with(fixture& f, journal& j, const std::string& line, int n, double dt = 0.02) {
    // Frame numbers come from the runtime's clock, not from the loop counter, so a second call
    // goes on counting where the first stopped. A line written twice in one frame puts that frame
    // in the result twice.
    std::vector<long> out;
    for (int i = 0; i < n; ++i) {
        // Drops what was logged before this step. Without it, lines from spawning or from an
        // earlier frame would be credited to this one.
        j.take();
        f.rt().step(dt);
        for (auto& l : j.take())
            if (l == line) out.push_back(f.rt().time().frame);
    }
    return out;
}

using CoreTimedCalls = fixture;

TEST_F(CoreTimedCalls, OnceAfterADelayInGameTime) {
    start();
    probe* a = spawn("A");
    a->invoke("Ping", 1.0);
    EXPECT_TRUE(a->is_invoking("Ping"));
    // 50 frames of 0.02 s reach exactly 1 s, despite rounding in the sum.
    EXPECT_THAT(frames_with(*this, log(), "A:Ping", 60), ElementsAre(50));
    EXPECT_FALSE(a->is_invoking("Ping"));
}

TEST_F(CoreTimedCalls, RepeatingAfterAFirstDelay) {
    start();
    probe* a = spawn("A");
    // The first call is due at 0.1 s, which is frame 5 at 0.02 s a frame, and then every 0.04 s,
    // or two frames: 5, 7, 9.
    a->invoke_repeating("Ping", 0.1, 0.04);
    EXPECT_THAT(frames_with(*this, log(), "A:Ping", 10), ElementsAre(5, 7, 9));
    a->cancel_invoke("Ping");
    EXPECT_FALSE(a->is_invoking());
    // These are frames 11 to 20. An uncancelled call would show up again at frame 11.
    EXPECT_THAT(frames_with(*this, log(), "A:Ping", 10), IsEmpty());
}

TEST_F(CoreTimedCalls, CancelByNameOrAll) {
    start();
    probe* a = spawn("A");
    probe* b = spawn("B");
    a->invoke("Ping", 0.02);
    // A second entry under the same name: cancelling by name has to remove both the single and the
    // repeating call, but leave the other component's Ping alone.
    a->invoke_repeating("Ping", 0.02, 0.02);
    b->invoke("Ping", 0.02);
    a->cancel_invoke("Ping");
    EXPECT_FALSE(a->is_invoking("Ping"));
    EXPECT_TRUE(b->is_invoking("Ping"));
    b->cancel_invoke();
    EXPECT_FALSE(b->is_invoking());
    frames(3);
    EXPECT_THAT(log().take({"Ping"}), IsEmpty());
}

TEST_F(CoreTimedCalls, OperationThatCannotBeCalledIsLoggedAndNotScheduled) {
    start();
    probe* a = spawn("A");
    a->invoke("Nope", 0.5);
    EXPECT_FALSE(a->is_invoking("Nope"));
    ASSERT_FALSE(log_lines_.empty());
    EXPECT_EQ(log_lines_.back(), "error: invoke: Probe has no operation \"Nope\"");
    // Count exists but needs an argument, so it is refused at scheduling time. The check without a
    // name then shows that neither refused call left an entry behind.
    a->invoke_repeating("Count", 0.5, 1);
    EXPECT_FALSE(a->is_invoking());
    EXPECT_EQ(log_lines_.back(), "error: invoke: Probe.Count takes an argument; timed calls pass none");
}

TEST_F(CoreTimedCalls, EndWithTheirObject) {
    start();
    probe* a = spawn("A");
    a->invoke("Ping", 0.1);
    // One frame passes first, so the object is destroyed while the call is partly through its
    // delay. The ten frames afterwards go well past the 0.1 s at which it was due.
    frame();
    rt().destroy(&a->game_object());
    frames(10);
    EXPECT_THAT(log().take({"Ping"}), IsEmpty());
}

TEST_F(CoreTimedCalls, NoCallOnceTheObjectIsAskedToGo) {
    start();
    spawn("K");
    probe* a = spawn("A");
    // With no delay, Ping is due in the same frame in which K's update destroys A. Timed calls
    // come after the updates, so the destroy request alone must be enough to drop it.
    a->invoke("Ping", 0.0);
    log().on["K:update"] = [a](probe& p) { p.rt().destroy(&a->game_object()); };
    frame();
    EXPECT_THAT(log().take({"Ping"}), IsEmpty());
}

TEST_F(CoreTimedCalls, KeepRunningWhileTheObjectIsSwitchedOff) {
    // An object may hide itself and ask to be shown again later.
    start();
    probe* a = spawn("A");
    // Due in frame 2, when the object is already inactive. Routines differ: switching the object
    // off ends them.
    a->invoke("Ping", 0.04);
    a->game_object().set_active(false);
    frames(3);
    EXPECT_THAT(log().take({"Ping"}), ElementsAre("A:Ping"));
}

TEST_F(CoreTimedCalls, CallMayScheduleItselfAgain) {
    start();
    probe* a = spawn("A");
    log().on["A:Ping"] = [](probe& p) {
        // The calls raise count to 1, 2 and 3, and the third schedules nothing. A call scheduled
        // from inside a call waits for a later frame instead of running in the same one, hence one
        // Ping in each of frames 1 to 3.
        if (++p.count < 3) p.invoke("Ping", 0.02);
    };
    a->invoke("Ping", 0.02);
    EXPECT_THAT(frames_with(*this, log(), "A:Ping", 6), ElementsAre(1, 2, 3));
}

// ---- routines ----

// Coroutine bodies used by the tests. Each writes to the probe's journal.
engine::routine count_after(probe& p, double seconds) {
    p.note("begin");
    co_await engine::wait_seconds(seconds);
    p.note("after");
}

// Notes n ticks, the first at once and the others one frame apart, then "done" one frame after the
// last tick.
engine::routine every_frame(probe& p, int n) {
    for (int i = 0; i < n; ++i) {
        p.note("tick");
        co_await engine::wait_frames(1);
    }
    p.note("done");
}

engine::routine real_and_game(probe& p) {
    co_await engine::wait_realtime(0.1);
    p.note("real");
}

engine::routine game_time(probe& p) {
    co_await engine::wait_seconds(0.1);
    p.note("game");
}

// Marks `flag` when the coroutine's frame is destroyed, and touches the component then.
struct frame_watch {
    probe* owner;
    bool* flag;
    ~frame_watch() {
        *flag = true;
        owner->count += 1;  // the component must still be there when its routines are released
    }
};

// The loop has no exit, so the watch can only be destroyed when the coroutine frame is released
// from outside while suspended. The flag must outlive that frame, because the destructor writes
// through the pointer.
engine::routine watched(probe& p, bool* released) {
    frame_watch w{&p, released};
    for (;;) {
        p.note("loop");
        co_await engine::wait_frames(1);
    }
}

using CoreRoutines = fixture;

TEST_F(CoreRoutines, RunAtOnceUpToTheirFirstWait) {
    start();
    probe* a = spawn("A");
    take();
    // The body runs inside this call up to its first wait, so "begin" is in the journal before any
    // frame is stepped.
    a->start_routine(count_after(*a, 0.1));
    EXPECT_THAT(take(), ElementsAre("A:begin"));
    EXPECT_THAT(frames_with(*this, log(), "A:after", 10), ElementsAre(5));
}

TEST_F(CoreRoutines, WaitFramesResumesInTheNextFrameAfterUpdate) {
    start();
    probe* a = spawn("A");
    frame();
    take();
    a->start_routine(every_frame(*a, 2));
    frame();
    // The first tick was written by start_routine itself. The second sits between update and late,
    // which is where waiting routines are resumed.
    EXPECT_THAT(take(), ElementsAre("A:tick", "A:fixed", "A:update", "A:tick", "A:late"));
    frame();
    EXPECT_THAT(take(), ElementsAre("A:fixed", "A:update", "A:done", "A:late"));
}

TEST_F(CoreRoutines, RealTimeWaitIgnoresTheTimeScale) {
    start();
    probe* a = spawn("A");
    // Each 0.02 s frame now advances game time by only 0.01 s. The 0.1 s wait therefore ends at
    // frame 5 in real time and at frame 10 in game time.
    rt().time_mut().time_scale = 0.5;
    a->start_routine(real_and_game(*a));
    a->start_routine(game_time(*a));
    std::vector<std::string> order;
    for (int i = 1; i <= 12; ++i) {
        frame();
        for (auto& l : log().take({"real", "game"})) order.push_back(l + "@" + std::to_string(i));
    }
    EXPECT_THAT(order, ElementsAre("A:real@5", "A:game@10"));
}

TEST_F(CoreRoutines, StopByHandleAndFromInsideThemselves) {
    start();
    probe* a = spawn("A");
    engine::routine_id id = a->start_routine(every_frame(*a, 100));
    frame();
    a->stop_routine(id);
    frames(3);
    // One tick from the start and one from the single frame before the stop.
    EXPECT_EQ(log().take({"tick"}).size(), 2u);

    // A routine that stops itself runs on to its next wait and no further.
    auto self_stop = [](probe& p) -> engine::routine {
        // The routine cannot get its id from start_routine, which returns only after the body has
        // reached its first wait. The test passes the id in through count instead.
        p.stop_routine(static_cast<engine::routine_id>(p.count));
        p.note("stopped");
        co_await engine::wait_frames(1);
        p.note("resumed");
    };
    // Relies on ids being handed out one after another, with no other routine started in between.
    a->count = static_cast<int>(id) + 1;  // the next id
    a->start_routine(self_stop(*a));
    frames(3);
    EXPECT_THAT(log().take({"stopped", "resumed"}), ElementsAre("A:stopped"));
}

TEST_F(CoreRoutines, EndWithTheirObjectAndReleaseTheirFrameWhileTheComponentExists) {
    struct ending {
        const char* name;
        std::function<void(fixture&, probe&)> end;
    };
    // Three ways for a component to go away: with its object, on its own, and with everything else
    // when a scene is loaded.
    const std::vector<ending> endings{
        {"destroyed", [](fixture& f, probe& p) { f.rt().destroy(&p.game_object()); }},
        {"component destroyed", [](fixture& f, probe& p) { f.rt().destroy(&p); }},
        {"scene replaced", [](fixture& f, probe&) { f.rt().load_scene_now(0); }},
    };
    for (const auto& e : endings) {
        // Written before start, which is given the scene's name; load_scene_now(0) then picks it
        // as the first entry.
        write_asset("Scenes/Empty", R"({"scene": true, "objects": []})");
        start({"Scenes/Empty"});
        probe* a = spawn("A");
        bool released = false;
        a->start_routine(watched(*a, &released));
        frame();
        e.end(*this, *a);
        frames(3);
        EXPECT_TRUE(released) << e.name;
        // One loop line at the start and one in the frame before the ending; a third would mean
        // the routine was resumed afterwards.
        EXPECT_EQ(log().take({"loop"}).size(), 2u) << e.name;
    }
}

TEST_F(CoreRoutines, StopWhenTheObjectIsSwitchedOffAndStayStopped) {
    start();
    probe* a = spawn("A");
    bool released = false;
    a->start_routine(watched(*a, &released));
    // Deactivation ends the routine for good. Only the line from its immediate start is counted,
    // and activating the object again does not resume it.
    a->game_object().set_active(false);
    frame();
    a->game_object().set_active(true);
    frames(3);
    EXPECT_EQ(log().take({"loop"}).size(), 1u);
    EXPECT_TRUE(released);
}

TEST_F(CoreRoutines, KeepRunningWhileTheirComponentIsDisabled) {
    start();
    probe* a = spawn("A");
    a->start_routine(every_frame(*a, 3));
    // Disabling the component is not the same as deactivating its object: the routine still ticks
    // at the start and in frames 1 and 2, and finishes in frame 3.
    a->set_enabled(false);
    frames(3);
    EXPECT_THAT(log().take({"tick", "done"}), ElementsAre("A:tick", "A:tick", "A:tick", "A:done"));
}

TEST_F(CoreRoutines, CannotStartOnAnInactiveObject) {
    start();
    probe* a = spawn("A");
    a->game_object().set_active(false);
    // An id of 0 means that nothing was started. The journal below has no tick, so not even the
    // part before the first wait has run.
    EXPECT_EQ(a->start_routine(every_frame(*a, 1)), 0u);
    EXPECT_THAT(take(), ElementsAre("A:awake", "A:enable", "A:disable"));
    ASSERT_FALSE(log_lines_.empty());
    EXPECT_THAT(log_lines_.back(), HasSubstr("\"A\" is inactive"));
}

TEST_F(CoreRoutines, RoutineMayStartAnother) {
    start();
    probe* a = spawn("A");
    auto outer = [](probe& p) -> engine::routine {
        co_await engine::wait_frames(1);
        p.start_routine(every_frame(p, 1));
        p.note("outer");
    };
    a->start_routine(outer(*a));
    take();
    frame();
    // The inner routine runs to its first wait inside start_routine, so its tick precedes "outer".
    // Its one-frame wait is not satisfied by the frame in which it began, so "done" comes a frame
    // later.
    EXPECT_THAT(log().take({"tick", "outer", "done"}), ElementsAre("A:tick", "A:outer"));
    frame();
    EXPECT_THAT(log().take({"tick", "outer", "done"}), ElementsAre("A:done"));
}

TEST_F(CoreRoutines, WaitUntilChecksItsConditionEachFrame) {
    start();
    probe* a = spawn("A");
    auto body = [](probe& p) -> engine::routine {
        co_await engine::wait_until([&p] { return p.count >= 2; });
        p.note("ready");
    };
    log().on["A:update"] = [](probe& p) { ++p.count; };
    a->start_routine(body(*a));
    // Update raises count to 1 and then 2, and the condition is checked after update, so the
    // routine resumes in frame 2 itself.
    EXPECT_THAT(frames_with(*this, log(), "A:ready", 4), ElementsAre(2));
}

}  // namespace
}  // namespace core_test
