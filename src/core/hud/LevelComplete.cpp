/*
 * Turns a finished attempt into saved progress, then shows it. Starting the panel copies the
 * manager's stars into GetStar, pays and saves, and only then launches the coroutine that reveals
 * them. The rewarded ad is a second path, which pays the same reward again and closes the offer.
 * Both paths change the save data before refreshing the balance on screen.
 */
#include "src/core/hud/LevelComplete.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/progress_access.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "src/services/ads/Ads_Manager.h"

namespace {
constexpr double star_interval = 0.1;

std::string coins_text(int amount) {
    return std::to_string(amount) + " COINS";
}
}  // namespace

void LevelComplete::on_enable() {
    if (notClickable) notClickable->set_active(false);
    if (levelCompletePanel) mindbend::pop_in(levelCompletePanel->transform(), overScale);
    GameManager* gm = mindbend::game_manager();
    const GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    // The hint reward is calculated here when the screen has no HintCanvas, which includes the
    // case of no GP_UI_Manager at all.
    if (gm && !(ui && ui->HintCanvas)) gm->CalculateHintReward(gm->usedhint);
}

void LevelComplete::start() {
    // Has to come first, because reveal() reads the GetStar that record_result() fills.
    record_result();
    start_routine(reveal());
}

void LevelComplete::close_rewards() {
    if (watchAdBtn) watchAdBtn->set_interactable(false);
    if (notClickable) notClickable->set_active(true);
}

void LevelComplete::record_result() {
    GameManager* gm = mindbend::game_manager();
    if (!gm) return;
    GetStar = gm->Stars;
    const int n = mindbend::current_level();
    if (SaveData* data = mindbend::save_data()) {
        if (GameLvlData* entry = mindbend::level_entry(*data, n)) {
            entry->lvlStars = std::max(entry->lvlStars, GetStar);  // a replay keeps the best result
            entry->isUnlocked = true;
        }
        // Outside the entry check, so a level without an entry in the save data still pays its
        // reward.
        mindbend::add_coins(*data, gm->Reward);
    }
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui) ui->UpdateCoins();
    // Follows the star, unlock and coin changes so that one save covers all three.
    mindbend::save_progress();
    mindbend::send_level_result_event("LevelComplete_", n);
    gm->IsGamePlayHalted = true;
    if (ui) ui->result_recorded(true);
}

engine::routine LevelComplete::reveal() {
    engine::handle<GameManager> gm = mindbend::game_manager();
    if (!gm) co_return;
    if (rewardTxt) rewardTxt->set_text(coins_text(gm->Reward));
    // A completion with zero stars gets no doubling offer.
    if (GetStar == 0) close_rewards();
    const LvlInfo* info = gm->current_Level_Object.get();
    if (lvlCompleteTxt) lvlCompleteTxt->set_text(info ? info->winDialogue : std::string());
    // Limited to the star objects the panel has: GetStar 3 with two entries in lvlStars shows 2.
    const int shown = std::min<int>(GetStar, static_cast<int>(lvlStars.size()));
    for (int i = 0; i < shown; ++i) {
        co_await engine::wait_seconds(star_interval);
        if (auto& star = lvlStars[static_cast<std::size_t>(i)]) star->set_active(true);
    }
}

void LevelComplete::WatchAd() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (!ads || !ads->internet) {
        if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get())
            ui->ShowNotificationPanal("VIDEO IS NOT AVAILABLE", "OOPS!", false);
        return;
    }
    ads->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { DoubleReward(); }));
    mindbend::send_event("LC_2X_Reward");
}

void LevelComplete::DoubleReward() {
    const GameManager* gm = mindbend::game_manager();
    if (!gm) return;
    // With Reward 50, record_result() has already paid 50, this adds 50 more and the label below
    // reads 100 COINS.
    if (SaveData* data = mindbend::save_data()) mindbend::add_coins(*data, gm->Reward);
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->UpdateCoins();
    if (rewardTxt) rewardTxt->set_text(coins_text(2 * gm->Reward));
    close_rewards();
}
