// The menu's panel stack and Back: which panels are pushed once and which every time they open, the
// rate-us pop-up that Back closes first, the bottom entry, a missing entry, and what Back shows again.
#include <gmock/gmock.h>

#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

// The stack is the menu's own temp list, whose last entry is the top. Tests read it directly and,
// in one case, push onto it.
class MenuBackStack : public menu_fixture {
protected:
    std::size_t depth() { return menu().temp.size(); }
    // The stack must hold an entry, as back() on an empty container is undefined.
    engine::object* top() { return menu().temp.back().get(); }
    void back() {
        menu().MainBackBtn();
        run(0.4);  // the panel's pop-out
    }
};

// One row describes a panel through member pointers, so a single loop can open it, find its canvas
// and know whether opening it again pushes a second entry.
struct opening {
    const char* op;
    void (MenuManager::*open)();
    engine::handle<engine::object> MenuManager::*canvas;
    bool push_always;
};

TEST_F(MenuBackStack, PanelsArePushedOnceOrEveryTimeTheyOpen) {
    const std::vector<opening> cases{
        {"Goto_LevelSelection", &MenuManager::Goto_LevelSelection, &MenuManager::levelSelection_Canvas,
         false},
        {"GotoShopCanvas", &MenuManager::GotoShopCanvas, &MenuManager::Shop_Canvas, false},
        {"GetCoinsCanvas", &MenuManager::GetCoinsCanvas, &MenuManager::GetCoins_Canvas, true},
        {"Goto_DailyReward", &MenuManager::Goto_DailyReward, &MenuManager::dailyReward_Canvas, false},
        {"Goto_TimeReward", &MenuManager::Goto_TimeReward, &MenuManager::timeReward_Canvas, false},
        {"Goto_SpinWheel", &MenuManager::Goto_SpinWheel, &MenuManager::SpinWheel_Canvas, false},
        {"Goto_DailyTask", &MenuManager::Goto_DailyTask, &MenuManager::dailyTask_Canvas, true},
        {"Goto_Settings", &MenuManager::Goto_Settings, &MenuManager::settings_Canvas, false},
        {"Goto_Close_Panel", &MenuManager::Goto_Close_Panel, &MenuManager::Quit_Canvas, false},
    };
    open_menu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        // Every case starts with the main menu alone on the stack, and the Back presses at the end
        // of the loop restore that for the next one.
        ASSERT_EQ(depth(), 1u);
        (menu().*c.open)();
        step(1, dt);
        // The canvas is read after opening, since a panel is created when it is first asked for.
        engine::object* canvas = (menu().*c.canvas).get();
        ASSERT_NE(canvas, nullptr) << "the panel was not created";
        EXPECT_TRUE(canvas->active_self());
        EXPECT_EQ(top(), canvas);
        (menu().*c.open)();
        step(1, dt);
        // Menu, panel and the same panel again make 3; where an open panel is not pushed twice the
        // depth stays 2.
        EXPECT_EQ(depth(), c.push_always ? 3u : 2u);
        EXPECT_EQ((menu().*c.canvas).get(), canvas) << "opened twice, created twice";

        int presses = 0;
        // The limit of 5 presses ends the loop if Back fails to take an entry off.
        while (depth() > 1 && presses < 5) {
            back();
            ++presses;
        }
        // The stack goes from 3 to 1 in two presses or from 2 to 1 in one, so each press removes
        // exactly one entry.
        EXPECT_EQ(presses, c.push_always ? 2 : 1);
        EXPECT_FALSE(canvas->active_self()) << "Back left the panel on screen";
        EXPECT_TRUE(menu().Play_Btn->active_self());
        EXPECT_FALSE(menu().backBtn_obj->active_self());
    }
}

// Covers both ways back: the spin wheel is closed by a button inside its own panel, the level
// selection by the shared Back button in the top bar.
TEST_F(MenuBackStack, PlayAndQuitHideAndBackShowsThemAgain) {
    open_menu();
    menu().Goto_SpinWheel();
    run(0.6);
    EXPECT_FALSE(menu().Play_Btn->active_self());
    EXPECT_FALSE(menu().Quit_Btn->active_self());
    tap("SpinWheel_Canvas/Panel/Back");
    run(0.4);
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(menu().Play_Btn->active_self());
    EXPECT_TRUE(menu().Quit_Btn->active_self()) << "the panel's Back gives the quit button back";

    menu().Goto_LevelSelection();
    run(0.6);
    EXPECT_TRUE(menu().backBtn_obj->active_self());
    tap("Top_Canvas/Safe/Bar/Back");
    run(0.4);
    EXPECT_EQ(depth(), 1u);
    EXPECT_FALSE(menu().backBtn_obj->active_self());
    EXPECT_FALSE(menu().levelSelection_Canvas->active_self());
}

TEST_F(MenuBackStack, BackClosesTheRateUsPopUpFirst) {
    open_menu();
    menu().Goto_LevelSelection();
    menu().Goto_RateUs();
    step(1, dt);
    engine::object* rate = menu().rateUs_Canvas.get();
    ASSERT_NE(rate, nullptr);
    // The pop-up is held in window instead of temp, so Back can tell it apart from the panels.
    EXPECT_EQ(menu().window.get(), rate);
    EXPECT_EQ(depth(), 2u) << "the pop-up is not on the stack";

    back();
    EXPECT_FALSE(rate->active_self());
    EXPECT_FALSE(menu().window);
    EXPECT_EQ(depth(), 2u);
    EXPECT_TRUE(menu().levelSelection_Canvas->active_self()) << "Back went past the pop-up";

    // A pop-up that is already closed is forgotten, and Back goes on to the stack.
    menu().Goto_RateUs();
    // The pop-up is hidden without Back, so window still points at it. A single Back then has to
    // clear window and also pop the level selection, taking the depth from 2 to 1.
    rate->set_active(false);
    back();
    EXPECT_FALSE(menu().window);
    EXPECT_EQ(depth(), 1u);
}

TEST_F(MenuBackStack, BackOnTheBottomEntryHidesBackAndShowsPlay) {
    open_menu();
    // Sets up by hand a state where Back is shown and Play hidden with nothing above the menu.
    // Back puts the buttons right without popping the last entry.
    menu().ShowBackBtn(true);
    menu().Play_Btn->set_active(false);
    back();
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(menu().menu_Canvas->active_self()) << "the bottom entry stays";
    EXPECT_FALSE(menu().backBtn_obj->active_self());
    EXPECT_TRUE(menu().Play_Btn->active_self());
}

TEST_F(MenuBackStack, AMissingEntryBelowTheTopLeavesTheStackAsItIs) {
    open_menu();
    engine::object* gone = rt().create_object("Gone");
    // Builds the stack menu, destroyed object, settings. Back finds no panel to return to below
    // the top, so it hides settings but keeps all three entries.
    menu().temp.emplace_back(gone);
    rt().destroy(gone);
    step(1, dt);
    menu().Goto_Settings();
    step(1, dt);
    ASSERT_EQ(depth(), 3u);
    engine::object* settings = top();
    back();
    EXPECT_EQ(depth(), 3u);
    EXPECT_EQ(top(), settings);
    EXPECT_FALSE(settings->active_self()) << "the top panel still closes";
}

}  // namespace
}  // namespace menu_test
