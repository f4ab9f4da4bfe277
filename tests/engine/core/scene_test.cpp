// Scenes by build index: deferred loads that replace the whole scene, persistent objects, failures.
#include <gmock/gmock.h>

#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CoreScenes : public fixture {
protected:
    // The position in the list passed to start() is the build index: Menu 0, Play 1, Broken 2.
    // Broken does no harm here, since its unknown component type is reported only when it is
    // loaded.
    void SetUp() override {
        write_asset("Scenes/Menu", R"({"scene": true, "objects": [
            {"name": "Controller", "components": [{"type": "Probe", "label": "menu"}]},
            {"name": "Canvas", "children": [{"name": "Panel"}]}
        ]})");
        write_asset("Scenes/Play", R"({"scene": true, "objects": [
            {"name": "Controller", "components": [{"type": "Probe", "label": "play"}]}
        ]})");
        write_asset("Scenes/Broken", R"({"scene": true, "objects": [
            {"name": "Controller", "components": [{"type": "Nope"}]}
        ]})");
        start({"Scenes/Menu", "Scenes/Play", "Scenes/Broken"});
        std::string error;
        // Outside a frame the immediate load takes effect before it returns, so each test begins
        // in Menu.
        ASSERT_TRUE(rt().load_scene_now(0, &error)) << error;
    }
    // Returns a handle and not a pointer, because the tests ask after a load whether the old
    // controller still exists. With no Controller, or none with a probe, the handle is empty.
    engine::handle<probe> controller() const {
        engine::object* o = rt_->find("Controller");
        return engine::handle<probe>(o ? o->get_component<probe>() : nullptr);
    }
};

TEST_F(CoreScenes, LoadAskedForDuringAFrameTakesEffectAfterIt) {
    auto menu = controller();
    ASSERT_TRUE(menu);
    // Uses up the first frame, so menu:start is out of the way and missing from the list below.
    frame();
    take();
    // The request comes in the middle of update, yet menu:late still runs: the old scene finishes
    // its frame before it is torn down. The new objects wake at once but start only in a later
    // frame.
    log().on["menu:update"] = [](probe& p) { p.rt().load_scene(1); };
    frame();
    EXPECT_THAT(take(), ElementsAre("menu:fixed", "menu:update", "menu:late", "menu:disable", "menu:destroy",
                                    "play:awake", "play:enable"));
    EXPECT_EQ(rt().active_scene(), 1);
    EXPECT_FALSE(menu) << "the old scene's controller is gone";
    EXPECT_EQ(rt().find("Canvas"), nullptr);
    ASSERT_TRUE(controller());
    EXPECT_EQ(controller()->label, "play");
}

TEST_F(CoreScenes, ReloadingTheSceneMakesFreshObjects) {
    auto first = controller();
    unsigned generation = rt().scene_generation();
    rt().load_scene(0);
    frame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(controller());
    EXPECT_NE(controller().get(), nullptr);
    // The index is 0 before and after, so it cannot show a reload. The generation goes up by one
    // with the load.
    EXPECT_EQ(rt().scene_generation(), generation + 1);
}

TEST_F(CoreScenes, PersistentObjectsSurviveWithoutBeingDisabled) {
    probe* manager = spawn("Manager");
    probe* child = spawn("Child", &manager->game_object());
    rt().dont_destroy_on_load(&child->game_object());  // marks the whole tree from its root
    frame();
    take();
    rt().load_scene(1);
    frame();
    auto lines = take();
    for (const auto& l : lines) {
        EXPECT_THAT(l, ::testing::Not(HasSubstr("Manager:disable")));
        EXPECT_THAT(l, ::testing::Not(HasSubstr("Child:disable")));
    }
    ASSERT_NE(rt().find("Manager/Child"), nullptr);
    // The same pointer as before: the object was kept, not built again.
    EXPECT_EQ(rt().find("Manager")->get_component<probe>(), manager);
    rt().load_scene(0);
    frame();
    EXPECT_NE(rt().find("Manager"), nullptr);
    // Controller and Canvas from Menu, plus Manager, make 3. Going to another scene and back does
    // not double the kept object.
    EXPECT_EQ(rt().roots().size(), 3u);
}

TEST_F(CoreScenes, SceneLoadIsAnnouncedAfterTheNewObjectsAreAwake) {
    probe* manager = spawn("Manager");
    // The subscriber must outlive the load it waits for, so its object is kept across scenes.
    rt().dont_destroy_on_load(&manager->game_object());
    std::vector<std::string> seen;
    // The callback looks up the controller itself. Reading "play" shows that the old scene is gone
    // and the new one is in place by then.
    rt().scene_loaded().subscribe(
        manager, [&](int index) { seen.push_back(std::to_string(index) + ":" + controller()->label); });
    rt().load_scene(1);
    frame();
    EXPECT_THAT(seen, ElementsAre("1:play"));
}

TEST_F(CoreScenes, FailedLoadKeepsTheCurrentSceneAndSaysWhy) {
    struct failure {
        int index;
        const char* message;
    };
    // One index lies outside the list, the other names a scene that fails while it is being built.
    for (const failure& f : {failure{7, "no scene with build index 7"},
                             failure{2, "Scenes/Broken: Controller: unknown component type \"Nope\""}}) {
        auto menu = controller();
        // The request itself reports nothing. The failure shows after the frame, in scene_error
        // and in the last log line.
        rt().load_scene(f.index);
        frame();
        EXPECT_EQ(rt().scene_error(), f.message);
        EXPECT_EQ(rt().active_scene(), 0);
        // The old controller is still alive, so a failed load does not cost the player the scene
        // already running.
        EXPECT_TRUE(menu) << "scene " << f.index;
        EXPECT_THAT(log_lines_.back(), HasSubstr(f.message));
    }
    // A later load that succeeds clears the old message.
    rt().load_scene(1);
    frame();
    EXPECT_EQ(rt().scene_error(), "");
}

TEST_F(CoreScenes, ImmediateLoadAskedForInsideAFrameWaitsForItsEnd) {
    auto menu = controller();
    take();
    // Inside a frame, true means that the request was accepted, not that the scene is loaded.
    log().on["menu:update"] = [](probe& p) { EXPECT_TRUE(p.rt().load_scene_now(1)); };
    frame();
    EXPECT_FALSE(menu);
    EXPECT_EQ(rt().active_scene(), 1);
    // No frame ran before this one, so menu:start belongs to the list.
    EXPECT_THAT(take(), ElementsAre("menu:start", "menu:fixed", "menu:update", "menu:late", "menu:disable",
                                    "menu:destroy", "play:awake", "play:enable"));
}

TEST_F(CoreScenes, LoadAskedForWhileASceneIsBeingBuiltWaitsForIt) {
    // The hook asks for scene 0 while scene 1 is still waking its objects. Replacing the scene at
    // that point would destroy the objects being built.
    log().on["play:awake"] = [](probe& p) { p.rt().load_scene_now(0); };
    rt().load_scene(1);
    frame();
    // The first frame ends with scene 1 complete and the request still waiting. The second frame
    // carries it out.
    EXPECT_EQ(rt().active_scene(), 1);
    log().on.clear();
    frame();
    EXPECT_EQ(rt().active_scene(), 0);
    EXPECT_EQ(controller()->label, "menu");
}

}  // namespace
}  // namespace core_test
