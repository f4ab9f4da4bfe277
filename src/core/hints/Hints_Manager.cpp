/*
 * Sells or gives away the level's hints in order and keeps the attempt's reward in step. awake
 * copies the level's hint count and reward, on_enable turns them into prices, and start chooses
 * between coin buttons and ad buttons. A coin click or a finished ad ends in reveal, which marks
 * the hint in ishintShow; CalculateReward then counts those marks and passes the result to
 * GameManager. Closing the panel empties the price list, which blocks coin sales until the next
 * enable.
 */
#include "src/core/hints/Hints_Manager.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/progress_access.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "src/services/ads/Ads_Manager.h"

engine::handle<Hints_Manager> Hints_Manager::instance;

namespace {

// Gives null for an index outside the list, so callers can pass k + 1, or a hint for which the
// panel has no button, and leave the rest to the null tests in the helpers.
template <class T>
T* entry(const std::vector<engine::handle<T>>& list, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < list.size() ? list[static_cast<std::size_t>(k)].get()
                                                               : nullptr;
}

void set_active(engine::object* o, bool active) {
    if (o) o->set_active(active);
}

void set_interactable(engine::object* o, bool on) {
    if (!o) return;
    if (auto* b = o->get_component<engine::button>()) b->set_interactable(on);
}

// The button's attention animation: its animator, played from the start.
void start_attention(engine::object* o) {
    if (!o) return;
    if (auto* a = o->get_component<engine::animator>()) {
        if (a->enabled())
            a->play_default();
        else
            a->set_enabled(true);
    }
}

}  // namespace

// ---- life cycle ----

void Hints_Manager::awake() {
    // Has to run before on_enable, because CalHintPrice splits TotalReward by lvlHintLenght. Both
    // are read once here, so a later change of level object is not noticed.
    _GameManager = GameManager::Instance;
    _GP_UI_Manager = GP_UI_Manager::Instance;
    _Ads_Manager = Ads_Manager::instance;
    if (GameManager* gm = _GameManager.get()) {
        TotalReward = gm->CalReward();
        lvlHintInfo = gm->current_Level_Object;
    }
    lvlHintLenght = lvlHintInfo ? static_cast<int>(lvlHintInfo->guides.size()) : 0;
    // reveal indexes ishintShow directly, so there must be an entry for each hint. A longer list
    // from the scene is not cut.
    if (ishintShow.size() < static_cast<std::size_t>(lvlHintLenght))
        ishintShow.resize(static_cast<std::size_t>(lvlHintLenght), false);
    instance = this;
}

// Runs at each opening: HidePanel cleared the prices and released the gameplay, so both are set
// again here.
void Hints_Manager::on_enable() {
    mindbend::halt_gameplay();
    ShowPanel();
    CalHintPrice();
}

// Shows coin buttons when the coins exceed the first price. Otherwise the ad buttons show but only
// the first can be tapped, which keeps the hints in order. front() relies on on_enable having
// filled hintPrices.
void Hints_Manager::start() {
    const int n = lvlHintLenght;
    set_active(no_hints_note.get(), n == 0);
    if (n > 0 && coins() > hintPrices.front()) {
        for (int k = 0; k < n; ++k) {
            set_active(entry(m_hintButton, k), true);
            set_active(entry(hintButton, k), true);
        }
    } else if (n > 0) {
        for (int k = 0; k < n; ++k) {
            set_active(entry(ADhintShowBtn, k), true);
            set_interactable(entry(ADhintShowBtn, k), false);
        }
        set_interactable(entry(ADhintShowBtn, 0), true);
        start_attention(entry(ADhintShowBtn, 0));
    }
    CalculateReward();
}

void Hints_Manager::ShowPanel() {
    if (hint_Panel) mindbend::pop_in(hint_Panel->transform(), overScale);
}

void Hints_Manager::CalHintPrice() {
    hintPrices.clear();
    const int n = lvlHintLenght;
    for (int k = 0; k < n; ++k) {
        // The division comes first and drops the remainder: a reward of 100 with 3 hints gives 33,
        // 66 and 99. With no hints the loop does not run, so nothing is divided by zero.
        const int price = (TotalReward / n) * (k + 1);
        if (auto* label = entry(txt_hintPrice, k)) label->set_text(std::to_string(price));
        hintPrices.push_back(price);
    }
}

// The reward is handed over and the gameplay released at once, while the canvas is switched off
// from pop_out's callback.
void Hints_Manager::HidePanel() {
    CalculateReward();
    if (GameManager* gm = mindbend::game_manager()) gm->IsGamePlayHalted = false;
    if (hint_Panel)
        mindbend::pop_out(hint_Panel->transform(), this, [this] { set_active(hint_Canves.get(), false); });
    else
        set_active(hint_Canves.get(), false);
    hintPrices.clear();
}

// ---- results ----

int Hints_Manager::CountBooleanValues(const std::vector<bool>& values, bool val) {
    int n = 0;
    for (bool v : values) n += v == val;
    return n;
}

void Hints_Manager::CalculateReward() {
    GameManager* gm = mindbend::game_manager();
    if (!gm) return;
    // Showing every hint passes 5 instead of the count: in a level with 2 hints, one shown passes
    // 1 and both shown pass 5.
    const int m = CountBooleanValues(ishintShow, true);
    // A level without hints never reads as "every hint shown".
    gm->CalculateHintReward(lvlHintLenght > 0 && m == lvlHintLenght ? 5 : m);
}

// A negative k turns into a huge unsigned value, fails the size test and reads as not revealed.
bool Hints_Manager::revealed(int k) const {
    return static_cast<std::size_t>(k) < ishintShow.size() && ishintShow[static_cast<std::size_t>(k)];
}

// Callers check is_hint(k) first, as guides and ishintShow are indexed here without a range test.
void Hints_Manager::reveal(int k) {
    set_active(entry(hintShow, k), true);
    set_active(entry(hintButton, k), false);
    if (auto* text = entry(txt_hintShow, k); text && lvlHintInfo)
        text->set_text(lvlHintInfo->guides[static_cast<std::size_t>(k)]);
    ishintShow[static_cast<std::size_t>(k)] = true;
}

int Hints_Manager::coins() const {
    const SaveData* data = mindbend::save_data();
    return data ? data->totalCoins : 0;
}

void Hints_Manager::offer_ad(int k) {
    set_active(entry(hintButton, k), false);
    set_active(entry(ADhintShowBtn, k), true);
    set_interactable(entry(ADhintShowBtn, k), true);
    start_attention(entry(ADhintShowBtn, k));
}

// ---- buying with coins ----

void Hints_Manager::OnHintButtonClick(int hintIndex) {
    const int k = hintIndex;
    PlaySound();
    // The price list is empty while the panel closes: nothing is sold then.
    if (!is_hint(k) || static_cast<std::size_t>(k) >= hintPrices.size()) return;
    if (!revealed(k)) {
        const int price = hintPrices[static_cast<std::size_t>(k)];
        if (coins() < price) {
            offer_ad(k);
            return;
        }
        // DeductCoins also refreshes the coin text and saves. Without the HUD manager, the branch
        // below takes the coins and saves by itself.
        if (GP_UI_Manager* ui = _GP_UI_Manager.get()) {
            ui->DeductCoins(price);
        } else if (SaveData* data = mindbend::save_data()) {
            mindbend::add_coins(*data, -static_cast<long long>(price));
            mindbend::save_progress();
        }
        if (GameManager* gm = mindbend::game_manager()) gm->usedhint += 1;
        reveal(k);
        CalculateReward();
        mindbend::send_event("GH_" + lvlHintInfo->guides[static_cast<std::size_t>(k)] + "_Level_" +
                             std::to_string(lvlHintInfo->level));
        // The balance is read again after the purchase: with 70 coins and prices of 33, 66 and 99,
        // the first hint leaves 37, which is below 66, so the second hint changes to its ad
        // button.
        if (static_cast<std::size_t>(k + 1) < hintPrices.size() &&
            coins() < hintPrices[static_cast<std::size_t>(k + 1)]) {
            set_active(entry(ADhintShowBtn, k + 1), true);
            set_active(entry(hintButton, k + 1), false);
        }
    }
    // Also reached by a tap on a hint that is already revealed; the next button is then simply
    // enabled again.
    if (CountBooleanValues(ishintShow, true) >= 1 && k + 1 < lvlHintLenght) {
        engine::object* next = entry(hintButton, k + 1);
        if (next)
            if (auto* image = next->get_component<engine::ui_image>()) image->sprite = enableSprite;
        set_interactable(next, true);
        start_attention(next);
    }
}

// ---- revealing through an ad ----

void Hints_Manager::watch_ad(int number) {
    // The hint is given from the ad's reward callback, while the event below is sent right away
    // and so counts requests, not rewards.
    if (Ads_Manager* ads = _Ads_Manager.get()) {
        auto reward = [this, number] { give_reward(number); };
        ads->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, reward));
    }
    const int level = lvlHintInfo ? lvlHintInfo->level : 0;
    mindbend::send_event("GH_" + std::to_string(number) + "_Rew_Level_" + std::to_string(level));
}

void Hints_Manager::give_reward(int number) {
    // Numbers count from 1 and hint indexes from 0, so GiveReward_2 reveals hint 1.
    const int k = number - 1;
    set_active(entry(ADhintShowBtn, k), false);
    // k == 0 passes even in a level without hints; ADOnHintButtonClick then plays the click sound
    // and stops at is_hint.
    if (k == 0 || lvlHintLenght > k) ADOnHintButtonClick(k);
}

void Hints_Manager::WatchAD_1() {
    watch_ad(1);
}
void Hints_Manager::WatchAD_2() {
    watch_ad(2);
}
void Hints_Manager::WatchAD_3() {
    watch_ad(3);
}
void Hints_Manager::GiveReward_1() {
    give_reward(1);
}
void Hints_Manager::GiveReward_2() {
    give_reward(2);
}
void Hints_Manager::GiveReward_3() {
    give_reward(3);
}

void Hints_Manager::ADOnHintButtonClick(int hintIndex) {
    const int k = hintIndex;
    PlaySound();
    if (!is_hint(k)) return;
    if (!revealed(k)) {
        reveal(k);
        CalculateReward();
    }
    // After a reveal through an ad, the next hint is offered through an ad as well, whatever the
    // coin balance is.
    if (CountBooleanValues(ishintShow, true) >= 1 && k + 1 < lvlHintLenght) offer_ad(k + 1);
}

void Hints_Manager::PlaySound() {
    mindbend::play_sfx(1);
}
