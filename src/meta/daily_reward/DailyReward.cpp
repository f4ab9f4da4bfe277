/*
 * Runs the daily strip from the saved record, the clock and one stored preference. on_enable
 * repairs the record, computes the amounts and calls SetupStatus, which offers the next day or the
 * last claimed day's extra. ClaimReward and AfterRewardedAd pay, then go through RewardClaimed,
 * which calls SetupStatus again to redraw. Three values carry the state between these calls:
 * Claim_Count is the day shown, DR_RewardCollected the last day recorded as claimed, and
 * rewardMultiplayer is 2 before a claim and 1 once only the extra is left. Payment code must
 * change the record or preference before it adds coins.
 */
#include "src/meta/daily_reward/DailyReward.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/progress_access.h"
#include "src/core/save/stored_time.h"
#include "src/meta/menu/MenuManager.h"
#include "src/meta/rewards/reward_time.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/notifications/MobileNotification.h"

namespace {

// The offered day's attention shake and the Collect button's pulse.
constexpr float shake_seconds = 10;
constexpr float shake_strength = 0.1f;
constexpr int shake_vibrato = 5;
constexpr float shake_randomness = 5;
constexpr float pulse_scale = 1.05f;
// The pulse plays back and forth, so growing to 1.05 and returning to 1 takes two of these
// periods.
constexpr float pulse_seconds = 1;
constexpr int claim_sound = 4;
constexpr int label_bonus = 5;

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

// Gives null for an index outside the list, so a colour list that is too short leaves the widget's
// colour as it was. The pointer goes into the vector and must not be kept across a resize.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

// A component as the engine writes it in text: its object name and its type.
std::string text_form(const engine::component* c) {
    if (!c) return "null";
    const engine::type_info* type = c->type();
    return c->game_object().name + " (" + (type ? type->name : std::string("component")) + ")";
}

// Coins into the record: through the menu when there is one (which shows the reward and saves).
void pay(int amount) {
    if (MenuManager* menu = MenuManager::instance.get()) {
        menu->AddCoins(amount);
        return;
    }
    if (SaveData* data = mindbend::save_data()) mindbend::add_coins(*data, amount);
    mindbend::save_progress();
}

}  // namespace

// ---- amounts ----

double DailyReward::CalculateReward(int day) const {
    // Without a record the amount is worked out for level 0. Days count from 1 here, while strip
    // indexes count from 0.
    const SaveData* data = mindbend::save_data();
    return mindbend::grown_amount(valueFromRemoteConfig, data ? data->totalUnlockLevel : 0, day);
}

// Fills the amounts the labels show, with day d in slot d - 1. It must run before TextChcek, which
// skips slots that are 0.
void DailyReward::CalculateRewardsForWeek() {
    DR_HintCoins.assign(7, 0.0);
    for (int d = 1; d <= 7; ++d) DR_HintCoins[d - 1] = CalculateReward(d);
    PrintRewards();
}

void DailyReward::PrintRewards() {
    for (std::size_t i = 0; i < DR_HintCoins.size(); ++i)
        rt().log().info("Day " + std::to_string(i + 1) +
                        " Reward: " + std::to_string(static_cast<int>(DR_HintCoins[i])));
}

// What a day pays: computed afresh, so the labels' bonus after a finished cycle and the amounts cleared
// when the panel closes never change a payment.
double DailyReward::amount_of(int index) const {
    return index >= 0 && index < 7 ? CalculateReward(index + 1) : 0;
}

void DailyReward::TextChcek() {
    for (std::size_t i = 0; i < Ref_DR.size() && i < DR_HintCoins.size(); ++i)
        if (DR_HintCoins[i] > 0 && Ref_DR[i].rewardvalue)
            Ref_DR[i].rewardvalue->set_text("X" + std::to_string(static_cast<int>(DR_HintCoins[i])));
}

// The bonus adds up over repeated calls, so 100 becomes 105 and then 110, until
// CalculateRewardsForWeek starts afresh. Cleared slots stay at 0, which keeps TextChcek from
// writing a label for them.
void DailyReward::RewardValueChcek() {
    for (double& amount : DR_HintCoins)
        if (amount > 0) amount += label_bonus;
}

// ---- the panel ----

void DailyReward::on_enable() {
    valueFromRemoteConfig = mindbend::remote_base_reward();
    if (MenuManager* menu = MenuManager::instance.get()) {
        set_active(menu->Quit_Btn, false);
        notification_Canvas = menu->notification_Canvas;
        notification_popup = menu->notification_popup;
        notificationTxt = menu->notificationTxt;
        notificationTitleTxt = menu->notificationTxt_Title;
    }
    // Has to be set before the record is checked and before SetupStatus runs, as both use it as
    // the strip's length. With seven days, a recorded index from -1 to 5 is kept and a 6 becomes
    // -1.
    totalRewards = static_cast<int>(Ref_DR.size());
    if (SaveData* data = mindbend::save_data()) {
        // A cycle whose last day is claimed (or an index outside the strip) starts over.
        if (data->DR_RewardCollected < -1 || data->DR_RewardCollected >= totalRewards - 1)
            data->DR_RewardCollected = -1;
        const engine::local_time now = rt().clock().now();
        // The limit is one hour longer than the wait record_claim would store at this same moment,
        // so a time written by a claim just made stays within it.
        mindbend::cap_unlock_time(data->NextDR_LastClaimTime, now,
                                  (mindbend::whole_hours_to_midnight(now) + 1) * 3600.0);
    }
    CalculateRewardsForWeek();
    const SaveData* data = mindbend::save_data();
    // Both start at the last claimed day. SetupStatus relies on this: only when Claim_Count equals
    // the record, or is -1, does it move on to a new day.
    Claim_Count = current = data ? data->DR_RewardCollected : -1;
    set_active(doubleRewardBtnObject, false);
    set_active(Collect_btnObject, false);
    set_active(notclickable, true);
    SetupStatus();
    if (DailyReward_Panel) mindbend::pop_in(DailyReward_Panel->transform(), overScale);
}

void DailyReward::start() {
    TextChcek();
}

void DailyReward::update() {
    DRTime();
}

void DailyReward::on_disable() {
    DR_HintCoins.assign(7, 0.0);
    // Closed by the menu's Back as well as by its own close button: the quit button comes back.
    if (MenuManager* menu = MenuManager::instance.get()) set_active(menu->Quit_Btn, true);
}

// The three numbers index imageColor, textMaterial and textColor in that order. A missing colour
// or widget skips just that part of the look.
void DailyReward::set_day_look(int index, int backdrop, int amount_colour, int label_colour) {
    const DR_Data* day = entry(Ref_DR, index);
    if (!day) return;
    if (const auto* c = entry(imageColor, backdrop); c && day->innerImage) day->innerImage->color = *c;
    if (const auto* c = entry(textMaterial, amount_colour); c && day->rewardvalue)
        day->rewardvalue->color = *c;
    if (const auto* c = entry(textColor, label_colour); c && day->dayText) day->dayText->color = *c;
}

void DailyReward::set_clickable(int index, bool on) {
    if (const DR_Data* day = entry(Ref_DR, index); day && day->Days) day->Days->set_interactable(on);
}

void DailyReward::pulse_collect() {
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens || !Collect_btnObject) return;
    engine::transform& t = Collect_btnObject->transform();
    // Ending the running pulse and going back to scale 1 lets a restart begin from the normal
    // size. Otherwise the new tween would start from wherever the old one had got to, and two
    // could pull at the same scale.
    tweens->kill_tweens_of(t);
    t.local_scale = {1, 1, 1};
    // Loops without end, so it runs until stop_collect_pulse or another pulse_collect ends it.
    tweens->scale(t, pulse_scale, pulse_seconds)
        .loops(-1, engine::loop_type::yoyo)
        .ease(engine::ease::Linear);
}

void DailyReward::stop_collect_pulse() {
    if (auto* tweens = engine::tween_manager::of(rt()); tweens && Collect_btnObject)
        tweens->kill_tweens_of(Collect_btnObject->transform());
}

void DailyReward::SetupStatus() {
    SaveData* data = mindbend::save_data();
    if (!data) return;
    engine::preferences& prefs = rt().prefs();
    const engine::local_time now = rt().clock().now();
    const bool readable = mindbend::parse_stored_time(data->NextDR_LastClaimTime).has_value();
    timeDifference = mindbend::seconds_until(data->NextDR_LastClaimTime, now);
    const mindbend::span_parts d = mindbend::split_span(timeDifference);
    // A next time that cannot be read counts as long past.
    const bool due = !readable || timerAmount > static_cast<float>(d.hours) || d.days < 0;

    // Every day first gets the look of one still to come. The offered day and then the claimed
    // days are painted over that, so the three passes must keep this order.
    for (int i = 0; i < totalRewards; ++i) {
        set_day_look(i, 0, 0, 2);
        set_clickable(i, false);
    }
    // Equality with the record means the day shown is already claimed. A Claim_Count of -1 offers
    // the first day whatever the stored time says.
    const bool wants_next = (due && data->DR_RewardCollected == Claim_Count) || Claim_Count == -1;
    // Only days of the strip are offered.
    if (wants_next && Claim_Count + 1 < totalRewards) {
        // From here until the claim, Claim_Count is one ahead of the record: with index 2
        // recorded, index 3 is on offer. offered_unpaid depends on that gap.
        ++Claim_Count;
        set_clickable(Claim_Count, true);
        set_day_look(Claim_Count, 1, 1, 0);
        if (const DR_Data* day = entry(Ref_DR, Claim_Count); day && day->Days)
            if (auto* tweens = engine::tween_manager::of(rt()))
                tweens->shake_scale(day->Days->transform(), shake_seconds, shake_strength, shake_vibrato,
                                    shake_randomness, true);
        // The value 2 marks a day whose own claim is still open, which offered_unpaid requires and
        // extra_unpaid refuses. Clearing the preference gives the new day an extra of its own.
        rewardMultiplayer = 2;
        prefs.set_int(mindbend::pref::DoubleRewardCollected, 0);
        set_active(Collect_btnObject, true);
        if (doubleRewardBtn) doubleRewardBtn->set_interactable(true);
        set_active(notclickable, false);
        pulse_collect();
    } else {
        // The day shown is claimed: its extra pays the amount once more.
        if (Claim_Count >= 0) rewardMultiplayer = 1;
        // The preference outlives the panel, so an extra already taken stays closed when the strip
        // is opened again, and one not yet taken is offered again.
        const int doubled = prefs.get_int(mindbend::pref::DoubleRewardCollected, 0);
        set_active(doubleRewardBtnObject, doubled == 0);
        if (doubleRewardBtn) doubleRewardBtn->set_interactable(doubled == 0);
        set_active(notclickable, doubled == 1);
    }
    // Runs up to the recorded index rather than Claim_Count, so an offered day is not marked as
    // claimed. After a reset the record is -1 and the loop does nothing.
    for (int i = 0; i <= data->DR_RewardCollected && i < totalRewards; ++i) {
        set_day_look(i, 2, 0, 1);
        set_active(Ref_DR[i].claimed, true);
        set_clickable(i, false);
    }
}

void DailyReward::DRTime() {
    const SaveData* data = mindbend::save_data();
    if (!data || !timerText) return;
    // Worked out from the stored time on each call instead of being counted down, so missed frames
    // cause no drift.
    TimeOnlyTxt = mindbend::seconds_until(data->NextDR_LastClaimTime, rt().clock().now());
    const mindbend::span_parts d = mindbend::split_span(TimeOnlyTxt);
    if (d.hours > 0)
        timerText->set_text(mindbend::format_countdown(TimeOnlyTxt));
    else if (d.minutes <= 0 && d.seconds <= 0)
        timerText->set_text("00:00:00");
}

// ---- claims ----

bool DailyReward::offered_unpaid(int index) const {
    const SaveData* data = mindbend::save_data();
    // record_claim closes this twice over: it lowers rewardMultiplayer to 1 and raises the record
    // to Claim_Count. With index 3 on offer the last test goes from 2 < 3 to 3 < 3, so a second
    // tap pays nothing for that day.
    return data && index == Claim_Count && index >= 0 && index < totalRewards && rewardMultiplayer == 2 &&
           data->DR_RewardCollected < Claim_Count;
}

bool DailyReward::extra_unpaid() const {
    return Claim_Count >= 0 && Claim_Count < totalRewards && rewardMultiplayer == 1 &&
           rt().prefs().get_int(mindbend::pref::DoubleRewardCollected, 0) == 0;
}

// Changes the record in memory only; the caller has to save, which ClaimReward does through pay.
// If whole_hours_to_midnight gives 5, the next day's time is 18,000 seconds after the claim.
void DailyReward::record_claim() {
    SaveData* data = mindbend::save_data();
    if (!data) return;
    const engine::local_time now = rt().clock().now();
    rewardMultiplayer = 1;
    data->DR_RewardCollected = Claim_Count;
    data->DR_LastClaimTime = mindbend::format_stored_time(now);
    data->NextDR_LastClaimTime = mindbend::format_stored_time(
        mindbend::add_seconds(now, mindbend::whole_hours_to_midnight(now) * 3600.0));
}

void DailyReward::show_popup(const std::string& message) {
    if (MenuManager* menu = MenuManager::instance.get()) menu->ShowNotificationPanal(message, "congrats");
}

void DailyReward::ClaimReward() {
    if (!offered_unpaid(Claim_Count)) return;
    // Remembers the paid day, because SetupStatus, reached through RewardClaimed below, can move
    // Claim_Count on when the next day is already due.
    current = Claim_Count;
    // The fraction is dropped, as it is in the labels, so an amount of 112.9 pays 112.
    const int amount = static_cast<int>(amount_of(current));
    // The claim goes into the record first, so the save that the coins trigger holds it too.
    record_claim();
    pay(amount);
    set_active(Collect_btnObject, false);
    set_active(notclickable, true);
    pulse_collect();
    RewardClaimed();
    if (amount != 0) {
        show_popup("you get your reward\nx" + std::to_string(amount));
        mindbend::send_event("DR_Congrats_Popup");
    }
    if (Claim_Count + 1 == totalRewards) Day7Reset();
    if (current != 0) {
        set_active(Collect_btnObject, false);
        set_active(notclickable, true);
        stop_collect_pulse();
    }
    const DR_Data* day = entry(Ref_DR, current);
    mindbend::send_event("DR_ClaimDay" + text_form(day ? day->Days.get() : nullptr));
    schedule_reminder();
}

void DailyReward::RewardClaimed() {
    // This range check is what allows Ref_DR to be indexed directly below, given that totalRewards
    // was taken from its size in on_enable.
    if (Claim_Count >= totalRewards || Claim_Count < 0) return;
    rt().log().info("reward is " + std::to_string(static_cast<int>(amount_of(current))));
    set_clickable(current, false);
    if (const auto* c = entry(textMaterial, 0); c && Ref_DR[Claim_Count].rewardvalue)
        Ref_DR[Claim_Count].rewardvalue->color = *c;
    if (const auto* c = entry(textColor, 1); c && Ref_DR[Claim_Count].dayText)
        Ref_DR[Claim_Count].dayText->color = *c;
    // Skipped when the call comes from ClaimReward or AfterRewardedAd, since rewardMultiplayer is
    // already 1 by then. Recording again would move the claim time and the next day's time.
    if (rewardMultiplayer == 2) record_claim();
    SetupStatus();
    mindbend::play_sfx(claim_sound);
}

void DailyReward::DoubleReward() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    // Tested before the ad so that none is shown when there is nothing to pay. AfterRewardedAd
    // repeats the extra_unpaid test, because the state may have changed by the time the callback
    // runs.
    if (!ads || !ads->internet || !extra_unpaid()) return;
    ads->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { AfterRewardedAd(); }));
    const DR_Data* day = entry(Ref_DR, current);
    mindbend::send_event("DR_Claim2X_Day" + text_form(day ? day->Days.get() : nullptr));
}

void DailyReward::AfterRewardedAd() {
    if (!extra_unpaid()) return;
    current = Claim_Count;
    const int amount = static_cast<int>(amount_of(current));
    // Marked before the coins are saved, so the extra is never paid twice.
    rt().prefs().set_int(mindbend::pref::DoubleRewardCollected, 1);
    rt().prefs().flush();
    // extra_unpaid has just required rewardMultiplayer to be 1, so this pays the day's amount
    // once, on top of what the claim paid.
    pay(rewardMultiplayer * amount);
    if (doubleRewardBtn) doubleRewardBtn->set_interactable(false);
    set_active(doubleRewardBtnObject, false);
    set_active(Collect_btnObject, false);
    set_active(notclickable, true);
    RewardClaimed();
    if (amount != 0) {
        show_popup("you get your reward\nx" + std::to_string(amount * rewardMultiplayer));
        mindbend::send_event("DR_Congrats_Popup2X");
    }
    // On the last day the cycle has already started over with the claim.
    const SaveData* data = mindbend::save_data();
    if (Claim_Count + 1 == totalRewards && data && data->DR_RewardCollected != -1) Day7Reset();
    stop_collect_pulse();
    schedule_reminder();
}

// Leaves Claim_Count, rewardMultiplayer and the preference alone, so the last day's extra can
// still be paid although the record already says -1.
void DailyReward::Day7Reset() {
    if (SaveData* data = mindbend::save_data()) data->DR_RewardCollected = -1;
    RewardValueChcek();
    TextChcek();
    for (int i = 0; i < totalRewards; ++i) {
        set_clickable(i, false);
        set_active(Ref_DR[i].claimed, false);
    }
    // The save made while paying still held the last day's index, and this one replaces it with
    // -1. If the app stops in between, on_enable makes the same correction from the stored index.
    mindbend::save_progress();
}

void DailyReward::GiveReward() {
    DoubleClaimReward();
    set_active(notification_Canvas, false);
}

void DailyReward::DoubleClaimReward() {
    if (MenuManager* menu = MenuManager::instance.get()) menu->MainBackBtn();
    set_active(DailyReward_Canves, false);
    // Pays only the claimed day's extra that is still owed.
    if (current != Claim_Count || !extra_unpaid()) return;
    const int amount = rewardMultiplayer * static_cast<int>(amount_of(current));
    // Stored and flushed ahead of pay, in the same order as AfterRewardedAd, so a stop in between
    // can lose the extra but not pay it twice.
    rt().prefs().set_int(mindbend::pref::DoubleRewardCollected, 1);
    rt().prefs().flush();
    pay(amount);
    if (amount != 0) show_popup("you get your reward ");
}

// Saves nothing itself, so the reset lasts only if a later save writes the record. Claim_Count and
// the claimed markers keep their state until the strip is set up again.
void DailyReward::ResetData() {
    if (SaveData* data = mindbend::save_data()) data->DR_RewardCollected = -1;
    for (int i = 0; i < totalRewards; ++i) set_clickable(i, false);
}

// ---- closing ----

void DailyReward::HidePanel() {
    // Brings the quit button back as the closing motion starts, without waiting for on_disable.
    if (MenuManager* menu = MenuManager::instance.get()) set_active(menu->Quit_Btn, true);
    if (DailyReward_Panel) mindbend::pop_out(DailyReward_Panel->transform(), this, nullptr);
    mindbend::send_event("DR_Cross");
}

void DailyReward::ClosePanel() {
    if (MenuManager* menu = MenuManager::instance.get()) menu->MainBackBtn();
}

// The daily-reward reminder, for the time the next day comes.
void DailyReward::schedule_reminder() {
    if (MobileNotification* reminders = MobileNotification::instance.get()) reminders->SendNotification(0);
}
