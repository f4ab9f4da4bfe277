// Component life cycle: the order of callbacks across creation, frames, physics steps, activation,
// deactivation and destruction, including changes made from inside the callbacks.
#include <gmock/gmock.h>

#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CoreLifecycle = fixture;

// awake and enable run inside spawn() itself, while start is held back until the next step. The
// default frame of 0.02 s holds exactly one physics step, hence the single "fixed" line per frame.
TEST_F(CoreLifecycle, CreatedComponentAwakesAtOnceAndStartsBeforeItsFirstFrame) {
    start();
    spawn("A");
    EXPECT_THAT(take(), ElementsAre("A:awake", "A:enable"));
    frame();
    EXPECT_THAT(take(), ElementsAre("A:start", "A:fixed", "A:update", "A:late"));
    frame();
    EXPECT_THAT(take(), ElementsAre("A:fixed", "A:update", "A:late"));
}

// A frame runs phase by phase over all components, not component by component: B has started
// before A gets its first physics step.
TEST_F(CoreLifecycle, EveryComponentStartsBeforeAnyPhysicsStepOrUpdate) {
    start();
    spawn("A");
    spawn("B");
    take();
    frame();
    EXPECT_THAT(take(), ElementsAre("A:start", "B:start", "A:fixed", "B:fixed", "A:update", "B:update",
                                    "A:late", "B:late"));
}

TEST_F(CoreLifecycle, PhysicsStepsFollowTheElapsedTime) {
    struct frame_case {
        double dt;
        int steps;
    };
    // 0.05 s leaves 0.01 s over, which the next frame's 0.05 s turns into three steps; a long frame is
    // capped at max_fixed_steps_per_frame (8) steps.
    const std::vector<frame_case> cases{{0.05, 2}, {0.05, 3}, {0.01, 0}, {0.01, 1},
                                        {0.02, 1}, {1.0, 8},  {0.0, 0}};
    start();
    spawn("A");
    // Uses up the start call and leaves no time over, so the cases begin from zero. They share one
    // running remainder and depend on their order: 0.01 s gives no step, and the next 0.01 s
    // completes one. The 1.0 s frame would hold 50 steps but runs 8, and the 0.0 s frame after it
    // runs none, so the excess is dropped rather than carried on.
    frame();
    take();
    for (const auto& c : cases) {
        frame(c.dt);
        auto fixed = log().take({"fixed"});
        EXPECT_EQ(static_cast<int>(fixed.size()), c.steps) << "frame of " << c.dt << " s";
    }
}

// 0.02 has no exact binary form, so summed frame times could drift just below or above a step.
// Checking each frame, not the total, catches a 0 followed by a 2.
TEST_F(CoreLifecycle, FramesOfExactlyOneStepNeverSkipOrDoubleAStep) {
    start();
    spawn("A");
    for (int i = 0; i < 500; ++i) {
        frame(0.02);
        ASSERT_EQ(log().take({"fixed"}).size(), 1u) << "frame " << i;
    }
}

TEST_F(CoreLifecycle, InsideAPhysicsStepDeltaIsTheFixedStep) {
    start();
    probe* a = spawn("A");
    std::vector<double> seen;
    log().on["A:fixed"] = [&](probe& p) { seen.push_back(p.rt().time().delta); };
    log().on["A:update"] = [&](probe& p) { seen.push_back(p.rt().time().delta); };
    // 0.045 s holds two steps of 0.02 s with 0.005 s left over. Both physics steps see the fixed
    // delta, and the update sees the whole frame time.
    frame(0.045);
    EXPECT_THAT(seen, ElementsAre(0.02, 0.02, 0.045));
    EXPECT_FALSE(a->rt().time().in_fixed_step);
}

TEST_F(CoreLifecycle, ComponentOfAnInactiveObjectReceivesNothingUntilActivated) {
    start();
    engine::object* parent = rt().create_object("P");
    // Must come before the spawn: under an active parent the child would awake at once.
    parent->set_active(false);
    probe* c = spawn("C", parent);
    frames(3);
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_FALSE(c->is_active_and_enabled());

    parent->set_active(true);
    EXPECT_THAT(take(), ElementsAre("C:awake", "C:enable"));
    frame();
    EXPECT_THAT(take(), ElementsAre("C:start", "C:fixed", "C:update", "C:late"));
}

// The walk goes depth first, with children in the order they were added; G follows its parent C2.
// Switching off P leaves the children's own flags alone and changes just their state in the
// hierarchy. Coming back brings enable without a second awake or start.
TEST_F(CoreLifecycle, ActivationAndDeactivationWalkTheTreeParentFirst) {
    start();
    probe* p = spawn("P");
    spawn("C1", &p->game_object());
    probe* c2 = spawn("C2", &p->game_object());
    spawn("G", &c2->game_object());
    frame();
    take();

    p->game_object().set_active(false);
    EXPECT_THAT(take(), ElementsAre("P:disable", "C1:disable", "C2:disable", "G:disable"));
    EXPECT_TRUE(c2->game_object().active_self());
    EXPECT_FALSE(c2->game_object().active_in_hierarchy());
    frame();
    EXPECT_THAT(take(), IsEmpty());

    p->game_object().set_active(true);
    EXPECT_THAT(take(), ElementsAre("P:enable", "C1:enable", "C2:enable", "G:enable"));
}

TEST_F(CoreLifecycle, ChildSwitchedOffStaysOffWhenItsParentComesBack) {
    start();
    probe* p = spawn("P");
    probe* c = spawn("C", &p->game_object());
    // Clears C's own flag, which the parent's return does not touch, so P alone is enabled again.
    c->game_object().set_active(false);
    p->game_object().set_active(false);
    take();
    p->game_object().set_active(true);
    EXPECT_THAT(take(), ElementsAre("P:enable"));
    EXPECT_FALSE(c->game_object().active_in_hierarchy());
}

TEST_F(CoreLifecycle, DisabledComponentGetsNoFramesAndKeepsItsStartForLater) {
    start();
    probe* a = spawn("A");
    // Enabling and disabling report at once, without a frame. The pending start survives both and
    // runs in the first frame in which the component is enabled.
    a->set_enabled(false);
    EXPECT_THAT(take(), ElementsAre("A:awake", "A:enable", "A:disable"));
    frames(2);
    EXPECT_THAT(take(), IsEmpty());
    a->set_enabled(true);
    EXPECT_THAT(take(), ElementsAre("A:enable"));
    frame();
    EXPECT_THAT(take(), ElementsAre("A:start", "A:fixed", "A:update", "A:late"));
}

TEST_F(CoreLifecycle, ComponentDisabledInItsOwnAwakeIsNeverEnabled) {
    start();
    journal& j = log();
    // The reaction has to be set between start(), which creates the journal, and spawn(), which
    // already runs awake. Enabling the probe later does not repeat awake.
    j.on["A:awake"] = [](probe& p) { p.set_enabled(false); };
    probe* a = spawn("A");
    frame();
    EXPECT_THAT(take(), ElementsAre("A:awake"));
    a->set_enabled(true);
    frame();
    EXPECT_THAT(take(), ElementsAre("A:enable", "A:start", "A:fixed", "A:update", "A:late"));
}

TEST_F(CoreLifecycle, ComponentDisabledInItsOwnStartMissesThatFrame) {
    start();
    // start runs inside the frame, ahead of the physics and update passes, so a component that
    // disables itself there gets none of them. Its start still counts as done.
    log().on["A:start"] = [](probe& p) { p.set_enabled(false); };
    probe* a = spawn("A");
    take();
    frame();
    EXPECT_THAT(take(), ElementsAre("A:start", "A:disable"));
    frame();
    EXPECT_THAT(take(), IsEmpty());
    a->set_enabled(true);
    frame();
    EXPECT_THAT(take(), ElementsAre("A:enable", "A:fixed", "A:update", "A:late")) << "start runs once only";
}

TEST_F(CoreLifecycle, ParentDeactivatedMidFrameStopsItsSubtreeAtOnce) {
    start();
    spawn("A");
    probe* p = spawn("P");
    spawn("C", &p->game_object());
    frame();
    take();
    // A comes before P and C in the update pass. Their disable lines therefore appear in the
    // middle of it, and neither gets update or late, though both had their physics step earlier in
    // the frame.
    log().on["A:update"] = [p](probe&) { p->game_object().set_active(false); };
    frame();
    EXPECT_THAT(take(),
                ElementsAre("A:fixed", "P:fixed", "C:fixed", "A:update", "P:disable", "C:disable", "A:late"));
}

TEST_F(CoreLifecycle, ObjectThatSwitchesItselfOffWhileWakingUpStopsThere) {
    start();
    engine::object* o = rt().create_object("O");
    o->set_active(false);
    o->add_component<probe>("A");
    o->add_component<probe>("B");
    spawn("C", o);
    // A switches the object off in the middle of its activation, so the walk must stop before B on
    // the same object and C below it. Neither has woken up by then, which is why the second
    // activation gives them awake and enable but gives A enable alone.
    log().on["A:enable"] = [](probe& p) { p.game_object().set_active(false); };
    o->set_active(true);
    EXPECT_THAT(take(), ElementsAre("A:awake", "A:enable", "A:disable"));
    EXPECT_FALSE(o->active_in_hierarchy());

    // Without this, A would switch the object off again during the second activation.
    log().on.clear();
    o->set_active(true);
    EXPECT_THAT(take(), ElementsAre("A:enable", "B:awake", "B:enable", "C:awake", "C:enable"));
}

TEST_F(CoreLifecycle, ChildThatLeavesDuringActivationDoesNotMakeASiblingMissIt) {
    start();
    engine::object* p = rt().create_object("P");
    p->set_active(false);
    spawn("C1", p);
    spawn("C2", p);
    spawn("C3", p);
    // C1 leaves the child list while that list is being walked. A walk by position over the live
    // list would find C2 in C1's old place and step past it.
    log().on["C1:enable"] = [](probe& c) { c.game_object().set_parent(nullptr); };
    p->set_active(true);
    auto lines = log().take({"enable"});
    EXPECT_THAT(lines, ElementsAre("C1:enable", "C2:enable", "C3:enable"));
    EXPECT_TRUE(p->find("C2")->active_in_hierarchy());
    EXPECT_TRUE(p->find("C3")->active_in_hierarchy());
}

TEST_F(CoreLifecycle, ComponentAddedDuringAFrameStartsInTheNext) {
    start();
    probe* a = spawn("A");
    frame();
    take();
    // The new component wakes up inside add_component(), so its lines fall between A's update and
    // late. It joins the passes from the next frame on, beginning with start.
    log().on["A:update"] = [](probe& p) { p.game_object().add_component<probe>("N"); };
    frame();
    EXPECT_THAT(take(), ElementsAre("A:fixed", "A:update", "N:awake", "N:enable", "A:late"));
    // Otherwise each further update of A would add another component.
    log().on.clear();
    frame();
    EXPECT_THAT(take(),
                ElementsAre("N:start", "A:fixed", "N:fixed", "A:update", "N:update", "A:late", "N:late"));
    EXPECT_EQ(a->game_object().get_components<probe>().size(), 2u);
}

TEST_F(CoreLifecycle, DestructionWaitsForTheEndOfTheFrame) {
    start();
    probe* a = spawn("A");
    probe* b = spawn("B");
    probe* c = spawn("C");
    frame();
    take();
    engine::handle<engine::object> hb(&b->game_object());
    engine::handle<engine::object> hc(&c->game_object());
    // A destroys B (later in the list) and C destroys itself during the same update pass.
    log().on["A:update"] = [&](probe& p) {
        p.rt().destroy(&b->game_object());
        EXPECT_TRUE(hb) << "still there until the end of the frame";
        EXPECT_TRUE(hb->is_destroying());
    };
    // C asks for its own end from inside its update, so that line is still written, whereas B is
    // marked before its turn and gets no update. Neither receives late. At the end of the frame
    // the objects go in the order of the requests, each with disable and then destroy.
    log().on["C:update"] = [&](probe& p) { p.rt().destroy(&p.game_object()); };
    frame();
    EXPECT_THAT(take(), ElementsAre("A:fixed", "B:fixed", "C:fixed", "A:update", "C:update", "A:late",
                                    "B:disable", "B:destroy", "C:disable", "C:destroy"));
    EXPECT_FALSE(hb);
    EXPECT_TRUE(hb.expired());
    EXPECT_FALSE(hc);
    EXPECT_EQ(rt().roots().size(), 1u);
    EXPECT_EQ(rt().find("B"), nullptr);
    EXPECT_EQ(rt().roots().front().get(), &a->game_object());
}

TEST_F(CoreLifecycle, DestroyedSubtreeIsDisabledFirstThenDestroyedParentFirst) {
    start();
    probe* p = spawn("P");
    probe* c = spawn("C", &p->game_object());
    spawn("G", &c->game_object());
    probe* off = spawn("Off", &p->game_object());
    // Off has woken up but is inactive by the time of the destruction, so it gets destroy without
    // a second disable. The whole subtree is disabled before the first destroy call.
    off->game_object().set_active(false);
    frame();
    take();
    rt().destroy(&p->game_object());
    EXPECT_EQ(rt().find("P"), nullptr) << "an object on its way out is not found";
    frame();
    EXPECT_THAT(take(), ElementsAre("P:disable", "C:disable", "G:disable", "P:destroy", "C:destroy",
                                    "G:destroy", "Off:destroy"));
    EXPECT_TRUE(rt().roots().empty());
}

// C never woke up, so there is no awake for a destroy call to answer, and it goes silently with
// its parent.
TEST_F(CoreLifecycle, ObjectNeverActiveIsDestroyedWithoutCallbacks) {
    start();
    engine::object* parent = rt().create_object("P");
    parent->set_active(false);
    spawn("C", parent);
    rt().destroy(parent);
    frame();
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(CoreLifecycle, DestroyedComponentLeavesItsObjectBehind) {
    start();
    probe* a = spawn("A");
    probe* b = a->game_object().add_component<probe>("B");
    frame();
    take();
    engine::handle<probe> hb(b);
    // The request hides B from lookups at once and keeps it out of the coming frame's passes; its
    // disable and destroy follow after A's late.
    rt().destroy(b);
    EXPECT_EQ(a->game_object().get_components<probe>().size(), 1u) << "no longer found once asked to go";
    frame();
    EXPECT_THAT(take(), ElementsAre("A:fixed", "A:update", "A:late", "B:disable", "B:destroy"));
    EXPECT_FALSE(hb);
    EXPECT_EQ(a->game_object().components().size(), 1u);
}

TEST_F(CoreLifecycle, ObjectsAddedUnderAnObjectOnItsWayOutGoWithIt) {
    start();
    probe* p = spawn("P");
    frame();
    take();
    rt().destroy(&p->game_object());
    // An object added below one that is being destroyed is inactive from the start. It never wakes
    // up and so gets no destroy call either, leaving P's as the only line.
    probe* late = spawn("Late", &p->game_object());
    EXPECT_FALSE(late->game_object().active_in_hierarchy());
    frame();
    EXPECT_THAT(log().take({"awake", "destroy"}), ElementsAre("P:destroy"));
    EXPECT_TRUE(rt().roots().empty());
}

TEST_F(CoreLifecycle, DestroyRequestedFromOnDestroyHappensInTheSameFrame) {
    start();
    probe* a = spawn("A");
    probe* b = spawn("B");
    engine::handle<engine::object> hb(&b->game_object());
    // This request arrives while the end of the frame is already destroying objects. That work has
    // to go on until no requests are left, or B would survive into the next frame. The handle is
    // read when the reaction runs, with B still alive.
    log().on["A:destroy"] = [&](probe& p) { p.rt().destroy(hb.get()); };
    rt().destroy(&a->game_object());
    frame();
    EXPECT_FALSE(hb);
    EXPECT_TRUE(rt().roots().empty());
}

TEST_F(CoreLifecycle, CallsThatWouldPullTheTreeAwayMidFrameWait) {
    start();
    probe* a = spawn("A");
    spawn("B");
    frame();
    take();
    log().on["A:update"] = [](probe& p) {
        // A nested step would add a second set of "fixed" lines and a real shutdown would add
        // "quit" lines; the list below has neither. The frame count is 2 for the two outer frames.
        p.rt().step(0.02);
        p.rt().shutdown();
    };
    frame();
    EXPECT_THAT(take(), ElementsAre("A:fixed", "B:fixed", "A:update", "B:update", "A:late", "B:late"));
    EXPECT_EQ(rt().time().frame, 2) << "a nested step is refused";
    EXPECT_TRUE(rt().quit_requested()) << "a shutdown inside a frame becomes a quit request";
    EXPECT_EQ(rt().roots().size(), 2u);
    EXPECT_TRUE(a->is_active_and_enabled());
}

TEST_F(CoreLifecycle, ShutdownTellsEveryoneAndDestroysEverything) {
    start();
    probe* a = spawn("A");
    spawn("B", &a->game_object());
    frame();
    take();
    // Outside a frame, shutdown takes effect within the call and needs no further step. It makes
    // three passes over the tree, each parent first: quit for both probes, then disable, then
    // destroy.
    rt().shutdown();
    EXPECT_THAT(take(), ElementsAre("A:quit", "B:quit", "A:disable", "B:disable", "A:destroy", "B:destroy"));
    EXPECT_TRUE(rt().roots().empty());
}

}  // namespace
}  // namespace core_test
