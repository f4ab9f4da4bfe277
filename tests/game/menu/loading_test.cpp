// The loading canvas: its bar fills over 3 s of real time from empty each time it shows, and one load of
// its target scene follows 1 s after the bar reaches 0.98 — not before, not twice, not while hidden,
// whatever the game's time scale.
#include <gmock/gmock.h>

#include "src/meta/menu/LoadScene.h"
#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

class LoadingCanvas : public menu_fixture {
protected:
    // Looks the component up on each call, because a new launch replaces the menu and its canvas.
    // The loading canvas has to exist by then.
    LoadScene& loading() { return *menu().loading_Canvas->get_component<LoadScene>(); }
    float fill() { return loading().FillBar->fill_amount; }
};

struct timing_case {
    const char* name;
    double time_scale;
};

TEST_F(LoadingCanvas, OneLoadOneSecondAfterTheBarReaches98Percent) {
    // At a time scale of 0 scaled time stands still, so the second case passes only if both the
    // bar and the delay run on real time.
    for (const timing_case c : {timing_case{"normal time", 1.0}, timing_case{"time stopped", 0.0}}) {
        SCOPED_TRACE(c.name);
        open_menu();
        int loads = 0;
        // Subscribed after the menu has opened, so the menu's own load is not counted.
        rt().scene_loaded().subscribe(nullptr, [&](int) { ++loads; });
        menu().Goto_LoadingCanvas();
        rt().time_mut().time_scale = c.time_scale;
        const double started = rt().time().realtime;
        ASSERT_TRUE(run_until([&] { return fill() >= LoadScene::LoadAt; }, 4));
        const double reached = rt().time().realtime;
        EXPECT_TRUE(loading().sceneLoaded);
        EXPECT_TRUE(loading().GlowImages->active_self());
        // A linear fill would reach 0.98 after 2.94 s. A quadratic ease-out gets there at 3 × (1 −
        // √0.02), about 2.58 s.
        EXPECT_NEAR(reached - started, 2.58, 0.05) << "the bar eases out over 3 s";

        // The two runs stop 0.1 s before and 0.05 s after the delay ends, so the load has to fall
        // between them.
        run(LoadScene::LoadDelaySeconds - 0.1);
        EXPECT_EQ(rt().active_scene(), 1);
        EXPECT_EQ(loads, 0) << "loaded before the second was up";
        run(0.15);
        EXPECT_EQ(rt().active_scene(), 2);
        EXPECT_EQ(loads, 1);
        rt().time_mut().time_scale = 1;
        run(3);
        EXPECT_EQ(loads, 1) << "loaded twice";
    }
}

TEST_F(LoadingCanvas, HiddenItNeitherFillsNorLoadsAndShownAgainItStartsOver) {
    open_menu();
    menu().Goto_LoadingCanvas();
    run(1);
    EXPECT_GT(fill(), 0.3f);
    menu().loading_Canvas->set_active(false);
    // Bar and delay together take under 4 s, so 5 s would be enough to load if the hidden canvas
    // kept running.
    run(5);
    EXPECT_EQ(rt().active_scene(), 1);

    menu().ShowLoadingScreen();
    // Read before any frame is stepped, so the reset has to happen in the showing itself.
    EXPECT_EQ(fill(), 0.0f) << "the bar starts empty on each showing";
    EXPECT_FALSE(loading().GlowImages->active_self());
    step(1, dt);
    EXPECT_LT(fill(), 0.05f);
    ASSERT_TRUE(run_until([&] { return rt().active_scene() == 2; }, 5));
}

TEST_F(LoadingCanvas, LoadsTheSceneItIsAimedAt) {
    open_menu();
    menu().ShowLoadingScreen();
    // The target is changed after the canvas is shown and still counts, so it is read when the
    // load happens.
    loading().sceneIndex = 0;
    ASSERT_TRUE(run_until([&] { return rt().active_scene() == 0; }, 5));

    open_menu();
    menu().ShowLoadingScreen();
    loading().sceneIndex = 7;
    run(5);
    EXPECT_EQ(rt().active_scene(), 1) << "a scene that does not exist is not loaded";
    EXPECT_TRUE(logged("no scene 7"));
}

}  // namespace
}  // namespace menu_test
