// ShopManager: the free-coin shop, opened from the main menu and from the gameplay screen. Each watched
// rewarded ad pays the next of three escalating amounts (one third, two thirds and all of the free-coin
// total), and the label shows what the next watch pays. Opened from gameplay (preference "GPShow" 1) it
// shows a coin counter of its own. Request counters wrap over the three amounts, so watches that go
// unpaid never run them past the list.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

class ShopManager : public engine::component {
public:
    static constexpr int Offers = 3;

    static engine::handle<ShopManager> instance;
    engine::handle<engine::object> topBar;
    engine::handle<engine::ui_text> topBar_CoinText;
    engine::handle<engine::object> shop_Panel;
    engine::handle<engine::object> shop_Cannves;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    engine::handle<engine::ui_text> AdText;
    int rewardCount = 0;
    // The three offers on show: their amounts, their cards, and the card colours [0] other, [1] next.
    std::vector<engine::handle<engine::ui_text>> offerAmounts;
    std::vector<engine::handle<engine::ui_image>> offerCards;
    std::vector<engine::color> offerColors;
    // Shown only in the main menu (the menu's own watch-an-ad offer).
    engine::handle<engine::object> menuOnly;

    void GetCoin_Watch();
    void GiveReward();
    void HidePanel();
    void GamePlayHidePanel();
    // The close button: the menu's close or the gameplay close, by where the shop was opened.
    void CloseShop();

    void awake() override;
    void on_enable() override;
    void start() override;
    void on_destroy() override;

private:
    bool from_gameplay() const;
    void show_offers();
};
