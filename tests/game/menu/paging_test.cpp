// The level selection's pages: which levels a page shows, where the arrows and the scrollbar stand, how
// each slot is drawn, browsing with the arrows and choosing a level — for valid progress exactly by the
// paging rule, and for progress values a damaged file may hold without reading outside the level list.
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "src/meta/menu/LoadScene.h"
#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

// The three ways a slot can be drawn. slot_look reads one from the screen, expected_page builds a
// page of them, and the tests compare whole pages.
enum class look { locked, played, to_play };

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of look. Without it a failed page comparison would print raw bytes instead of names.
void PrintTo(look l, std::ostream* os) {
    *os << (l == look::locked ? "locked" : l == look::played ? "played" : "to play");
}

// Turns what the level selection draws into values that are easy to compare: a look for each slot
// and a short string for its stars. A test opens the selection over a chosen record, then compares
// page_looks() with expected_page() and the paging counters with numbers.
class LevelSelectionPaging : public menu_fixture {
protected:
    // Opens the menu over this progress and opens the level selection (a later launch: no tutorial).
    void open_selection(std::function<void(SaveData&)> progress) {
        launch_options o;
        o.progress = [progress](SaveData& d) { progress(d); };
        open_menu(o);
        menu().Goto_LevelSelection();
        run(0.6);
        // A fatal check inside a helper leaves the helper, not the test. The tests that call it
        // therefore look at HasFatalFailure() before they use ls(), which would otherwise
        // dereference a null pointer.
        ASSERT_NE(selection(), nullptr);
    }

    LevelSelection_Manager& ls() { return *selection(); }

    // How slot j is drawn, checked for consistency between its background, padlock, label and button.
    look slot_look(int j) {
        LevelsUI& s = ls().levelsUIElements[static_cast<std::size_t>(j)];
        const engine::color c = s.levelStatusIcon->color;
        const bool lock = s.lockSprite->active_self();
        const bool label = s.levelNoTxt->game_object().active_self();
        const bool clickable = s.levelBtn->interactable;
        // The background colour decides the look, and the padlock, label and button must then
        // agree with it. The checks are not fatal, so a half-drawn slot is reported by its number
        // and the rest of the page is still read.
        if (c == ls().levelLocked.color) {
            EXPECT_TRUE(lock && !label && !clickable) << "slot " << j << " is drawn locked by halves";
            return look::locked;
        }
        EXPECT_TRUE(!lock && label && clickable) << "slot " << j << " is drawn open by halves";
        EXPECT_EQ(s.levelNoTxt->text, std::to_string(s.levelNo));
        if (c == ls().levelToPlay.color) {
            EXPECT_TRUE(s.btnAnimation->enabled()) << "the slot to play does not call for attention";
            return look::to_play;
        }
        // A background of none of the three colours ends up here too. It is reported as a failure,
        // though the slot is still returned as played.
        EXPECT_EQ(c, ls().levelPlayed.color) << "slot " << j;
        return look::played;
    }

    // Stars as drawn on slot j: 'g' golden, 'd' dark (open, not earned), 'x' gray (locked).
    std::string stars_of(int j) {
        std::string out;
        // Stars are read in the order the slot holds them, so "ggd" means the first two are
        // golden. A colour that matches none of the three gives '?', which makes the comparison
        // fail with the position visible.
        for (auto& star : ls().levelsUIElements[static_cast<std::size_t>(j)].stars) {
            const engine::color c = star->color;
            out += c == ls().goldenStar.color ? 'g'
                   : c == ls().darkStar.color ? 'd'
                   : c == ls().grayStar.color ? 'x'
                                              : '?';
        }
        return out;
    }

    // expected_page builds 16 slots while this loop uses PageSize, so the vector comparison also
    // fails if the two sizes differ.
    std::vector<look> page_looks() {
        std::vector<look> out;
        for (int j = 0; j < LevelSelection_Manager::PageSize; ++j) out.push_back(slot_look(j));
        return out;
    }

    // The page drawn with `open` played slots, then the slot to play at `to_play` (-1: none), the rest
    // locked — as slots are laid out when the unlocked levels form one run from the page's start.
    static std::vector<look> expected_page(int open, int to_play) {
        // The slot to play overwrites a played one, so it counts among the open slots: open 16
        // with to_play 15 gives slots 0 to 14 played and 15 to play. The callers keep both within
        // the 16 slots, since the indexing is unchecked.
        std::vector<look> out(16, look::locked);
        for (int j = 0; j < open; ++j) out[static_cast<std::size_t>(j)] = look::played;
        if (to_play >= 0) out[static_cast<std::size_t>(to_play)] = look::to_play;
        return out;
    }
};

// One progress record and the state it must lead to. cnt is the number of levels before the page,
// so slot j shows level cnt + j + 1. cpage, which places the arrows and scrollbar, is listed
// separately because it can differ from cnt / 16.
struct page_case {
    const char* name;
    int unlocked, total, list;  // list: entries in the level list
    int cnt, cpage, totalpage;
    double scrollbar;
    bool left, right;
    int open;     // slots drawn open (from the first)
    int to_play;  // the slot drawn as the one to play, -1: none
};

// In the first rows, the slots come from (unlocked - 1) / 16 and the arrows from unlocked / 16.
// For 17 both give 1; for 16 they give 0 and 1. The last page is (200 - 1) / 16 = 12, and page 1
// puts the scrollbar at 1/12. With one page the scrollbar stays at 0 and both arrows are off. With
// 250 unlocked of 200, the last page shows levels 193 to 200 as played, and none to play, since
// level 250 is not there.
TEST_F(LevelSelectionPaging, PageArrowsScrollbarAndSlotsFollowTheProgress) {
    const std::vector<page_case> cases{
        {"first level", 1, 200, 200, 0, 0, 12, 0.0, false, true, 1, 0},
        {"unlocked a multiple of 16", 16, 200, 200, 0, 1, 12, 1.0 / 12, true, true, 16, 15},
        {"first level of page 1", 17, 200, 200, 16, 1, 12, 1.0 / 12, true, true, 1, 0},
        {"everything unlocked", 200, 200, 200, 192, 12, 12, 1.0, true, false, 8, 7},
        {"guarded: nothing unlocked", 0, 200, 200, 0, 0, 12, 0.0, false, true, 0, -1},
        {"guarded: no levels counted", 1, 0, 200, 0, 0, 0, 0.0, false, false, 1, 0},
        {"guarded: one page of ten", 3, 10, 10, 0, 0, 0, 0.0, false, false, 3, 2},
        {"guarded: one full page", 16, 16, 16, 0, 0, 0, 0.0, false, false, 16, 15},
        {"guarded: unlocked beyond the levels", 250, 200, 200, 192, 12, 12, 1.0, true, false, 8, -1},
        {"guarded: a list shorter than unlocked", 5, 200, 3, 0, 0, 12, 0.0, false, true, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_selection([c](SaveData& d) {
            progress_of(c.unlocked, c.total)(d);
            // The list is resized after progress_of has filled the record, so its length can
            // disagree with the counted levels. In the last row 5 levels are unlocked but the list
            // has 3 entries: three slots are open and none is to play. The loop rewrites the
            // entries so that added ones are numbered as well.
            d.gameLvl_Data.resize(static_cast<std::size_t>(c.list));
            for (int n = 1; n <= c.list; ++n) d.gameLvl_Data[static_cast<std::size_t>(n - 1)] = {true, n, 0};
        });
        if (HasFatalFailure()) return;
        EXPECT_EQ(ls().CNT, c.cnt);
        EXPECT_EQ(ls().CPage, c.cpage);
        EXPECT_EQ(ls().totalpage, c.totalpage);
        EXPECT_DOUBLE_EQ(ls().sliderValuetoslider, c.scrollbar);
        // The scrollbar holds a float and the manager a double, so 1.0 / 12 is narrowed before
        // this comparison.
        EXPECT_FLOAT_EQ(ls()._scrollbar->value, static_cast<float>(c.scrollbar));
        EXPECT_EQ(ls().leftBtn->interactable, c.left);
        EXPECT_EQ(ls().righttBtn->interactable, c.right);
        // Slots past the last level are numbered too: on the page starting at 193, slot 15 carries
        // 208 although there are 200 levels.
        for (int j = 0; j < 16; ++j)
            EXPECT_EQ(ls().levelsUIElements[static_cast<std::size_t>(j)].levelNo, c.cnt + j + 1);
        EXPECT_EQ(page_looks(), expected_page(c.open, c.to_play));
    }
}

TEST_F(LevelSelectionPaging, StarsShowTheStoredCountWithinZeroToThree) {
    // Entry i belongs to level i + 1. With six levels unlocked, the last value, 1, is the level to
    // play, and slot 6 is the first locked one. 7 and -4 lie outside the range and must be drawn
    // as 3 and 0.
    const std::vector<int> stored{2, 3, 0, 7, -4, 1};
    open_selection([&](SaveData& d) {
        progress_of(6, 200)(d);
        for (std::size_t i = 0; i < stored.size(); ++i) d.gameLvl_Data[i].lvlStars = stored[i];
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(stars_of(0), "ggd");
    EXPECT_EQ(stars_of(1), "ggg");
    EXPECT_EQ(stars_of(2), "ddd");
    EXPECT_EQ(stars_of(3), "ggg") << "more than three stars stored";
    EXPECT_EQ(stars_of(4), "ddd") << "fewer than none stored";
    EXPECT_EQ(stars_of(5), "gdd") << "the level to play shows its own stars too";
    EXPECT_EQ(stars_of(6), "xxx") << "a locked level";
}

TEST_F(LevelSelectionPaging, ArrowsBrowseThePagesAndStopAtTheEnds) {
    // With 17 unlocked the selection opens on page 1, where level 17 is the slot to play. The n %
    // 4 rule gives the neighbouring levels different star counts, so a page drawn with shifted
    // entries would be noticed.
    open_selection(progress_of(17, 200, [](int n) { return n % 4; }));
    if (HasFatalFailure()) return;
    tap("LevelSelection_Canvas/Panel/Pager/Left");
    EXPECT_EQ(ls().CNT, 0);
    EXPECT_EQ(ls().CPage, 0);
    EXPECT_FALSE(ls().leftBtn->interactable);
    EXPECT_TRUE(ls().righttBtn->interactable);
    EXPECT_DOUBLE_EQ(ls().sliderValuetoslider, 0.0);
    EXPECT_EQ(page_looks(), expected_page(16, -1)) << "levels 1-16 are all played";
    for (int j = 0; j < 16; ++j) {
        // Slot j shows level j + 1: slot 2 is level 3 with 3 % 4 = 3 stars, "ggg", and slot 3 is
        // level 4 with none, "ddd".
        EXPECT_EQ(stars_of(j), std::string(static_cast<std::size_t>((j + 1) % 4), 'g') +
                                   std::string(static_cast<std::size_t>(3 - (j + 1) % 4), 'd'));
        // Slot 0 drew level 17 as the one to play just before the tap, so its animation has to be
        // off now that it shows level 1.
        EXPECT_FALSE(ls().levelsUIElements[static_cast<std::size_t>(j)].btnAnimation->enabled());
    }

    tap("LevelSelection_Canvas/Panel/Pager/Right");
    EXPECT_EQ(ls().CNT, 16);
    EXPECT_EQ(ls().CPage, 1);
    EXPECT_EQ(page_looks(), expected_page(0, 0)) << "level 17 to play again";

    // From page 1, eleven steps reach page 12 and CNT 16 + 11 * 16 = 192. The two extra calls must
    // change nothing. They are made directly because the arrow is disabled at the end and a tap
    // would not reach the limit in the method itself.
    for (int k = 0; k < 13; ++k) ls().IncrementLevels();
    EXPECT_EQ(ls().CNT, 192) << "the last page starts at level 193";
    EXPECT_EQ(ls().CPage, 12);
    EXPECT_FALSE(ls().righttBtn->interactable);
    EXPECT_DOUBLE_EQ(ls().sliderValuetoslider, 1.0);
    EXPECT_EQ(page_looks(), expected_page(0, -1));

    // Twelve steps lead back from page 12 to page 0; the other two must not take CNT or CPage
    // below zero.
    for (int k = 0; k < 14; ++k) ls().DecrementLevels();
    EXPECT_EQ(ls().CNT, 0);
    EXPECT_EQ(ls().CPage, 0);
    EXPECT_FALSE(ls().leftBtn->interactable);
    EXPECT_TRUE(ls().righttBtn->interactable);
}

TEST_F(LevelSelectionPaging, WithSixteenUnlockedTheFirstPageStandsOnPageOne) {
    // Level 16 is the last slot of page 0, but 16 / 16 = 1 for the arrows, so the test starts with
    // CNT at 0 and CPage at 1.
    open_selection(progress_of(16, 200));
    if (HasFatalFailure()) return;
    // Page 0 is shown while the arrows and the scrollbar stand on page 1: back goes to page 0 and stops.
    ls().DecrementLevels();
    EXPECT_EQ(ls().CNT, 0);
    EXPECT_EQ(ls().CPage, 0);
    EXPECT_FALSE(ls().leftBtn->interactable);
    // After the step back both counters stand on page 0, so one step forward moves them together
    // again.
    ls().IncrementLevels();
    EXPECT_EQ(ls().CNT, 16);
    EXPECT_EQ(ls().CPage, 1);
    EXPECT_EQ(page_looks(), expected_page(0, -1)) << "levels 17-32 are locked";
}

TEST_F(LevelSelectionPaging, ChoosingALevelHandsItToTheLoadingCanvas) {
    open_selection(progress_of(3, 200));
    if (HasFatalFailure()) return;
    // Slot names count from 1, so Slot_05 is level 5, beyond the three unlocked. The record must
    // keep its current level, and the handle to the loading canvas must still be empty.
    tap("LevelSelection_Canvas/Panel/Grid/Slot_05");
    EXPECT_EQ(save().currentlvl, 1) << "a locked slot cannot be chosen";
    EXPECT_FALSE(menu().loading_Canvas);

    tap("LevelSelection_Canvas/Panel/Grid/Slot_02");
    EXPECT_EQ(save().currentlvl, 2);
    EXPECT_EQ(save().lastLevelPlayed, 2);
    ASSERT_TRUE(menu().loading_Canvas);
    EXPECT_TRUE(menu().loading_Canvas->active_self());
    // This 2 is a scene index, the one the settings tests load for a game. It equals the chosen
    // level by coincidence and would not change with it.
    EXPECT_EQ(menu().loading_Canvas->get_component<LoadScene>()->sceneIndex, 2);
    EXPECT_FALSE(menu().eventSystem->active_self()) << "the menu's buttons stay on while loading";
    EXPECT_TRUE(has_event("Level_Loading"));
}

// The first launch's hand points at Play from over the menu, but every panel opened meanwhile (quit,
// settings, the coming-soon panels) is drawn over it.
TEST_F(LevelSelectionPaging, TheFirstLaunchsHandStaysUnderEveryPanel) {
    const struct {
        const char* canvas;
        void (MenuManager::*open)();
    } panels[] = {
        {"Exit_Canvas", &MenuManager::Goto_Close_Panel},
        {"Setting_Canvas", &MenuManager::Goto_Settings},
        {"DailyReward_Canvas", &MenuManager::Goto_DailyReward},
        {"TimeReward_Canvas", &MenuManager::Goto_TimeReward},
        {"SpinWheel_Canvas", &MenuManager::Goto_SpinWheel},
    };
    launch();
    finish_start_up({});
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(1, &error)) << error;
    step(1, dt);
    ASSERT_TRUE(menu().Tutorial_menu_Canvas->active_self());
    // The hand's sorting order is read once, before a panel opens, and serves as the lower bound
    // for each panel in the loop.
    const int hand = menu().Tutorial_menu_Canvas->get_component<engine::canvas>()->sorting_order;
    for (const auto& p : panels) {
        SCOPED_TRACE(p.canvas);
        (menu().*p.open)();
        run(0.6);
        engine::object* panel = find(p.canvas);
        ASSERT_NE(panel, nullptr);
        // The order must be strictly greater, since equal orders would not guarantee that the
        // panel is drawn on top. The search includes children because a panel's canvas component
        // need not be on its root object.
        EXPECT_GT(panel->get_component_in_children<engine::canvas>()->sorting_order, hand);
        EXPECT_TRUE(menu().Tutorial_menu_Canvas->active_self()) << "the hand is still there, under the panel";
        // Each panel is closed before the next one opens, so each is compared with the hand on its
        // own and not on top of the previous panel.
        menu().BackBtnPressed();
        run(0.6);
    }
}

TEST_F(LevelSelectionPaging, FirstLaunchShowsTheTutorialAndTheBannerSpaceOnce) {
    launch();
    finish_start_up({});
    // The tutorial depends on this being the first session, so a count other than 1 ends the test
    // before the checks that would mislead.
    ASSERT_EQ(rt().prefs().get_int("SessionCount"), 1);
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(1, &error)) << error;
    step(1, dt);
    EXPECT_TRUE(menu().Tutorial_menu_Canvas->active_self());
    tap("Menu_Canvas/Safe/Play");
    ASSERT_NE(selection(), nullptr);
    EXPECT_TRUE(selection()->Tutorial_lvlSel_Canvas->active_self());
    EXPECT_FALSE(menu().Tutorial_menu_Canvas->active_self()) << "the menu's hand stays over the panel";
    EXPECT_EQ(find("LevelSelection_Canvas")->get_component<engine::canvas>()->sorting_order, 60);

    engine::object* space = Ads_Manager::instance->ad_Space.get();
    ASSERT_NE(space, nullptr);
    // The space is switched off by hand before each choice. Finding it active afterwards then
    // shows that LoadLevel switched it on, and finding it inactive shows that the second call left
    // it alone.
    space->set_active(false);
    selection()->LoadLevel(0);
    EXPECT_TRUE(General_Manager::Instance->isTut);
    EXPECT_TRUE(space->active_self()) << "the banner space shows on the first choice";
    space->set_active(false);
    selection()->LoadLevel(0);
    EXPECT_FALSE(space->active_self()) << "a second choice does nothing extra";

    // A later launch shows neither tutorial.
    open_menu();
    // The data folder is kept, so the second launch counts as session 2. Neither hand may show
    // then, although no level has been completed in this test.
    ASSERT_EQ(rt().prefs().get_int("SessionCount"), 2);
    EXPECT_FALSE(menu().Tutorial_menu_Canvas->active_self());
    menu().Goto_LevelSelection();
    step(1, dt);
    EXPECT_FALSE(selection()->Tutorial_lvlSel_Canvas->active_self());
}

}  // namespace
}  // namespace menu_test
