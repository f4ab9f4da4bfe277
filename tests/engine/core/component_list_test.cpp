// Systems that serve one kind of component keep their own lists; the frame passes call only the types that
// define each callback. Both must reach exactly the components a walk over every component would reach.
#include "engine/core/component_list.h"

#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

// Lists the probes it is offered and, each frame, writes the labels of the active ones.
class probe_watcher : public engine::system {
public:
    std::vector<std::string> seen;
    engine::component_list<probe> probes;

    void component_listed(engine::runtime&, engine::component& c) override { probes.offer(c); }
    void render(engine::runtime&) override {
        seen.clear();
        probes.for_each_active([&](probe& p) { seen.push_back(p.label); });
    }
};

// Not registered: its type is unknown to the registry, so the runtime cannot know what it overrides.
class unregistered_probe : public probe {
public:
    using probe::probe;
    void update() override { note("own-update"); }
};

class ComponentLists : public fixture {};

TEST_F(ComponentLists, ASystemSeesTheActiveOnesOfItsKindInCreationOrderWhenAddedBeforeOrAfterThem) {
    start();
    spawn("early");
    auto* watcher = rt().add_system(std::make_unique<probe_watcher>());
    probe* off = spawn("disabled");
    probe* gone = spawn("destroyed");
    spawn("late");
    engine::object* hidden = rt().create_object("hidden");
    hidden->add_component<probe>("inactive");
    hidden->set_active(false);
    off->set_enabled(false);
    rt().create_object("plain");  // no probe: not listed

    rt().step(0.02);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"early", "destroyed", "late"}));
    EXPECT_EQ(watcher->probes.size(), 5u);

    rt().destroy(&gone->game_object());
    rt().step(0.02);
    rt().step(0.02);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(watcher->probes.size(), 4u);
}

TEST_F(ComponentLists, AnUnregisteredSubclassStillGetsItsFrameCallbacks) {
    start();
    rt().create_object("sub")->add_component<unregistered_probe>("sub");
    take();
    rt().step(0.02);
    auto lines = log().take({"fixed", "own-update", "late"});
    EXPECT_EQ(lines, (std::vector<std::string>{"sub:fixed", "sub:own-update", "sub:late"}));
}

}  // namespace
}  // namespace core_test
