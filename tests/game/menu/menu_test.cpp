// The main menu itself: its start (coins, stored times, the once-per-run notification set-up, the
// tutorial), the coin operations and the notification pop-up, watch-for-coins, the outside links, share,
// the quit confirmation, the daily-reward badge, touch particles and the desktop's Esc.
#include <gmock/gmock.h>

#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "src/core/save/stored_time.h"
#include "src/meta/menu/daily_reward_status.h"
#include "src/meta/menu/menu_links.h"
#include "tests/game/menu/menu_fixture.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The pop-up readers go through menu(), which dereferences the current MenuManager::instance on
// each call. They therefore follow the menu of the latest launch, and need a launch that has
// reached the menu scene first.
class MainMenu : public menu_fixture {
protected:
    std::string popup_message() { return menu().notificationTxt->text; }
    std::string popup_title() { return menu().notificationTxt_Title->text; }
    bool popup_open() { return menu().notification_Canvas->active_self(); }
};

// The record pairs a daily reward that is due (collected -1) with a timed gift that is not, so one
// start shows both branches: the first gets a new time, the second keeps its text unchanged.
TEST_F(MainMenu, StartShowsTheCoinsAndStampsRewardTimesThatAreDue) {
    launch_options o;
    o.progress = [](SaveData& d) {
        d.totalCoins = 345;
        d.DR_RewardCollected = -1;
        d.DR_LastClaimTime = "o";
        d.TR_RewardCollected = 1;
        d.TR_LastClaimTime = "2026-03-09T08:00:00.0000000+01:00";
    };
    open_menu(o);
    // The first 16 characters of a stored time run from the year to the minute, as in
    // 2026-03-09T08:00. Comparing just those lets seconds pass between the stamp and this reading
    // of the clock.
    const std::string now = mindbend::format_stored_time(rt().clock().now());
    EXPECT_EQ(menu().totalCoins_text->text, "345");
    EXPECT_EQ(save().DR_LastClaimTime.substr(0, 16), now.substr(0, 16));
    EXPECT_EQ(save().NextDR_LastClaimTime, save().DR_LastClaimTime);
    EXPECT_EQ(save().TR_LastClaimTime, "2026-03-09T08:00:00.0000000+01:00")
        << "a gift not yet due keeps its time";
    EXPECT_TRUE(rt().prefs().has_key("LevelSelection_Manager"));
    // The fallback of -1 differs from the expected 0, so a missing key cannot pass for a stored
    // zero.
    EXPECT_EQ(rt().prefs().get_int("LevelSelection_Manager", -1), 0);
    EXPECT_TRUE(has_event("Main_Menu"));
    run(1);
    EXPECT_EQ(sdk().visible_banners().size(), 1u) << "the menu shows the banner";
}

TEST_F(MainMenu, NotificationSetUpIsAskedForOncePerRun) {
    open_menu();
    // What each call leaves in the log: the permission asked once, the channels (also registered by the
    // manager's own first frame), the first entry of the daily cycle and of the motivational cycle.
    const std::vector<std::pair<std::string, int>> calls{
        {"permission android.permission.POST_NOTIFICATIONS", 1},
        {"Channels Registered", 2},
        {"Notification 14 Will Be Trigger At:", 1},
        {"Notification 28 Will Be Trigger At:", 1}};
    // The counts are taken before the scene is loaded again, as the baseline for the second loop
    // below.
    for (auto& [line, times] : calls) EXPECT_EQ(count_logged(line), times) << line;
    EXPECT_TRUE(MenuManager::sendNotifications);

    // Loading the menu scene again inside the same run must leave the counts as they were.
    // MenuManager::sendNotifications is static, so it outlives the manager object that the reload
    // replaces.
    rt().load_scene(1);
    run(0.2);
    for (auto& [line, times] : calls) EXPECT_EQ(count_logged(line), times) << line;

    // Leaving: the menu and the notification manager each schedule the info reminder.
    rt().send_application_focus(false);
    EXPECT_EQ(count_logged("Info Notification Schedule"), 2);

    open_menu();  // a new run sets the cycles up again; the permission is not asked again
    // The counts are back at one run's worth rather than doubled, so the log being counted starts
    // afresh with the launch. The permission drops to 0 because the data folder is kept between
    // launches.
    for (auto& [line, times] : calls)
        EXPECT_EQ(count_logged(line), line.starts_with("permission") ? 0 : times) << line;
}

TEST_F(MainMenu, CoinsChangeOnScreenAndOnDisk) {
    open_menu();
    // The starting balance is read, not assumed, so the checks below are on differences: +30, then
    // 30 - 12 = +18.
    const int before = save().totalCoins;
    menu().AddCoins(30);
    EXPECT_EQ(save().totalCoins, before + 30);
    EXPECT_EQ(menu().totalCoins_text->text, std::to_string(before + 30));
    EXPECT_TRUE(popup_open());
    EXPECT_EQ(popup_message(), "you get your reward\nx30");
    EXPECT_EQ(popup_title(), "congrats");
    EXPECT_FALSE(menu().backBtn_obj->active_self());
    EXPECT_FALSE(menu().exitBtn->active_self()) << "the pop-up hides the exit button";
    // save() is the record in memory, so the file is parsed separately to show that AddCoins has
    // already written it. No frame runs in between; a write put off to a later frame would fail
    // here.
    auto on_disk = nlohmann::json::parse(mindbend::testing::read_text(data.path() / "SaveData.json"));
    EXPECT_EQ(on_disk["totalCoins"], before + 30);

    menu().DeductCoins(12);
    EXPECT_EQ(menu().totalCoins_text->text, std::to_string(before + 18));
    on_disk = nlohmann::json::parse(mindbend::testing::read_text(data.path() / "SaveData.json"));
    EXPECT_EQ(on_disk["totalCoins"], before + 18);

    // The pop-up gets time to open before the tap, which is aimed at the button's screen point and
    // would miss a button that is not yet in place. The wait after the tap covers the closing.
    run(0.6);
    tap("Notification_Canvas/Panel/Collect");
    run(0.4);
    EXPECT_FALSE(popup_open());
    EXPECT_TRUE(menu().exitBtn->active_self());
}

TEST_F(MainMenu, WatchForCoinsOfflineSaysTheVideoIsNotAvailable) {
    launch_options o;
    o.offline = true;
    open_menu(o);
    const int before = save().totalCoins;
    tap("Menu_Canvas/Safe/Right/FreeCoins");
    EXPECT_TRUE(popup_open());
    EXPECT_EQ(popup_message(), "VIDEO IS NOT AVAILABLE");
    EXPECT_EQ(popup_title(), "OOPS!");
    // Three more seconds give an ad that starts late the chance to show itself; without them the
    // two checks below could pass too early.
    run(3);
    EXPECT_EQ(sdk().showing(), nullptr);
    EXPECT_EQ(save().totalCoins, before);
}

TEST_F(MainMenu, AWatchedVideoPaysFiftyCoins) {
    open_menu();
    run(1);  // the rewarded ad loads
    const int before = save().totalCoins;
    menu().WatchAdForReward();
    // The two waits follow the order of a rewarded ad: the reward is earned while it shows, then
    // it closes. The coins are compared after the closing and a short run, so the test does not
    // depend on which of the two moments triggers the payment.
    ASSERT_TRUE(run_until([&] { return sdk().reward_earned(); }, 40)) << "the rewarded ad never paid";
    ASSERT_TRUE(run_until([&] { return sdk().showing() == nullptr; }, 5)) << "the ad stayed up";
    run(0.2);
    EXPECT_EQ(save().totalCoins, before + 50);
    EXPECT_EQ(popup_message(), "You Have Earned COINS : <color=#1F79D4>50");
    EXPECT_EQ(popup_title(), "congrats");
}

TEST_F(MainMenu, LinksOpenInTheBrowserAndShareCopiesTheMessage) {
    open_menu();
    tap("Menu_Canvas/Safe/Bottom/More");
    // The expected address is read from the menu's own field, so this checks that the button is
    // wired to its field, not what the address is.
    EXPECT_EQ(platform->last_url(), menu().more_Link);
    EXPECT_TRUE(has_event("More")) << "the More button goes through the panel button component";
    tap("Menu_Canvas/Safe/Bottom/Privacy");
    EXPECT_EQ(platform->last_url(), menu().privacy_Link);
    menu().Open_RateLink();
    EXPECT_EQ(platform->last_url(), menu().rateUs_Link);

    tap("Menu_Canvas/Safe/Bottom/Share");
    EXPECT_EQ(platform->last_share(), std::string("Download Tilequest. Get for Free. \nCheers\n\n") +
                                          mindbend::links::other_game_store);
    // A fatal check, because the next line follows the pointer.
    ASSERT_NE(platform->current_toast(), nullptr);
    EXPECT_THAT(platform->current_toast()->text, HasSubstr("clipboard"));
    EXPECT_TRUE(logged("share \"Download Tilequest\""));
}

TEST_F(MainMenu, QuitAsksFirstAndNoGoesBack) {
    open_menu();
    tap("Menu_Canvas/Safe/Bottom/Quit");
    run(0.6);
    EXPECT_TRUE(has_event("MM_Quit_Game"));
    EXPECT_FALSE(menu().Top_Canvas->active_self()) << "the top bar shows over the quit panel";
    EXPECT_FALSE(menu().Play_Btn->active_self());

    tap("Exit_Canvas/Panel/No");
    EXPECT_TRUE(has_event("Q_No"));
    EXPECT_TRUE(menu().Top_Canvas->active_self());
    // temp is the stack of open panels: 1 is the menu alone, 2 the menu with the quit panel. The
    // No button brings the top bar back at once, while the panel leaves the stack during the run
    // that follows.
    EXPECT_EQ(menu().temp.size(), 2u) << "No leaves the panel on the stack until its Back runs";
    run(0.8);
    EXPECT_EQ(menu().temp.size(), 1u);
    EXPECT_FALSE(menu().Quit_Canvas->active_self());
    EXPECT_TRUE(menu().Play_Btn->active_self());
    EXPECT_FALSE(rt().quit_requested());

    // The panel is opened a second time after being closed, so this also shows that answering No
    // leaves the quit button usable.
    tap("Menu_Canvas/Safe/Bottom/Quit");
    run(0.6);
    tap("Exit_Canvas/Panel/Yes");
    EXPECT_TRUE(has_event("Q_Yes"));
    EXPECT_TRUE(rt().quit_requested());
}

TEST_F(MainMenu, EscClosesWhatIsOpenAndAtTheBottomAsksToQuit) {
    open_menu();
    menu().Goto_LevelSelection();
    run(0.6);
    input->feed_back();
    run(0.5);
    EXPECT_EQ(menu().temp.size(), 1u);
    EXPECT_FALSE(menu().levelSelection_Canvas->active_self());

    // The pop-up is opened with the menu at the bottom of the stack. If Esc were passed on to the
    // menu as well, the quit panel would be pushed and the stack would hold 2 instead of 1.
    menu().AddCoins(5);
    input->feed_back();
    run(0.5);
    EXPECT_FALSE(popup_open()) << "Esc closes the pop-up first";
    EXPECT_EQ(menu().temp.size(), 1u);

    input->feed_back();
    run(0.5);
    // The handle is tested before it is followed, so a quit panel that did not open ends the test
    // here instead of dereferencing nothing.
    ASSERT_TRUE(menu().Quit_Canvas);
    EXPECT_TRUE(menu().Quit_Canvas->active_self());
}

// One row for daily_reward_available: the stored progress of the cycle, the stored claim time and
// the answer expected at the fixed time in the test. A collected value of -1 stands for a
// restarted cycle.
struct availability_case {
    const char* name;
    int collected;
    std::string last_claim;
    bool available;
};

// The rule is called directly with a record and a time, so no game is launched. The limit is
// inclusive: 24 hours after the claim is available, 23 hours 59 minutes is not. Times are compared
// as instants: 07:30+00:00 is 08:30+01:00, one hour before now. A restarted cycle skips the
// comparison, so even a future claim time gives true.
TEST_F(MainMenu, DailyRewardIsAvailableAfterAWholeDayOrWhenTheCycleRestarted) {
    const engine::local_time now = *mindbend::parse_stored_time("2026-03-10T09:30:00.0000000+01:00");
    const std::vector<availability_case> cases{
        {"cycle restarted, claimed just now", -1, "2026-03-10T09:30:00.0000000+01:00", true},
        {"cycle restarted, claim in the future", -1, "2026-03-12T09:30:00.0000000+01:00", true},
        {"claimed 25 hours ago", 2, "2026-03-09T08:30:00.0000000+01:00", true},
        {"claimed exactly a day ago", 2, "2026-03-09T09:30:00.0000000+01:00", true},
        {"claimed a minute less than a day ago", 2, "2026-03-09T09:31:00.0000000+01:00", false},
        {"claimed an hour ago in another zone", 2, "2026-03-10T07:30:00.0000000+00:00", false},
        {"claim time ahead of the clock", 2, "2026-03-11T09:30:00.0000000+01:00", false},
        {"unreadable claim time", 2, "o", true},
    };
    for (const auto& c : cases) {
        SaveData d;
        d.DR_RewardCollected = c.collected;
        d.DR_LastClaimTime = c.last_claim;
        EXPECT_EQ(mindbend::daily_reward_available(d, now), c.available) << c.name;
    }
}

// The claim time must lie less than a day behind the fixture's clock, or the badge would show from
// the start. The shake has two possible targets: the ad icon while no reward waits, the reward
// button once one does.
TEST_F(MainMenu, TheBadgeAndItsShakeFollowTheDailyReward) {
    launch_options o;
    o.progress = [](SaveData& d) {
        d.DR_RewardCollected = 3;
        d.DR_LastClaimTime = "2026-03-10T08:00:00.0000000+01:00";
    };
    open_menu(o);
    auto* tweens = engine::tween_manager::of(rt());
    EXPECT_FALSE(menu().dailyReward_alert->active_self());
    EXPECT_TRUE(tweens->is_tweening(menu().adicon->transform()));
    EXPECT_FALSE(tweens->is_tweening(menu().reward->transform()));

    save().DR_RewardCollected = -1;
    // The record was changed by hand, so the status is checked again here; this must stop the one
    // shake as well as start the other.
    menu().CheckDRStatus();
    EXPECT_TRUE(menu().dailyReward_alert->active_self())
        << "a restarted cycle shows the badge whatever the time";
    EXPECT_TRUE(tweens->is_tweening(menu().reward->transform()));
    EXPECT_FALSE(tweens->is_tweening(menu().adicon->transform()));
    run(12);
    EXPECT_TRUE(tweens->is_tweening(menu().reward->transform())) << "the shake goes on forever";
}

TEST_F(MainMenu, TouchesBurstParticlesForAQuarterSecond) {
    open_menu();
    engine::particle_system& p = *menu().clickParticle;
    EXPECT_FALSE(p.emission_enabled);
    // The expected world point fits a 1080 by 1920 screen with 100 pixels to a unit, measured from
    // the centre: (300 - 540) / 100 = -2.4 and (960 - 1450) / 100 = -4.9. Screen y grows
    // downwards, world y upwards.
    input->feed_touch_down(0, {300, 1450});
    step(1, dt);
    EXPECT_TRUE(p.emission_enabled);
    EXPECT_NEAR(p.transform().position().x, -2.4f, 0.01f);
    EXPECT_NEAR(p.transform().position().y, -4.9f, 0.01f);
    EXPECT_EQ(p.transform().position().z, 0.0f);
    input->feed_touch_up(0, {300, 1450});
    // The two checks stand on either side of a quarter second whichever end of the touch it is
    // counted from: 0.2 s and 0.3 s after the release, or 0.22 s and 0.32 s after the touch, which
    // came one frame earlier.
    run(0.2);
    EXPECT_TRUE(p.emission_enabled);
    run(0.1);
    EXPECT_FALSE(p.emission_enabled);
}

}  // namespace
}  // namespace menu_test
