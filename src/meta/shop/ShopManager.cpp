/*
 * Runs the coin shop for both the menu and a level, with the preference GPShow (1 over a level)
 * deciding the top bar, the events and the way of closing. rewardCount marks the current offer:
 * GetCoin_Watch moves it on and asks for an ad, and GiveReward, passed along as the ad's callback,
 * pays out and redraws the cards. Amounts come from Ads_Manager, whose values awake has calculated
 * before start shows them.
 */
#include "src/meta/shop/ShopManager.h"

#include "engine/core/runtime.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/progress_access.h"
#include "src/core/session/GameManager.h"
#include "src/meta/menu/MenuManager.h"
#include "src/services/ads/Ads_Manager.h"

engine::handle<ShopManager> ShopManager::instance;

namespace {

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

int offer_amount(int position) {
    const Ads_Manager* ads = Ads_Manager::instance.get();
    // The empty list has to be ruled out before the remainder below, which would otherwise divide
    // by zero.
    if (!ads || ads->rewardvalue.empty()) return 0;
    // Positions past the end wrap round: with 3 values, position 4 reads index 1.
    const auto i = static_cast<std::size_t>(position) % ads->rewardvalue.size();
    return ads->rewardvalue[i];
}

}  // namespace

void ShopManager::awake() {
    instance = this;
    if (Ads_Manager* ads = Ads_Manager::instance.get()) ads->CalRewardValue();
    rewardCount = 0;
}

void ShopManager::on_destroy() {
    // Cleared only by the shop it points to, so destroying an older one leaves a newer one
    // registered.
    if (instance.get() == this) instance.reset();
}

void ShopManager::on_enable() {
    if (shop_Panel) mindbend::pop_in(shop_Panel->transform(), overScale);
}

void ShopManager::start() {
    show_offers();
    if (from_gameplay()) {
        if (const SaveData* data = mindbend::save_data(); data && topBar_CoinText)
            topBar_CoinText->set_text(std::to_string(data->totalCoins));
        set_active(topBar, true);
    } else {
        set_active(topBar, false);
    }
    set_active(menuOnly, !from_gameplay());
}

bool ShopManager::from_gameplay() const {
    return rt().prefs().get_int(mindbend::pref::GPShow, 0) == 1;
}

void ShopManager::show_offers() {
    if (AdText) AdText->set_text("X" + std::to_string(offer_amount(rewardCount)));
    for (int i = 0; i < Offers; ++i) {
        if (i < static_cast<int>(offerAmounts.size()) && offerAmounts[i])
            offerAmounts[i]->set_text(std::to_string(offer_amount(i)));
        // The current offer takes colour 1 and the others colour 0; a card keeps its colour when
        // the list is too short.
        const int look = i == rewardCount ? 1 : 0;
        if (i < static_cast<int>(offerCards.size()) && offerCards[i] &&
            look < static_cast<int>(offerColors.size()))
            offerCards[i]->color = offerColors[look];
    }
}

void ShopManager::GetCoin_Watch() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (ads) {
        // Both counters move when the watch is asked for, before any ad is seen.
        ads->RewardeAdCounter += 1;
        // The guard ties the callback to this shop, since the ad may end after the shop is gone.
        ads->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { GiveReward(); }));
    }
    // Wraps to 0 after the last offer. The cards are not redrawn here but in GiveReward.
    rewardCount = (rewardCount + 1) % Offers;
    mindbend::send_event(from_gameplay() ? "GP_MO_Rew_FreeCoins" : "MO_Rew_FreeCoins");
}

void ShopManager::GiveReward() {
    const Ads_Manager* ads = Ads_Manager::instance.get();
    const int amount = ads ? ads->free_coin_value() : 0;
    GP_UI_Manager* hud = GP_UI_Manager::Instance.get();
    // The coins go to exactly one receiver: the gameplay screen, else the menu, else straight into
    // the save data, which is then saved here.
    if (from_gameplay() && hud) {
        hud->AddCoins(amount);
        if (const SaveData* data = mindbend::save_data(); data && topBar_CoinText)
            topBar_CoinText->set_text(std::to_string(data->totalCoins));
    } else if (MenuManager* menu = MenuManager::instance.get()) {
        menu->AddCoins(amount);
    } else if (SaveData* data = mindbend::save_data()) {
        mindbend::add_coins(*data, amount);
        mindbend::save_progress();
    }
    rewardCount %= Offers;
    show_offers();
}

void ShopManager::HidePanel() {
    // Copied to a local so that the callback holds the handle itself and does not reach through
    // this shop.
    engine::handle<engine::object> canvas = shop_Cannves;
    if (shop_Panel)
        mindbend::pop_out(shop_Panel->transform(), this, [canvas] {
            if (canvas) canvas->set_active(false);
        });
    else
        set_active(canvas, false);
    if (!from_gameplay()) mindbend::send_event("MO_Back");
    // Lifted at once, without waiting for the pop-out to end.
    if (GameManager* gm = mindbend::game_manager()) gm->IsGamePlayHalted = false;
}

void ShopManager::GamePlayHidePanel() {
    // Must run while GPShow is still 1: cleared first, HidePanel would take this for the menu and
    // send "MO_Back" as well as the event below.
    HidePanel();
    rt().prefs().set_int(mindbend::pref::GPShow, 0);
    mindbend::send_event("GP_MO_Back");
}

void ShopManager::CloseShop() {
    mindbend::play_sfx(1);
    if (from_gameplay()) {
        GamePlayHidePanel();
        return;
    }
    HidePanel();
    // Off the menu's panel stack too, so closing a later panel never brings the shop back.
    if (MenuManager* menu = MenuManager::instance.get()) menu->MainBackBtn();
}
