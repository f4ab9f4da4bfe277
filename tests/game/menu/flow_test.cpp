// The road through the menu as a player takes it: splash, main menu, Play, a level, back home to the
// level selection, and the panel buttons that the gameplay screen's panels share with the menu.
#include <gmock/gmock.h>

#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

class MenuFlow : public menu_fixture {};

// Starts with launch alone, so the splash runs its course and opens the menu itself. Scene numbers
// follow the order given at start-up: 0 is the splash, 1 the menu and 2 the gameplay scene.
TEST_F(MenuFlow, SplashMenuLevelAndHomeToTheLevelSelectionOnce) {
    launch_options o;
    o.remote_json = R"({"Level_Pause": 0})";  // no interstitial on the way home
    launch(o);
    ASSERT_TRUE(run_until([&] { return rt().active_scene() == 1; }, 8));
    step(1, dt);
    ASSERT_TRUE(MenuManager::instance);
    EXPECT_FALSE(menu().levelSelection_Canvas) << "the menu opened on the level selection";

    tap("Menu_Canvas/Safe/Play");
    run(0.6);
    EXPECT_TRUE(active("LevelSelection_Canvas"));
    EXPECT_TRUE(has_event("MM_Play_Button"));
    EXPECT_TRUE(has_event("LS_PopupShow"));
    tap("LevelSelection_Canvas/Panel/Grid/Slot_01");
    EXPECT_TRUE(active("Canvas_Loading"));
    // Both singletons have to exist before the level is used, so the wait is on them and not on
    // the scene number.
    ASSERT_TRUE(run_until([&] { return GameManager::Instance && GP_UI_Manager::Instance; }, 5));
    EXPECT_EQ(rt().active_scene(), 2);
    EXPECT_EQ(save().currentlvl, 1);
    run(1);
    EXPECT_TRUE(has_event("LevelStart_1"));

    tap("Top_Canvas/Safe/Bar/Pause");
    run(0.6);
    tap("Paused_Canvas/Panel/Home");
    EXPECT_TRUE(has_event("PP_Home"));
    // Home leaves a request in this preference: 1 asks the next menu to open on the level
    // selection, and that menu sets it back to 0.
    EXPECT_EQ(rt().prefs().get_int("LevelSelection_Manager"), 1);
    ASSERT_TRUE(run_until([&] { return rt().active_scene() == 1; }, 6)) << "home never reached the menu";
    step(1, dt);
    ASSERT_TRUE(menu().levelSelection_Canvas) << "home did not land in the level selection";
    EXPECT_TRUE(menu().levelSelection_Canvas->active_self());
    // The level selection lies on top of the main menu entry, so Back still leads to the menu.
    EXPECT_EQ(menu().temp.size(), 2u);
    EXPECT_EQ(rt().prefs().get_int("LevelSelection_Manager"), 0) << "the request was not used up";

    // Loads the menu again with the request at 0, so it has to open without the level selection.
    rt().load_scene(1);
    run(0.2);
    EXPECT_FALSE(menu().levelSelection_Canvas) << "the level selection opened a second time";
}

TEST_F(MenuFlow, PausePanelButtonsCallTheGameplayScreenAndSendTheirEvents) {
    launch_options o;
    o.offline = true;  // no ad breaks: each call goes straight through
    open_menu(o);
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(2, &error)) << error;
    // The wait includes the level object, because its name is needed for the expected event text.
    ASSERT_TRUE(
        run_until([&] { return GameManager::Instance && GameManager::Instance->current_Level_Object; }, 3));
    // The skip event ends with the level object's name and its component type, so a level named L
    // would give PP_Rew_SkipL_L (LvlInfo).
    const std::string level_text =
        GameManager::Instance->current_Level_Object->game_object().name + " (LvlInfo)";

    tap("Top_Canvas/Safe/Bar/Pause");
    run(0.6);
    // Checked first, so that the later false shows Close resumed the game and not that it was
    // never halted.
    ASSERT_TRUE(GameManager::Instance->IsGamePlayHalted);
    tap("Paused_Canvas/Panel/Close");
    EXPECT_TRUE(has_event("Pause_Cross"));
    EXPECT_FALSE(GameManager::Instance->IsGamePlayHalted) << "resume did not reach the gameplay screen";
    run(0.5);

    tap("Top_Canvas/Safe/Bar/Pause");
    run(0.6);
    tap("Paused_Canvas/Panel/Skip");
    EXPECT_TRUE(has_event("PP_Rew_SkipL_" + level_text));
    run(1.5);  // the ad break's overlay, which pays nothing offline

    // The skip was not granted, so the pause panel is still open and Restart can be tapped without
    // pausing again.
    tap("Paused_Canvas/Panel/Restart");
    EXPECT_TRUE(has_event("PP_Restart"));
    EXPECT_TRUE(has_event("LevelRestart_1"));
}

TEST_F(MenuFlow, TheCoinShopOverALevelHandsPlayBack) {
    open_menu();
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(2, &error)) << error;
    ASSERT_TRUE(run_until([&] { return GP_UI_Manager::Instance && GameManager::Instance; }, 3));
    run(0.5);
    // The shop is opened through the gameplay screen and not the menu, which halts the level and
    // sets GPShow to 1. Closing it has to undo both.
    GP_UI_Manager::Instance->GotoShopCanvas();
    run(0.6);
    ASSERT_TRUE(active("Shop_Canvas"));
    EXPECT_TRUE(GameManager::Instance->IsGamePlayHalted);
    EXPECT_EQ(rt().prefs().get_int("GPShow"), 1);

    tap("Shop_Canvas/Panel/Close");
    // Play resumes with the tap itself, before the panel has finished closing; the canvas is
    // checked after a further 0.4 s.
    EXPECT_FALSE(GameManager::Instance->IsGamePlayHalted) << "the level stayed halted behind the shop";
    EXPECT_EQ(rt().prefs().get_int("GPShow"), 0);
    EXPECT_TRUE(has_event("GP_MO_Back"));
    run(0.4);
    EXPECT_FALSE(active("Shop_Canvas"));
}

}  // namespace
}  // namespace menu_test
