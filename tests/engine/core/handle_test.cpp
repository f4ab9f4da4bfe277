// Handles, guarded callbacks, events and signals: nothing reaches a target that is gone.
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;

using CoreHandles = fixture;

TEST_F(CoreHandles, HandleToADestroyedObjectReadsAsGoneAfterTheFrame) {
    start();
    probe* p = spawn("A");
    engine::handle<engine::object> ho(&p->game_object());
    engine::handle<probe> hp(p);
    engine::handle<engine::component> hc = hp;  // a handle to a base
    EXPECT_TRUE(ho);
    EXPECT_EQ(hc.get(), p);
    EXPECT_FALSE(ho.expired());

    rt().destroy(&p->game_object());
    // destroy() is a request: the object stays reachable until the frame ends, and then the
    // handles to it and to its component go empty together.
    EXPECT_TRUE(ho);
    frame();
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_TRUE(ho.expired());
    EXPECT_TRUE(hp.expired());
    EXPECT_EQ(ho.get(), nullptr);
    EXPECT_EQ(hp, nullptr);
}

// Expired means that a handle had a target which is now gone. A handle that never had one is false
// but not expired, and reset() returns an expired handle to that state.
TEST_F(CoreHandles, EmptyAndResetHandlesAreNotExpired) {
    start();
    engine::handle<engine::object> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty.expired());
    probe* p = spawn("A");
    engine::handle<probe> h(p);
    rt().destroy(p);
    frame();
    EXPECT_TRUE(h.expired());
    h.reset();
    EXPECT_FALSE(h.expired());
}

TEST_F(CoreHandles, CastFindsTheDerivedTypeOrNothing) {
    start();
    probe* p = spawn("A");
    engine::handle<engine::component> base(p);
    EXPECT_EQ(base.cast<probe>().get(), p);
    // No component of this type is ever attached, so the cast has to give an empty handle rather
    // than reinterpret the probe.
    struct other : engine::component {};
    EXPECT_FALSE(base.cast<other>());
    engine::handle<engine::component> same(p);
    EXPECT_TRUE(base == same);
}

TEST_F(CoreHandles, GuardedCallbackRunsOnlyWhileItsOwnerExists) {
    start();
    probe* p = spawn("A");
    int calls = 0;
    auto cb = engine::guarded(p, [&calls](int n) { calls += n; });
    cb(2);
    rt().destroy(&p->game_object());
    frame();
    // The owner is gone, so this call does nothing: the sum stays 2, where a call that got through
    // would make it 7.
    cb(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(CoreHandles, EventSkipsListenersAndBindingsWhoseOwnersAreGone) {
    start();
    probe* stay = spawn("Stay");
    probe* gone = spawn("Gone");
    engine::event ev;
    // The binding and the listener of the doomed probe are added first, which shows that a dead
    // entry does not stop the ones behind it.
    ev.bindings.push_back(
        {engine::handle<engine::component>(gone), rt().types().find("Probe")->operation("Ping"), {}});
    ev.bindings.push_back(
        {engine::handle<engine::component>(stay), rt().types().find("Probe")->operation("Ping"), {}});
    std::vector<std::string> heard;
    ev.add_listener(gone, [&] { heard.push_back("gone"); });
    ev.add_listener(stay, [&] { heard.push_back("stay"); });
    // A null owner ties the listener to no object, so it is called however many objects go away.
    ev.add_listener(nullptr, [&] { heard.push_back("unowned"); });
    rt().destroy(&gone->game_object());
    frame();
    // Drops the life-cycle lines of both probes, leaving the next take() with nothing but what
    // invoke() causes.
    take();
    ev.invoke();
    EXPECT_THAT(take(), ElementsAre("Stay:Ping"));
    EXPECT_THAT(heard, ElementsAre("stay", "unowned"));

    ev.remove_all_listeners();
    heard.clear();
    ev.invoke();
    EXPECT_TRUE(heard.empty());
    EXPECT_THAT(take(), ElementsAre("Stay:Ping")) << "template bindings stay";
}

TEST_F(CoreHandles, ListenerAddedWhileTheEventRunsWaitsForTheNextInvoke) {
    engine::event ev;
    int inner = 0;
    // Each run of the outer listener adds one more inner listener. The first invoke adds one
    // without calling it; the second calls that one and adds another, so inner is 1, not 2. No
    // runtime is needed for this.
    ev.add_listener(nullptr, [&] { ev.add_listener(nullptr, [&] { ++inner; }); });
    ev.invoke();
    EXPECT_EQ(inner, 0);
    ev.invoke();
    EXPECT_EQ(inner, 1);
}

TEST_F(CoreHandles, SignalSubscriptionEndsWithItsOwner) {
    start();
    probe* a = spawn("A");
    probe* b = spawn("B");
    engine::signal<int> sig;
    std::vector<std::string> got;
    sig.subscribe(a, [&](int v) { got.push_back("a" + std::to_string(v)); });
    sig.subscribe(b, [&](int v) { got.push_back("b" + std::to_string(v)); });
    sig.emit(1);
    rt().destroy(&a->game_object());
    frame();
    // Only b is left to hear the second value, so "b2" arrives without an "a2".
    sig.emit(2);
    EXPECT_THAT(got, ElementsAre("a1", "b1", "b2"));
}

}  // namespace
}  // namespace core_test
