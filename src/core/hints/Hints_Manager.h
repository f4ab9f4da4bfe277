// Hints_Manager: the hint panel's controller for one level attempt. The panel reveals the level's hints
// one at a time, in order, each for coins or, when the coins do not reach, for a watched rewarded ad.
// Prices come from the level's coin reward; every reveal and every close hands the attempt's stars and
// reward (3 with no hint, 2, 1, and nothing once every hint is shown) to GameManager.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/draw.h"
#include "engine/ui/ui_text.h"

class GameManager;
class GP_UI_Manager;
class Ads_Manager;
class LvlInfo;

class Hints_Manager : public engine::component {
public:
    static engine::handle<Hints_Manager> instance;
    engine::handle<engine::object> hint_Panel;
    engine::handle<engine::object> hint_Canves;
    const engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    std::vector<engine::handle<engine::object>> m_hintButton;
    std::vector<engine::handle<engine::object>> hintButton;
    std::vector<engine::handle<engine::object>> hintShow;
    std::vector<engine::handle<engine::object>> ADhintShowBtn;
    std::vector<bool> ishintShow;
    std::vector<engine::handle<engine::ui_text>> txt_hintShow;
    std::vector<engine::handle<engine::ui_text>> txt_hintPrice;
    std::vector<int> hintPrices;
    engine::handle<LvlInfo> lvlHintInfo;
    int lvlHintLenght = 0;
    engine::picture enableSprite;
    int TotalReward = 0;
    engine::handle<GameManager> _GameManager;
    engine::handle<GP_UI_Manager> _GP_UI_Manager;
    engine::handle<Ads_Manager> _Ads_Manager;
    // Shown instead of any button when the level has no hints.
    engine::handle<engine::object> no_hints_note;

    void OnHintButtonClick(int hintIndex);
    void WatchAD_1();
    void WatchAD_2();
    void WatchAD_3();
    void GiveReward_1();
    void GiveReward_2();
    void GiveReward_3();
    void ADOnHintButtonClick(int hintIndex);
    void HidePanel();
    void CalculateReward();
    static int CountBooleanValues(const std::vector<bool>& values, bool val);
    void CalHintPrice();
    void ShowPanel();
    void PlaySound();

    void awake() override;
    void on_enable() override;
    void start() override;

private:
    bool is_hint(int k) const { return k >= 0 && k < lvlHintLenght; }
    bool revealed(int k) const;
    void reveal(int k);
    void watch_ad(int number);
    void give_reward(int number);
    // Hint k is offered through its ad button, ready to tap.
    void offer_ad(int k);
    int coins() const;
};
