#include "src/meta/gift/TimeReward.h"

#include "engine/core/runtime.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/progress_access.h"
#include "src/core/save/stored_time.h"
#include "src/meta/menu/MenuManager.h"
#include "src/meta/rewards/reward_time.h"
#include "src/services/notifications/MobileNotification.h"

namespace {

constexpr int collectable = -1;
constexpr int locked = 1;
constexpr int claim_sound = 4;

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

}  // namespace

void TimeReward::on_enable() {
    if (MenuManager* menu = MenuManager::instance.get()) {
        set_active(menu->Quit_Btn, false);
        notification_Canvas = menu->notification_Canvas;
        notification_popup = menu->notification_popup;
        notificationTxt = menu->notificationTxt;
        notificationTitleTxt = menu->notificationTxt_Title;
        Notification_Image = menu->Notification_Image;
    }
    // A clock moved back never locks the gift for longer than its 12 hours.
    if (SaveData* data = mindbend::save_data())
        mindbend::cap_unlock_time(data->NextTR_LastClaimTime, rt().clock().now(), LockSeconds);
    SetupStatus();
    if (TimeReward_Panel) mindbend::pop_in(TimeReward_Panel->transform(), overScale);
}

void TimeReward::on_disable() {
    if (MenuManager* menu = MenuManager::instance.get()) set_active(menu->Quit_Btn, true);
}

void TimeReward::update() {
    TRTime();
}

void TimeReward::SetupStatus() {
    const SaveData* data = mindbend::save_data();
    if (!data) return;
    timeDifference = mindbend::seconds_until(data->NextTR_LastClaimTime, rt().clock().now());
    const bool open = data->TR_RewardCollected == collectable;
    set_active(notClickAble, !open);
    if (TimeReward_Reward_Btn) {
        TimeReward_Reward_Btn->set_enabled(open);
        if (!open) TimeReward_Reward_Btn->transform().local_scale = {1, 1, 1};
    }
}

void TimeReward::ClaimReward() {
    SaveData* data = mindbend::save_data();
    if (!data || data->TR_RewardCollected != collectable) return;
    // The lock goes into the record first, so the save that the coins trigger holds it too.
    const engine::local_time now = rt().clock().now();
    data->TR_LastClaimTime = mindbend::format_stored_time(now);
    data->NextTR_LastClaimTime = mindbend::format_stored_time(mindbend::add_seconds(now, LockSeconds));
    data->TR_RewardCollected = locked;
    if (MenuManager* menu = MenuManager::instance.get()) {
        menu->AddCoins(data->TR_Coins);
    } else {
        mindbend::add_coins(*data, data->TR_Coins);
        mindbend::save_progress();
    }
    close_panel();
    schedule_reminder();
    rewardClaimed = false;
    SetupStatus();
    mindbend::play_sfx(claim_sound);
    mindbend::send_event("TR_Collect_Now");
    mindbend::send_event("TR_Congrats_Popop");
}

void TimeReward::TRTime() {
    SaveData* data = mindbend::save_data();
    if (!data) return;
    TimeOnlyTxt = mindbend::seconds_until(data->NextTR_LastClaimTime, rt().clock().now());
    // A time that cannot be read counts as passed, so a damaged record never keeps the gift locked.
    if (!mindbend::stored_time_passed(data->NextTR_LastClaimTime, rt().clock().now())) {
        if (data->TR_RewardCollected == locked && timerText)
            timerText->set_text(mindbend::format_countdown(TimeOnlyTxt));
        return;
    }
    if (!rewardClaimed) {
        rewardClaimed = true;
        data->TR_RewardCollected = collectable;
        SetupStatus();
    }
    if (timerText) timerText->set_text("00:00:00");
}

// The canvas goes away; when it is the top of the menu's panel stack, through the menu's Back, so that
// closing a later panel never brings it back.
void TimeReward::close_panel() {
    MenuManager* menu = MenuManager::instance.get();
    if (menu && TimeReward_Canves && !menu->temp.empty() &&
        menu->temp.back().get() == TimeReward_Canves.get()) {
        menu->MainBackBtn();
        return;
    }
    set_active(TimeReward_Canves, false);
}

void TimeReward::TR_Event() {
    mindbend::send_event("TR_Cross");
}

// The reminder that the gift can be collected again.
void TimeReward::schedule_reminder() {
    if (MobileNotification* reminders = MobileNotification::instance.get()) reminders->SendNotification(1);
}
