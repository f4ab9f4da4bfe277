/*
 * Runs the prize wheel from button press to payout. SpinWheel spends a stored spin, draws the
 * segment and works out the prize before anything moves; the animation only brings the wheel to
 * that result. Tween completions chain the return to the start, the full turns and the landing,
 * after which pay_after_stop credits the prize and opens the pop-up. spinning_, paid_ and
 * no_win_due_ keep the separately timed no-win pop-up behind the landing. Spins, coins and the
 * free-spin time live in SaveData, which the refresh methods read back into labels and button
 * state.
 */
#include "src/meta/spin_wheel/SpinWheelManager.h"

#include "engine/core/runtime.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/progress_access.h"
#include "src/core/save/stored_time.h"
#include "src/meta/menu/MenuManager.h"
#include "src/meta/rewards/reward_time.h"
#include "src/meta/spin_wheel/wheel_draw.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/notifications/MobileNotification.h"

namespace {

constexpr double no_win_seconds = 3.5;
constexpr double coin_effect_delay = 0.5;
constexpr double coin_refresh_delay = 1;
constexpr float pointer_swing_seconds = 0.2f;
constexpr float pulse_scale = 1.1f;
constexpr float pulse_seconds = 0.5f;
constexpr int tick_sound = 1;

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

template <class T>
const T* entry(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[index] : nullptr;
}

const char* gift_name(Gift g) {
    return g == Gift::Coins ? "Coins" : g == Gift::Spin ? "Spin" : "None";
}

}  // namespace

// ---- the panel ----

void SpinWheelManager::start() {
    if (spinBtn_animator) spinBtn_animator->set_enabled(true);
    if (MenuManager* menu = MenuManager::instance.get(); menu && canvas && menu->MainCam)
        canvas->world_camera = menu->MainCam;
    // These values replace whatever the fields held before start. The wheel's other step times are
    // multiples of time, so changing it speeds up or slows down the whole spin.
    time = 0.025f;
    noOfRotations = 4;
    rotation = {0, 0, -22.5f};
    rotationIndicator = {0, 0, 45};
    coinsStartPos.clear();
    for (auto& c : coinsPos) coinsStartPos.push_back(c ? c->transform().local_position.xy() : engine::vec2{});
}

void SpinWheelManager::on_enable() {
    valueFromRemoteConfig = mindbend::remote_base_reward();
    const int r = static_cast<int>(CalculateRewardForCoins());
    // The amounts mirror SetReward: r, 3r, 2r and 4r belong to segments 1, 3, 5 and 7. Change both
    // together, or the labels promise what the wheel does not pay.
    const std::pair<engine::handle<engine::ui_text>*, int> labels[] = {
        {&spinReward_1, r}, {&spinReward_2, 3 * r}, {&spinReward_3, 2 * r}, {&spinReward_4, 4 * r}};
    for (auto& [text, amount] : labels)
        if (*text) (*text)->set_text(std::to_string(amount * multiplier) + " X");
    if (SaveData* data = mindbend::save_data()) {
        // A clock moved back never holds the free spin off for longer than its six hours.
        mindbend::cap_unlock_time(data->Spin_Time, rt().clock().now(), FreeSpinSeconds);
        if (CoinsText) CoinsText->set_text(std::to_string(data->totalCoins));
    }
    if (spinWheelPanel) mindbend::pop_in(spinWheelPanel->transform(), overScale);
    UpdateRemainingSpins();
    ChangeToAdBtn();
}

void SpinWheelManager::on_disable() {
    // Closed while a pop-up showed: it counts as closed, so the next opening shows the wheel.
    if (notification_Canvas && notification_Canvas->active_self()) {
        notification_Canvas->set_active(false);
        set_active(spinWheel_Panel, true);
        isSpin = false;
        SetUIAfterSpin();
    }
    if (MenuManager* menu = MenuManager::instance.get()) set_active(menu->Quit_Btn, true);
}

void SpinWheelManager::update() {
    spinwheelUnlock();
}

double SpinWheelManager::CalculateRewardForCoins() {
    const SaveData* data = mindbend::save_data();
    const int r = mindbend::grown_amount(valueFromRemoteConfig, data ? data->totalUnlockLevel : 0, 1);
    rt().log().info("spin reward " + std::to_string(r));
    return r;
}

// Refreshes the spin labels and the multiplier for the next spin: 2 when TotalSpins is 0, or when
// it is 1 and the last press went for an ad, otherwise 1. SpinWheel has to draw before calling
// this, because it has already cleared adWatched by then.
void SpinWheelManager::UpdateRemainingSpins() {
    const SaveData* data = mindbend::save_data();
    if (!data) return;
    if (remainingSpinsText) remainingSpinsText->set_text(std::to_string(data->SpinsClaimed) + " SPIN LEFT");
    set_active(spinButtonText, data->TotalSpins != 0);
    if (remainingSpinsText) remainingSpinsText->game_object().set_active(data->TotalSpins > 0);
    multiplier = data->TotalSpins == 0 || (data->TotalSpins == 1 && adWatched) ? 2 : 1;
    AnimateSpinButton();
}

void SpinWheelManager::ChangeToAdBtn() {
    const SaveData* data = mindbend::save_data();
    if (!data) return;
    const bool for_ad = data->SpinsClaimed <= 0;
    if (_spinButtonText) _spinButtonText->set_text(for_ad ? "free spin" : "spin Now");
    if (const auto* c = entry(_Image, for_ad ? 0 : 1); c && spinButtonSprite) spinButtonSprite->color = *c;
    if (const auto* c = entry(textMaterial, for_ad ? 1 : 0); c && _spinButtonText)
        _spinButtonText->color = *c;
    set_active(spinButtonAdHolder, for_ad);
}

void SpinWheelManager::menu_input(bool on) {
    if (MenuManager* menu = MenuManager::instance.get()) {
        set_active(menu->EventSystem, on);
        set_active(menu->eventSystem, on);
    }
}

void SpinWheelManager::SetUIAfterSpin() {
    UpdateRemainingSpins();
    ChangeToAdBtn();
    // Input and back stay off until the spin under way is settled.
    if (spinning_) return;
    menu_input(true);
    if (spinBtn_animator) spinBtn_animator->set_enabled(true);
    set_active(notClickable, false);
    set_active(backButton, true);
}

// Called every frame. With 2 s left it only shows the countdown; with 1 s left it adds a spin. The
// next six hours count from now, not from the old due time, so a long absence yields one spin
// instead of one for each period missed.
void SpinWheelManager::spinwheelUnlock() {
    SaveData* data = mindbend::save_data();
    if (!data) return;
    const engine::local_time now = rt().clock().now();
    timeDifference = mindbend::seconds_until(data->Spin_Time, now);
    if (spinTimeText) spinTimeText->set_text(mindbend::format_countdown(timeDifference));
    const mindbend::span_parts d = mindbend::split_span(timeDifference);
    if (d.days > 0 || d.hours > 0 || d.minutes > 0 || d.seconds > 1) return;
    data->SpinsClaimed += 1;
    data->Spin_Time = mindbend::format_stored_time(mindbend::add_seconds(now, FreeSpinSeconds));
    SetUIAfterSpin();
}

// ---- a spin ----

void SpinWheelManager::SpinWheel() {
    SaveData* data = mindbend::save_data();
    if (!data || spinning_) return;
    // With no spin in hand the press only asks for an ad. FreeSpin adds the spin later, and a
    // second press uses it. adWatched is set first so that FreeSpin's refresh sees it.
    if (data->SpinsClaimed <= 0) {
        adWatched = true;
        if (Ads_Manager* ads = Ads_Manager::instance.get())
            ads->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { FreeSpin(); }));
        return;
    }
    adWatched = false;
    if (sequenceCreated) StopScalingAnimation();
    menu_input(false);
    if (spinBtn_animator) spinBtn_animator->set_enabled(false);
    set_active(notClickable, true);
    set_active(backButton, false);
    data->SpinsClaimed -= 1;
    // Saved before SetProbability overwrites gift: the wheel still stands on the old segment, and
    // the way back is counted from it.
    preGift = gift;
    spinning_ = true;
    paid_ = false;
    no_win_due_ = false;
    doubled_ = false;
    SetProbability();
    SetReward();
    // firstTime is false until the first spin and true afterwards. The first spin begins at the
    // start position; later ones run back there first, for example 17 - 6 = 11 quick steps from
    // segment 3, because AnimateWheel counts from the start.
    if (firstTime) {
        auto* tweens = engine::tween_manager::of(rt());
        if (tweens && wheel) {
            engine::sequence& back = tweens->sequence();
            spin_steps(back, GetNoOfRotationsToReachZeroFromPreviousGift(), time);
            back.on_complete(this, [this] { AnimateWheel(); });
            wheelSequence = &back;
        } else {
            AnimateWheel();
        }
        start_pointer_swing();
        UpdateRemainingSpins();
        schedule_reminder();
        mindbend::send_event("SW_SpinNow");
    } else {
        firstTime = true;
        AnimateWheel();
        start_pointer_swing();
        UpdateRemainingSpins();
    }
}

void SpinWheelManager::FreeSpin() {
    SaveData* data = mindbend::save_data();
    if (!data) return;
    data->SpinsClaimed += 1;
    isSpin = true;
    // An ad's spin is kept at once.
    mindbend::save_progress();
    ShowNotificationPanal("you get your Free Spin ", "congrats");
    UpdateRemainingSpins();
    ChangeToAdBtn();
}

// Builds both tables once. While setCf stays true, later changes to the weights have no effect.
// The default weights add up to 100 in each table.
void SpinWheelManager::SetCumulativeFrequency() {
    cf = mindbend::running_sums(probabilities);
    reward2XCf = mindbend::running_sums(reward2XProbabilities);
    setCf = true;
}

// Draws the segment, using the second table when multiplier is 2. With the default weights a draw
// of 60 gives segment 3 normally (sums 39, 50, 65) and segment 4 in the other table (23, 37, 55,
// 66). If no sum reaches the draw, the previous gift stays.
void SpinWheelManager::SetProbability() {
    if (!setCf) SetCumulativeFrequency();
    const int a = rt().rng().range(1, 101);
    SetGift(mindbend::segment_for(multiplier == 2 ? reward2XCf : cf, a, gift));
    rt().log().info("Gift is " + std::to_string(gift));
}

void SpinWheelManager::SetGift(int segment) {
    gift = segment;
}

void SpinWheelManager::ResetRewards() {
    coins = 0;
    spins = 0;
}

// Sets either coins or spins, never both, so the reward list gets at most one entry. With r = 50
// and a multiplier of 2, segment 7 gives 400 coins and segment 2 gives 4 spins. Both amounts are
// kept after the payout because Reward_2X pays from them again.
void SpinWheelManager::SetReward() {
    ResetRewards();
    const int r = static_cast<int>(CalculateRewardForCoins());
    const int m = multiplier;
    switch (gift) {
        case 1:
            coins = r * m;
            break;
        case 2:
            spins = 2 * m;
            break;
        case 3:
            coins = 3 * r * m;
            break;
        case 5:
            coins = 2 * r * m;
            break;
        case 6:
            spins = m;
            break;
        case 7:
            coins = 4 * r * m;
            break;
        default:
            // Segments 4 and 8 win nothing. This timer starts at the press, so it can run out
            // before the wheel is done: segment 8 needs 2 s of turns and 1.55 s of landing, plus
            // the wait before payment. NextTime handles that case.
            invoke("NextTime", no_win_seconds);
            break;
    }
}

// Appends count single steps at constant speed. A count of zero appends nothing, which the landing
// on segment 1 relies on, as it has just the one final step.
void SpinWheelManager::spin_steps(engine::sequence& s, int count, float seconds_each) {
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens || !wheel) return;
    for (int i = 0; i < count; ++i)
        s.append(tweens->rotate_by(wheel->transform(), rotation.z, seconds_each).ease(engine::ease::Linear));
}

void SpinWheelManager::start_pointer_swing() {
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens || !indicator) return;
    // The swing loops without end, so the old one must be killed before its handle is overwritten.
    if (indicatorTween) indicatorTween->kill();
    indicatorTween = &tweens->rotate(indicator->transform(), rotationIndicator.z, pointer_swing_seconds)
                          .ease(engine::ease::Linear)
                          .loops(-1, engine::loop_type::yoyo);
}

// Slows the wheel down in stages. By default it makes 48 steps at 0.025 s, a full turn of 16 at
// 0.05 s, then the landing at 0.1 s a step with a last step of 0.15 s. Segment 5 lies 9 steps on,
// so it lands in 8 x 0.1 + 0.15 = 0.95 s.
void SpinWheelManager::AnimateWheel() {
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens || !wheel) {
        // With nothing to animate no completion would come, so the payout starts directly;
        // otherwise spinning_ would stay set and menu input off.
        start_routine(pay_after_stop());
        return;
    }
    engine::sequence& turns = tweens->sequence();
    spin_steps(turns, noOfRotations * mindbend::steps_per_turn - mindbend::steps_per_turn, time);
    spin_steps(turns, mindbend::steps_per_turn, time * 2);
    turns.on_complete(this, [this] {
        auto* tm = engine::tween_manager::of(rt());
        if (!tm || !wheel) return;
        engine::sequence& land = tm->sequence();
        const int steps = GetNoOfRotationsToReachCurrentGiftFromZero();
        spin_steps(land, steps - 1, time * 4);
        spin_steps(land, 1, time * 6);
        land.on_complete(this, [this] { GiveReward(); });
        wheelSequence = &land;
        // The wait equals the landing without its last step: 2(gift - 1) steps of time * 4, or 0.8
        // s for segment 5. settle_pointer then takes time * 6, as long as that last step, so
        // pointer and wheel come to rest together.
        UpdateIndicatorAnimation(time * 2.0 * (gift - 1) * 4);
    });
    wheelSequence = &turns;
}

void SpinWheelManager::UpdateIndicatorAnimation(double wait) {
    start_routine(settle_pointer(wait));
}

engine::routine SpinWheelManager::settle_pointer(double wait) {
    co_await engine::wait_seconds(wait);
    if (indicatorTween) indicatorTween->kill();
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens || !indicator) co_return;
    tweens->rotate(indicator->transform(), 0, time * 6).ease(engine::ease::Linear).on_complete(this, [] {
        mindbend::play_sfx(tick_sound);
    });
}

int SpinWheelManager::GetNoOfRotationsToReachCurrentGiftFromZero() const {
    return mindbend::steps_to_segment(gift);
}

int SpinWheelManager::GetNoOfRotationsToReachZeroFromPreviousGift() const {
    return mindbend::steps_back_to_start(preGift);
}

// ---- payment ----

void SpinWheelManager::GiveReward() {
    start_routine(pay_after_stop());
}

// paid_ is set before the empty check, so a no-win timer that is still running will show the
// pop-up itself. If the timer ran out earlier, no_win_due_ is set and this routine shows it.
// Either way it appears once.
engine::routine SpinWheelManager::pay_after_stop() {
    co_await engine::wait_seconds(wait1By2Sec);
    UpdateRewardArray();
    paid_ = true;
    if (rewards.empty()) {
        if (no_win_due_) show_no_win();
        co_return;
    }
    settle();
    const Rewards& first = rewards.front();
    ShowNotificationPanal(
        "you get : " + std::to_string(first.rewardValue) + " " + gift_name(first.rewardType) + " .",
        "congrats");
    set_active(X2_Button, true);
    if (first.rewardType == Gift::Coins) invoke("CoinsAnimationWithDelay", coin_effect_delay);
}

// Ends the spin for the checks on spinning_. Only menu input returns here; the back and spin
// buttons follow in SetUIAfterSpin, as when the pop-up is closed.
void SpinWheelManager::settle() {
    spinning_ = false;
    menu_input(true);
}

// Each call credits the full prize again, which is how Reward_2X doubles it, so a new caller has
// to make sure it runs just once per payment.
void SpinWheelManager::UpdateRewardArray() {
    SaveData* data = mindbend::save_data();
    rewards.clear();
    if (coins > 0) rewards.push_back({Gift::Coins, coins});
    if (spins > 0) rewards.push_back({Gift::Spin, spins});
    if (!data) return;
    data->SpinsClaimed += spins;
    if (isSpin) {
        data->SpinsClaimed += 1;
        isSpin = false;
    }
    mindbend::add_coins(*data, coins);
    if (MenuManager* menu = MenuManager::instance.get())
        menu->UpdateCoins();
    else
        mindbend::save_progress();
}

void SpinWheelManager::NextTime() {
    // The no-win pop-up waits for the wheel to stop.
    if (spinning_ && !paid_) {
        no_win_due_ = true;
        return;
    }
    show_no_win();
}

void SpinWheelManager::show_no_win() {
    no_win_due_ = false;
    settle();
    set_active(X2_Button, false);
    ShowNotificationPanal("Better Lucky Next time ", "oops!");
}

void SpinWheelManager::GiveReward_2X() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (!ads || !ads->IsInternetConnection() || doubled_) return;
    ads->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { Reward_2X(); }));
    mindbend::send_event("SW_2X_Reward");
}

// During a new spin, coins and spins already hold that spin's prize, so a late callback is turned
// away. doubled_ is set before paying, so a second callback finds it set.
void SpinWheelManager::Reward_2X() {
    // The same prize once more, once per spin.
    if (doubled_ || spinning_) return;
    doubled_ = true;
    UpdateRewardArray();
    if (rewards.empty()) return;
    ShowNotificationPanal("your reward is doubled  .", "congrats");
    set_active(X2_Button, false);
}

// ---- pop-up and closing ----

void SpinWheelManager::ShowNotificationPanal(const std::string& message, const std::string& title) {
    // The wheel panel and the pop-up take turns on screen; OnClose or on_disable swaps them back.
    set_active(spinWheel_Panel, false);
    set_active(notification_Canvas, true);
    if (notification_popup) mindbend::pop_in(notification_popup->transform(), overScale);
    if (notificationTxt) notificationTxt->set_text(message);
    if (notificationTxt_Title) notificationTxt_Title->set_text(title);
}

void SpinWheelManager::OnClose() {
    set_active(notification_Canvas, false);
    set_active(spinWheel_Panel, true);
    isSpin = false;
    SetUIAfterSpin();
    mindbend::send_event("SW_RewPopup_Cross");
}

void SpinWheelManager::showBackbtn() {
    if (MenuManager* menu = MenuManager::instance.get()) set_active(menu->Quit_Btn, true);
    mindbend::send_event("SW_Cross");
}

// ---- the coin effect ----

void SpinWheelManager::CoinsAnimationWithDelay() {
    // Sends the coins off 0.1 s apart. The first rises at 0.1 s, heads for the target at 0.5 s and
    // shrinks away from 1.3 s, since delay has already grown by 0.1 when that last tween is made.
    // The coins were credited earlier; this is display only.
    auto* tweens = engine::tween_manager::of(rt());
    delay = 0;
    for (std::size_t i = 0; i < coinsPos.size(); ++i) {
        engine::object* coin = coinsPos[i].get();
        if (!coin) continue;
        engine::transform& t = coin->transform();
        const engine::vec2 start = i < coinsStartPos.size() ? coinsStartPos[i] : t.local_position.xy();
        // Position and scale are put back and old tweens killed, so an effect started during the
        // previous one does not begin halfway.
        t.local_position = {start, 0};
        t.local_scale = {1, 1, 1};
        if (!tweens) continue;
        tweens->kill_tweens_of(t);
        tweens->scale(t, 0.9f, 0.3f).delay(delay).ease(engine::ease::InOutQuad);
        tweens->local_move(t, {start.x, start.y + 300, 0}, 0.5f)
            .delay(delay + 0.1f)
            .ease(engine::ease::InOutQuad);
        if (targetPos) {
            const engine::vec3 target = targetPos->transform().local_position;
            rt().log().info("target Pos: " + std::to_string(target.x) + ", " + std::to_string(target.y));
            tweens->local_move(t, target, 1).delay(delay + 0.5f).ease(engine::ease::InOutQuad);
        }
        delay += 0.1f;
        tweens->rotate(t, 180, 0.3f).loops(5, engine::loop_type::yoyo);
        tweens->scale(t, 0.0f, 0.3f).delay(delay + 1.2f).ease(engine::ease::InOutQuad);
    }
    invoke("upCoin", coin_refresh_delay);
}

void SpinWheelManager::upCoin() {
    if (MenuManager* menu = MenuManager::instance.get()) menu->UpdateCoins();
    if (const SaveData* data = mindbend::save_data(); data && CoinsText)
        CoinsText->set_text(std::to_string(data->totalCoins));
}

// ---- the spin-button pulse ----

void SpinWheelManager::CreateSequence() {
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens || !spinButton) return;
    engine::tween& pulse = tweens->scale(spinButton->transform(), pulse_scale, pulse_seconds)
                               .loops(-1, engine::loop_type::yoyo)
                               .auto_kill(false);
    sequence = &pulse;
    uid = std::to_string(rt().rng().range(0, 1 << 30));
}

void SpinWheelManager::PlayScalingAnimation() {
    if (sequence) sequence->restart();
}

void SpinWheelManager::StopScalingAnimation() {
    // A pause can leave the button between two sizes, so its scale is restored here. With the
    // handle dropped, PlayScalingAnimation does nothing until CreateSequence makes a new pulse.
    if (spinButton) spinButton->transform().local_scale = {1, 1, 1};
    if (sequence) sequence->pause();
    sequence.reset();
}

void SpinWheelManager::AnimateSpinButton() {
    const SaveData* data = mindbend::save_data();
    if (!data) return;
    if (data->TotalSpins != 0) {
        if (sequenceCreated)
            PlayScalingAnimation();
        else
            sequenceCreated = true;
    } else if (sequenceCreated) {
        StopScalingAnimation();
    }
}

// The spin-wheel reminder.
void SpinWheelManager::schedule_reminder() {
    if (MobileNotification* reminders = MobileNotification::instance.get()) reminders->SendNotification(1);
}
