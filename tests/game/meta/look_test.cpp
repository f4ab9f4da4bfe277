// The reward panels as a player sees them, in each of their states. Each picture is rendered (a broken
// canvas or a failed draw shows up here); with MINDBEND_LOOK_DIR set they are kept to be looked at.
#include "src/core/hud/GP_UI_Manager.h"
#include "src/meta/daily_reward/DailyReward.h"
#include "src/meta/spin_wheel/SpinWheelManager.h"
#include "tests/game/meta/meta_fixture.h"

namespace meta_test {
namespace {

// Walks the reward panels and the shop through their states and takes a picture at each. The tests
// prepare the save, use the same menu calls and taps as a player, and let game time pass before
// each picture so that it shows a settled panel or, for the wheel, one in motion. No picture is
// compared with a reference here; the assertions cover the steps that could fail on the way, an ad
// and a scene load. The order of the steps matters, because each picture builds on the state the
// one before it left.
class RewardLook : public meta_fixture {};

TEST_F(RewardLook, DailyRewardOfferedClaimedAndDoubled) {
    launch_options o;
    o.progress = progress_of(1, 20);
    open_menu(o);
    open_menu(o);  // a later launch, without the first launch's tutorial
    run(1);        // the rewarded ad loads
    set_now("2026-03-10T15:40:00+01:00");
    // The index counts from zero, so 2 means three days are claimed and day 4 is next; the time
    // stored below has already passed.
    save().DR_RewardCollected = 2;
    save().NextDR_LastClaimTime = "2026-03-09T23:40:00.0000000+01:00";
    menu().Goto_DailyReward();
    run(0.8);
    screenshot(picture("daily_reward_day4_offered"));
    tap("DailyReward_Canvas/Panel/Collect");
    run(0.8);
    screenshot(picture("daily_reward_claim_popup"));
    menu().HideNotification();
    run(0.6);
    screenshot(picture("daily_reward_day4_claimed"));
    tap("DailyReward_Canvas/Panel/DoubleReward");
    ASSERT_TRUE(watch_rewarded_ad());
    run(0.3);
    menu().HideNotification();
    run(0.6);
    screenshot(picture("daily_reward_day4_doubled"));
}

TEST_F(RewardLook, SpinWheelReadySpinningAndPaid) {
    launch_options o;
    o.progress = progress_of(1, 20);
    open_menu(o);
    open_menu(o);
    // Two spins cover both taps below without an ad in between.
    save().SpinsClaimed = 2;
    menu().Goto_SpinWheel();
    run(0.8);
    screenshot(picture("spin_wheel_ready"));
    tap("SpinWheel_Canvas/Panel/SpinButton");
    // After 1 s the wheel still turns; the 4 s that follow bring it to rest with the prize shown.
    run(1.0);
    screenshot(picture("spin_wheel_turning"));
    run(4);
    screenshot(picture("spin_wheel_prize"));
    tap("SpinWheel_Canvas/Notification/Popup/Close");
    run(0.6);
    // The whole weight lies on the fourth segment, which wins nothing, so the second spin is sure
    // to give the no-win picture.
    find("SpinWheel_Canvas")->get_component<SpinWheelManager>()->probabilities = {0, 0, 0, 100, 0, 0, 0, 0};
    find("SpinWheel_Canvas")->get_component<SpinWheelManager>()->setCf = false;
    tap("SpinWheel_Canvas/Panel/SpinButton");
    run(6);
    screenshot(picture("spin_wheel_no_win"));
    tap("SpinWheel_Canvas/Notification/Popup/Close");
    run(0.6);
    // With no spins left the button asks for an ad instead; going to the wheel again refreshes the
    // panel, which is still open.
    save().SpinsClaimed = 0;
    menu().Goto_SpinWheel();
    run(0.3);
    screenshot(picture("spin_wheel_for_ad"));
}

TEST_F(RewardLook, GiftCollectableAndLocked) {
    launch_options o;
    o.progress = progress_of(1, 20);
    open_menu(o);
    open_menu(o);
    menu().Goto_TimeReward();
    run(0.8);
    screenshot(picture("gift_collectable"));
    tap("TimeReward_Canvas/Panel/Collect");
    run(0.8);
    menu().HideNotification();
    run(0.5);
    // Collecting closed the panel, so it has to be opened again to show the locked state.
    menu().Goto_TimeReward();
    run(0.8);
    screenshot(picture("gift_locked"));
}

TEST_F(RewardLook, ShopFromTheMenu) {
    launch_options o;
    o.progress = progress_of(7, 20);
    open_menu(o);
    open_menu(o);
    menu().GotoShopCanvas();
    run(0.8);
    screenshot(picture("shop_menu"));
    menu().MainBackBtn();
    run(0.5);
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(2, &error)) << error;
    // The gameplay interface has to be up before its Instance is used on the next line.
    run(2);
    GP_UI_Manager::Instance->GotoShopCanvas();
    run(0.8);
    screenshot(picture("shop_gameplay"));
}

}  // namespace
}  // namespace meta_test
