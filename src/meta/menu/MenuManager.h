// MenuManager: the main menu's controller. It shows the coin balance, opens every menu panel (created
// from "UI/..." on first use and kept for the scene) and keeps them on a stack for Back, shows the
// shared notification pop-up, pays the watch-an-ad coins, opens the outside links and the share sheet,
// shows the daily-reward badge and the touch particles, and sets up the reminder notifications once per
// run. It publishes itself in `instance` for the panels, which reach the menu only through it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "src/services/notifications/NotificationPanel.h"

class MenuManager : public engine::component {
public:
    static engine::handle<MenuManager> instance;
    // Reminder notifications were set up in this run (a new run starts without).
    static bool sendNotifications;

    engine::handle<engine::object> EventSystem;
    engine::handle<engine::object> eventSystem;
    engine::handle<engine::ui_image> reward;
    engine::handle<engine::ui_image> adicon;
    engine::handle<engine::object> menu_Canvas;
    engine::handle<engine::object> Tutorial_menu_Canvas;
    engine::handle<engine::object> Top_Canvas;
    engine::handle<engine::object> Quit_Btn;
    engine::handle<engine::object> backBtn_obj;
    engine::handle<engine::object> exitBtn;
    // The Play button's object, which some panels hide and Back shows again.
    engine::handle<engine::object> Play_Btn;
    engine::handle<engine::object> levelSelection_Canvas;
    engine::handle<engine::object> loading_Canvas;
    engine::handle<engine::object> Shop_Canvas;
    engine::handle<engine::object> GetCoins_Canvas;
    engine::handle<engine::object> dailyReward_Canvas;
    engine::handle<engine::object> timeReward_Canvas;
    engine::handle<engine::object> SpinWheel_Canvas;
    engine::handle<engine::object> dailyTask_Canvas;
    engine::handle<engine::object> settings_Canvas;
    engine::handle<engine::object> rateUs_Canvas;
    engine::handle<engine::object> Quit_Canvas;
    engine::handle<engine::object> notification_Canvas;
    engine::handle<engine::object> notification_popup;
    engine::handle<engine::ui_text> notificationTxt;
    engine::handle<engine::ui_text> notificationTxt_Title;
    engine::handle<engine::ui_image> Notification_Image;
    // The pop-up's own component, fetched on the first frame.
    engine::handle<NotificationPanel> notiPanel;
    engine::handle<engine::object> dailyReward_alert;
    std::string rateUs_Link;
    std::string more_Link;
    std::string privacy_Link;
    engine::handle<engine::ui_text> totalCoins_text;
    engine::handle<engine::camera> MainCam;
    // The panel stack; its first (bottom) entry comes from the scene.
    std::vector<engine::handle<engine::object>> temp;
    // One pop-up outside the stack (the rate-us canvas), closed first by Back.
    engine::handle<engine::object> window;
    engine::handle<engine::particle_system> clickParticle;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    engine::vec2 curScreenPoint;
    engine::vec2 curPosition;
    float ShopSlider = 0;

    void AddCoins(int amount);
    void DeductCoins(int amount);
    void UpdateCoins();
    void ShowNotificationPanal(const std::string& message, const std::string& title);
    // Gives back the buttons the notification pop-up hid and closes it (through its own component).
    void HideNotification();

    void Goto_LevelSelection();
    void GotoShopCanvas();
    void GetCoinsCanvas();
    void Goto_DailyReward();
    void Goto_TimeReward();
    void Goto_SpinWheel();
    void Goto_DailyTask();
    void Goto_Settings();
    void Goto_RateUs();
    void Goto_Close_Panel();
    void Goto_LoadingCanvas();
    void ShowLoadingScreen();

    void MainBackBtn();
    void BackBtnPressed();
    // Pop-out of the panel, then its canvas is deactivated.
    void HidePanel(engine::transform* panel, engine::object* canvas);
    void ShowBackBtn(bool visible);

    void WatchAdForReward();
    void GiveReward();
    void Open_RateLink();
    void Open_MoreGame();
    void Open_PrivacyLink();
    // Opens a link in the system browser, then the click sound.
    void open_link(const std::string& link);
    void Share();

    bool CheckDailyRewardAvailability();
    void CheckDRStatus();
    void CheckDailyRewardStatus();
    void ShowClickParticles();
    void HideClickParticles();
    void SliderValue(float value);
    void StartTutorial();

    void on_enable() override;
    void start() override;
    void update() override;
    void on_application_focus(bool focused) override;

private:
    enum class stacking { push_if_absent, push_always, none };
    // Creates the panel on first use (with the world camera when asked) and keeps it in `slot`.
    engine::object* panel(engine::handle<engine::object>& slot, const char* resource, bool with_camera);
    void push(engine::object* canvas, stacking how);
    void set_up_notifications();
};
