/*
 * Runs the main menu around one stack of open canvases, `temp`. The methods that open a panel get
 * it from panel(), which creates or reuses it, then activate it and mostly push it; MainBackBtn
 * undoes the top entry and brings back the one below. The rate-us canvas sits in `window` instead,
 * and the loading canvas in neither. Coin changes go into the save record and then through
 * UpdateCoins, which refreshes the label and saves. on_enable publishes the menu and prepares the
 * stored state, and start does the work that shows panels, ads and the badge.
 */
#include "src/meta/menu/MenuManager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/General_Manager.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/progress_access.h"
#include "src/core/save/stored_time.h"
#include "src/meta/menu/LoadScene.h"
#include "src/meta/menu/daily_reward_status.h"
#include "src/meta/menu/outside_links.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/notifications/NotificationsManager.h"

engine::handle<MenuManager> MenuManager::instance;
// Static, so it outlives this component: returning to the menu scene does not set the reminders up
// again.
bool MenuManager::sendNotifications = false;

namespace {

constexpr int gameplay_scene = 2;
constexpr int watch_ad_coins = 50;
constexpr double click_particle_seconds = 0.25;

// The badge icon's endless wobble: a position and a rotation shake.
constexpr float shake_seconds = 10;
constexpr float shake_strength = 5;
constexpr int shake_vibrato = 10;
constexpr float shake_randomness = 90;

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

// True when General_Manager exists and has isTut set; on_enable then leaves the tutorial canvas
// alone.
bool tutorial_handed_over() {
    return General_Manager::Instance && General_Manager::Instance->isTut;
}

// The canvas's own panel, which pops in and out.
engine::object* inner_panel(engine::object& canvas) {
    return canvas.child("Panel");
}

}  // namespace

// ---- start ----

void MenuManager::on_enable() {
    instance = this;
    engine::preferences& prefs = rt().prefs();
    if (!prefs.has_key(mindbend::pref::LevelSelection_Manager))
        prefs.set_int(mindbend::pref::LevelSelection_Manager, 0);
    // A shop opened over a level never stays marked as such once the menu is back.
    prefs.set_int(mindbend::pref::GPShow, 0);
    UpdateCoins();
    if (!tutorial_handed_over()) StartTutorial();
    if (SaveData* data = mindbend::save_data()) {
        const std::string now = mindbend::format_stored_time(rt().clock().now());
        // A reward still waiting at -1 gets both its times moved to now. For the time gift -1 is
        // the collectable state, so its next time lies no further ahead than this moment and no
        // countdown remains.
        if (data->DR_RewardCollected == -1) data->DR_LastClaimTime = data->NextDR_LastClaimTime = now;
        if (data->TR_RewardCollected == -1) data->TR_LastClaimTime = data->NextTR_LastClaimTime = now;
    }
}

void MenuManager::start() {
    set_up_notifications();
    engine::preferences& prefs = rt().prefs();
    // A one-shot request left in the preferences: 1 opens the level selection as soon as the menu
    // starts, and the reset to 0 keeps the next start from opening it again.
    if (prefs.get_int(mindbend::pref::LevelSelection_Manager, 0) == 1) {
        Goto_LevelSelection();
        prefs.set_int(mindbend::pref::LevelSelection_Manager, 0);
    }
    mindbend::send_event("Main_Menu");
    if (Ads_Manager* ads = Ads_Manager::instance.get()) ads->Show_BottomBanner();
    CheckDailyRewardStatus();
    if (notification_Canvas) notiPanel = notification_Canvas->get_component<NotificationPanel>();
}

// Once per run; a scene opened without the splash has no notification manager, which is logged.
void MenuManager::set_up_notifications() {
    if (sendNotifications) return;
    if (NotificationsManager* n = NotificationsManager::Instance.get()) {
        n->RequestNotificationPermission();
        n->RegisterNotificationChannels();
        n->SendDailyRewardNotificationsOnRepeat();
        n->SendMotivationalNotificationsOnRepeat();
    } else {
        rt().log().info("MenuManager: no notification manager, no reminders set up");
    }
    // Set on both paths, so a run that found no manager does not try again later.
    sendNotifications = true;
}

void MenuManager::on_application_focus(bool focused) {
    if (focused) return;
    if (NotificationsManager* n = NotificationsManager::Instance.get()) n->SendInfoNotifications();
}

void MenuManager::StartTutorial() {
    // A missing count reads as 0, so the tutorial shows only when the stored session count is
    // exactly 1.
    if (rt().prefs().get_int(mindbend::pref::SessionCount, 0) == 1) set_active(Tutorial_menu_Canvas, true);
}

void MenuManager::update() {
    auto* input = engine::input_system::of(rt());
    if (!input) return;
    if (input->pointer_pressed()) ShowClickParticles();
    // The desktop's Esc: the notification first, then the open panels, and at the bottom the quit panel.
    if (!input->back_pressed() || (EventSystem && !EventSystem->active_in_hierarchy())) return;
    // One press closes one layer. With the notification over the shop and `temp` holding the
    // bottom entry and the shop, the first press hides the notification, the next closes the shop,
    // and a third, with one entry left, opens the quit panel. That panel is pushed as well, so
    // another press closes it.
    if (notification_Canvas && notification_Canvas->active_in_hierarchy())
        HideNotification();
    else if ((window && window->active_self()) || temp.size() > 1) {
        BackBtnPressed();
        set_active(Quit_Btn, true);
    } else
        Goto_Close_Panel();
}

// ---- coins ----

void MenuManager::AddCoins(int amount) {
    // Without a save record no coins are added, yet the pop-up still appears. UpdateCoins comes
    // last, so that the label and the save hold the new balance.
    if (SaveData* data = mindbend::save_data()) mindbend::add_coins(*data, amount);
    ShowNotificationPanal("you get your reward\nx" + std::to_string(amount), "congrats");
    UpdateCoins();
}

void MenuManager::DeductCoins(int amount) {
    // Widened before the sign change, because negating the lowest int would overflow.
    if (SaveData* data = mindbend::save_data()) mindbend::add_coins(*data, -static_cast<long long>(amount));
    UpdateCoins();
}

void MenuManager::UpdateCoins() {
    if (const SaveData* data = mindbend::save_data(); data && totalCoins_text)
        totalCoins_text->set_text(std::to_string(data->totalCoins));
    // Saves on every call, even without a label or a record, so callers that change coins need no
    // save of their own.
    mindbend::save_progress();
}

// ---- the notification pop-up ----

void MenuManager::ShowNotificationPanal(const std::string& message, const std::string& title) {
    ShowBackBtn(false);
    set_active(exitBtn, false);
    set_active(notification_Canvas, true);
    if (notification_popup) mindbend::pop_in(notification_popup->transform(), overScale);
    if (notificationTxt) notificationTxt->set_text(message);
    if (notificationTxt_Title) notificationTxt_Title->set_text(title);
}

void MenuManager::HideNotification() {
    set_active(exitBtn, true);
    // The Back button returns only if there is something to go back to: with one entry in `temp`
    // it stays hidden, with two it shows.
    ShowBackBtn(temp.size() > 1);
    if (notiPanel)
        notiPanel->HidePanel();
    else if (notification_Canvas)
        HidePanel(notification_popup ? &notification_popup->transform() : nullptr, notification_Canvas.get());
}

// ---- panels ----

engine::object* MenuManager::panel(engine::handle<engine::object>& slot, const char* resource,
                                   bool with_camera) {
    // An empty slot means first use, or an earlier creation that failed. A failure leaves the slot
    // empty, so the next opening tries again, and callers must accept null. Creating does not
    // activate: callers do that themselves.
    if (!slot) {
        std::string error;
        engine::object* made = rt().instantiate(resource, nullptr, &error);
        if (!made) {
            rt().log().error(std::string("MenuManager: ") + resource + " not created: " + error);
            return nullptr;
        }
        slot = made;
        if (with_camera && MainCam)
            if (auto* c = made->get_component<engine::canvas>()) c->world_camera = MainCam;
        return made;
    }
    // Opened again while its pop-out still runs: it pops in instead of closing.
    if (slot->active_self())
        if (engine::object* inner = inner_panel(*slot))
            if (auto* tweens = engine::tween_manager::of(rt());
                tweens && tweens->is_tweening(inner->transform()))
                mindbend::pop_in(inner->transform(), overScale);
    return slot.get();
}

// A null canvas from a failed panel() is ignored. With push_if_absent, reopening a canvas that is
// already anywhere in the stack keeps its old position; push_always can enter the same canvas
// twice.
void MenuManager::push(engine::object* canvas, stacking how) {
    if (!canvas || how == stacking::none) return;
    if (how == stacking::push_if_absent &&
        std::any_of(temp.begin(), temp.end(), [&](const auto& e) { return e.get() == canvas; }))
        return;
    temp.emplace_back(canvas);
}

void MenuManager::Goto_LevelSelection() {
    if (engine::object* c = panel(levelSelection_Canvas, "UI/LevelSelection_Canvas", true)) {
        c->set_active(true);
        ShowBackBtn(true);
        push(c, stacking::push_if_absent);
    }
    // Sound and events follow the button press, so they come even when the canvas could not be
    // created.
    mindbend::play_sfx(5);
    mindbend::send_event("MM_Play_Button");
    mindbend::send_event("LS_PopupShow");
}

void MenuManager::GotoShopCanvas() {
    if (engine::object* c = panel(Shop_Canvas, "UI/Shop_Canvas", true)) {
        if (!c->active_self()) c->set_active(true);
        ShowBackBtn(true);
        push(c, stacking::push_if_absent);
    }
    mindbend::play_sfx(1);
    mindbend::send_event("MM_Mega_Offer");
}

void MenuManager::GetCoinsCanvas() {
    if (engine::object* c = panel(GetCoins_Canvas, "UI/Get_Coins", true)) {
        if (!c->active_self()) c->set_active(true);
        push(c, stacking::push_always);
    }
}

void MenuManager::Goto_DailyReward() {
    if (engine::object* c = panel(dailyReward_Canvas, "UI/DailyReward_Canvas", true)) {
        c->set_active(true);
        set_active(Play_Btn, false);
        push(c, stacking::push_if_absent);
    }
    mindbend::play_sfx(1);
    mindbend::send_event("MM_Daily_Reward");
}

void MenuManager::Goto_TimeReward() {
    if (engine::object* c = panel(timeReward_Canvas, "UI/TimeReward_Canvas", true)) {
        c->set_active(true);
        set_active(Play_Btn, false);
        push(c, stacking::push_if_absent);
    }
    mindbend::play_sfx(1);
    mindbend::send_event("MM_Time_Reward");
}

void MenuManager::Goto_SpinWheel() {
    if (engine::object* c = panel(SpinWheel_Canvas, "UI/SpinWheel_Canvas", true)) {
        c->set_active(true);
        set_active(Play_Btn, false);
        set_active(Quit_Btn, false);
        push(c, stacking::push_if_absent);
    }
    mindbend::play_sfx(1);
    mindbend::send_event("MM_Spin_Wheel");
}

void MenuManager::Goto_DailyTask() {
    if (engine::object* c = panel(dailyTask_Canvas, "UI/Daily_Task_Canvas", true)) {
        c->set_active(true);
        push(c, stacking::push_always);
    }
    mindbend::play_sfx(1);
}

void MenuManager::Goto_Settings() {
    if (engine::object* c = panel(settings_Canvas, "UI/Setting_Canvas", true)) {
        c->set_active(true);
        push(c, stacking::push_if_absent);
    }
    mindbend::play_sfx(1);
    mindbend::send_event("MM_Setting");
}

void MenuManager::Goto_RateUs() {
    if (engine::object* c = panel(rateUs_Canvas, "UI/Canvas_Rateus", true)) {
        c->set_active(true);
        // Kept off the stack, so Back closes it without touching `temp` or reactivating a panel
        // below.
        window = c;
    }
    mindbend::play_sfx(1);
}

void MenuManager::Goto_Close_Panel() {
    if (engine::object* c = panel(Quit_Canvas, "UI/Exit_Canvas", true)) {
        c->set_active(true);
        set_active(Play_Btn, false);
        push(c, stacking::push_if_absent);
    }
    mindbend::play_sfx(1);
    mindbend::send_event("MM_Quit_Game");
}

void MenuManager::Goto_LoadingCanvas() {
    engine::object* c = panel(loading_Canvas, "UI/Canvas_Loading", false);
    set_active(eventSystem, false);
    if (!c) {
        rt().log().warn("MenuManager: no loading canvas; loading the gameplay scene directly");
        rt().load_scene(gameplay_scene);
        return;
    }
    // The target is set before activation because LoadScene::on_enable may load at once when there
    // is no tween manager, and would then use whatever index it held.
    if (auto* loading = c->get_component_in_children<LoadScene>(true)) loading->sceneIndex = gameplay_scene;
    c->set_active(true);
}

void MenuManager::ShowLoadingScreen() {
    // Leaves the scene index as it is, unlike Goto_LoadingCanvas.
    if (engine::object* c = panel(loading_Canvas, "UI/Canvas_Loading", false)) c->set_active(true);
}

// ---- Back ----

void MenuManager::MainBackBtn() {
    // An open window uses up this Back. One that was already closed by other means is only
    // forgotten, and the same press goes on to the stack.
    if (window) {
        const bool open = window->active_self();
        if (open) window->set_active(false);
        window.reset();
        if (open) return;
    }
    // The bottom entry is never removed. From bottom, level selection, shop, one Back pops the
    // shop out, activates the level selection and leaves two entries, so the Back button stays.
    // The next leaves one, and the button is hidden if the menu canvas is active.
    if (temp.size() > 1) {
        if (engine::object* top = temp.back().get()) {
            engine::object* inner = inner_panel(*top);
            HidePanel(inner ? &inner->transform() : nullptr, top);
        }
        engine::object* below = temp[temp.size() - 2].get();
        if (!below) return;
        below->set_active(true);
        temp.pop_back();
    }
    if (menu_Canvas && menu_Canvas->active_in_hierarchy() && temp.size() == 1) ShowBackBtn(false);
    set_active(Play_Btn, true);
}

void MenuManager::BackBtnPressed() {
    MainBackBtn();
}

void MenuManager::HidePanel(engine::transform* panel_transform, engine::object* canvas) {
    if (!canvas) return;
    if (!panel_transform) {
        canvas->set_active(false);
        return;
    }
    // The callback holds a handle and tests it, since the canvas may be gone by the time the
    // pop-out ends.
    mindbend::pop_out(*panel_transform, this, [c = engine::handle<engine::object>(canvas)] {
        if (c) c->set_active(false);
    });
}

void MenuManager::ShowBackBtn(bool visible) {
    set_active(backBtn_obj, visible);
}

// ---- watch for coins ----

void MenuManager::WatchAdForReward() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    if (!ads || !ads->internet) {
        ShowNotificationPanal("VIDEO IS NOT AVAILABLE", "OOPS!");
        return;
    }
    // Nothing is paid here; the coins come from GiveReward, which the ad break receives as its
    // callback.
    ads->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { GiveReward(); }));
}

void MenuManager::GiveReward() {
    AddCoins(watch_ad_coins);
    // AddCoins has just shown its own message; this second call replaces the text in the same
    // pop-up.
    ShowNotificationPanal("You Have Earned COINS : <color=#1F79D4>" + std::to_string(watch_ad_coins),
                          "congrats");
}

// ---- links and share ----

void MenuManager::open_link(const std::string& link) {
    mindbend::open_outside_link(rt(), link);
    mindbend::play_sfx(1);
}

void MenuManager::Open_RateLink() {
    open_link(rateUs_Link);
}

void MenuManager::Open_MoreGame() {
    open_link(more_Link);
}

void MenuManager::Open_PrivacyLink() {
    open_link(privacy_Link);
}

void MenuManager::Share() {
    mindbend::share_game(rt());
    mindbend::play_sfx(1);
}

// ---- the daily-reward badge ----

bool MenuManager::CheckDailyRewardAvailability() {
    const SaveData* data = mindbend::save_data();
    return data && mindbend::daily_reward_available(*data, rt().clock().now());
}

void MenuManager::CheckDRStatus() {
    const bool available = CheckDailyRewardAvailability();
    set_active(dailyReward_alert, available);
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens) return;
    // Both icons are cleared first: the shakes loop forever, so without this repeated checks would
    // pile them up, and the icon of the former state would go on shaking.
    for (auto* icon : {reward.get(), adicon.get()})
        if (icon) tweens->kill_tweens_of(icon->transform(), true);
    // Only one icon shakes: `reward` when the daily reward is available, `adicon` when it is not.
    engine::ui_image* icon = available ? reward.get() : adicon.get();
    if (!icon) return;
    tweens
        ->shake_position(icon->transform(), shake_seconds, shake_strength, shake_vibrato, shake_randomness,
                         false, true)
        .loops(-1, engine::loop_type::restart)
        .ease(engine::ease::Linear);
    tweens
        ->shake_rotation(icon->transform(), shake_seconds, shake_strength, shake_vibrato, shake_randomness,
                         true)
        .loops(-1, engine::loop_type::restart)
        .ease(engine::ease::Linear);
}

void MenuManager::CheckDailyRewardStatus() {
    set_active(dailyReward_alert, true);
    CheckDRStatus();
}

// ---- touch particles ----

void MenuManager::ShowClickParticles() {
    if (auto* input = engine::input_system::of(rt())) curScreenPoint = input->pointer_position();
    // The assigned camera comes first, with the engine's main camera as the fallback.
    engine::camera* cam = MainCam ? MainCam.get() : engine::camera::main(rt());
    if (!cam || !clickParticle) return;
    curPosition = cam->screen_to_world(curScreenPoint);
    clickParticle->transform().set_position({curPosition, 0});
    clickParticle->emission_enabled = true;
    clickParticle->play();
    // Each press restarts the wait. A second press 0.2 s after the first moves the switch-off to
    // 0.45 s; without the cancel, the first timer would end the new burst after 0.05 s.
    cancel_invoke("HideClickParticles");
    invoke("HideClickParticles", click_particle_seconds);
}

void MenuManager::HideClickParticles() {
    if (clickParticle) clickParticle->emission_enabled = false;
}

void MenuManager::SliderValue(float value) {
    ShopSlider = value;
}
