// GP_UI_Manager: the gameplay screen's controller for one level attempt. It owns the HUD (question banner,
// level name, coin balance, the 180-second level timer), the right and wrong marks and the two-second
// ending after an answer, and every way out of a level: the level-complete and level-failed canvases with
// their interstitial rules, pause and resume, home, restart, skip for a rewarded ad and the next level. It
// opens the hint panel and the coin shop, changes and saves the coin balance, and shows the reward pop-up.
// Panels are created from "UI/..." on first use and then only shown and hidden.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "src/core/hud/ad_rules.h"

class General_Manager;

class GP_UI_Manager : public engine::component {
public:
    // How the attempt stands, as far as the gameplay screen knows.
    enum class attempt_outcome { playing, right, wrong, complete, failed };

    static engine::handle<GP_UI_Manager> Instance;
    engine::handle<General_Manager> generalManager;
    engine::handle<engine::object> GP_ButtomCanves;
    engine::handle<engine::object> GP_TopCanves;
    const engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    engine::handle<engine::ui_text> Question_Text;
    engine::handle<engine::object> Question_BG;
    engine::handle<engine::ui_text> levelName_Text;
    engine::handle<engine::ui_text> Hint_Text;
    engine::handle<engine::ui_text> HintCoin_Text;
    engine::handle<engine::object> pauseIcon;
    engine::handle<engine::object> LevelFailedCanvas;
    engine::handle<engine::object> LevelCompleteCanvas;
    engine::handle<engine::object> HintCanvas;
    engine::handle<engine::object> PausedCanvas;
    engine::handle<engine::object> loading_Canvas;
    engine::handle<engine::object> shop_Canvas;
    engine::handle<engine::object> setting_Canvas;  // the settings panel, opened from the pause panel
    engine::handle<engine::camera> MainCam;
    engine::handle<engine::canvas> CM;
    std::vector<engine::handle<engine::object>> temp;
    engine::handle<engine::object> itemFromResource;
    engine::handle<engine::object> window;
    engine::handle<engine::object> adIcon;
    engine::handle<engine::object> notification_Canvas;
    engine::handle<engine::object> notification_popup;
    engine::handle<engine::ui_text> notificationTxt;
    engine::handle<engine::ui_text> notificationTxt_Title;
    engine::handle<engine::object> animTargetPos;
    engine::handle<engine::object> animCoins;
    engine::handle<engine::ui_image> Notification_Image;
    std::vector<engine::picture> Placement_Notification_Image;
    engine::handle<engine::object> marksParent;
    engine::handle<engine::object> checkMark;
    engine::handle<engine::object> crossMark;
    engine::handle<engine::object> EventSystem;
    engine::handle<engine::button> topPanelCoin;
    int interCount = 0;
    float timer = 180;
    engine::handle<engine::ui_text> gpTimer;
    // The scene load asked for last (build index); not read.
    std::optional<int> asyncOperation;

    void LvlCompleteCanvas();
    void LvlFailCanvas();
    void levelFailedAnim();
    void EnableParticles();
    void GotoPausedCanvas();
    void Resume();
    void GotoHome();
    void AfterHomeInter();
    void RestartLevel();
    void WatchAdToSkipLevel();
    void SkipLevel();
    void NextLevel();
    void LoadScene();
    void GetHintCanvas();
    void GotoShopCanvas();
    // The settings panel over the pause panel (its switch events carry the pause panel's prefix).
    void GotoSettingCanvas();
    void AddCoins(int amount);
    void DeductCoins(int amount);
    void UpdateCoins();
    void WatchAdToGetCoins();
    void FreeCoins();
    void ShowNotificationPanal(const std::string& msg, const std::string& titel, bool coinAnim);
    void HidePanel(engine::object* panel);

    // The two seconds after an accepted answer: input off and the mark shown, then input back, the mark
    // hidden and the result canvas. Runs here rather than on the stage, so a level that removes its stage
    // meanwhile still reaches its result; a scene load ends it.
    void answer_ending(bool right);
    // Moves both marks over what `t` shows on screen (a world object or a UI element).
    void place_marks_over(engine::transform& t);
    // A result panel has recorded its result (stars, coins, the result event).
    void result_recorded(bool complete);
    attempt_outcome outcome() const;
    // The accepted answer: true right, false wrong; empty before one (a time-out has none).
    std::optional<bool> answer() const { return verdict_; }

    void awake() override;
    void start() override;
    void update() override;

private:
    enum class result_canvas { none, complete, failed };

    engine::routine answer_routine(bool right);
    engine::object* create_canvas(const char* path, bool with_world_camera);
    void set_input(bool on);
    // The desktop's Esc: closes the topmost open panel, or pauses a level in play.
    void back_pressed();
    void show_coins();
    void run_result_step(mindbend::ad_rules::step s, void (GP_UI_Manager::*animation)());

    std::optional<bool> verdict_;  // true: right, false: wrong
    result_canvas result_ = result_canvas::none;
    bool result_recorded_ = false;
};
