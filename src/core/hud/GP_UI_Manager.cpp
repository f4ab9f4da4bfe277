/*
 * Runs the gameplay screen around a level: the countdown, the right or wrong mark, the result
 * canvases, pause, settings, hints, shop and coins. Canvases opened on demand are made by
 * create_canvas on first use, kept in handles and shown again later. An answer goes through
 * answer_ending and a timed routine to LvlCompleteCanvas or LvlFailCanvas, while running out of
 * time goes to LvlFailCanvas directly. verdict_ and result_ are each set once per attempt, so
 * later answers and results are ignored. Where an ad comes first, the follow-up step is passed to
 * ShowAdBreak as a callback.
 */
#include "src/core/hud/GP_UI_Manager.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_layout.h"
#include "src/core/hints/Hints_Manager.h"
#include "src/core/hud/LevelComplete.h"
#include "src/core/hud/LevelFailed.h"
#include "src/core/hud/ad_rules.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/loading_target.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/hud/timer_text.h"
#include "src/core/save/General_Manager.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/progress_access.h"
#include "src/core/session/GameManager.h"
#include "src/meta/settings/SettingPanel.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "src/services/analytics/analytics_service.h"

engine::handle<GP_UI_Manager> GP_UI_Manager::Instance;

namespace {

// Positions in the runtime's scene list, which run_game reads from Scenes/build.json; reordering
// that list means changing these numbers too.
constexpr int main_menu_scene = 1;
constexpr int gameplay_scene = 2;
constexpr double answer_seconds = 2;
constexpr int shop_sorting_order = 103;
constexpr int settings_sorting_order = 60;  // over the pause panel (50)

Ads_Manager* ads() {
    return Ads_Manager::instance.get();
}

// Having no ads manager counts as being offline.
bool online() {
    const Ads_Manager* a = ads();
    return a && a->internet;
}

// The remote rule values; without the analytics manager no rule asks for ads.
struct rule_values {
    int failed = 0, complete = 0, pause = 0;
};

rule_values rules() {
    const Analytics_Manager* a = Analytics_Manager::Instance.get();
    if (!a) return {};
    return {a->Interstitial_Ad_onlvlFailed_RC_Fetch, a->Interstitial_Ad_onlvlComplete_RC_Fetch,
            a->Interstitial_Ad_onPause_RC_Fetch};
}

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

void time_scale_one(engine::runtime& rt) {
    rt.time_mut().time_scale = 1;
}

// Enables an animator, or plays it again from its default state when it already runs.
void start_animator(engine::animator* a) {
    if (!a) return;
    if (a->enabled())
        a->play_default();
    else
        a->set_enabled(true);
}

// Moves a mark so that its pivot shows at a screen point.
void move_mark_to(engine::object& mark, engine::vec2 screen) {
    // A mark under a UI parent is placed in the parent's own coordinates, by taking the screen
    // point back through the inverse of to_screen. Without such a parent it is placed in the world
    // through the main camera and keeps its z.
    engine::object* parent = mark.parent();
    std::optional<engine::ui_frame> parent_frame = parent ? engine::frame_of(*parent) : std::nullopt;
    if (!parent_frame) {
        if (auto* cam = engine::camera::main(mark.rt())) {
            engine::vec3 p = mark.transform().position();
            mark.transform().set_position({cam->screen_to_world(screen), p.z});
        }
        return;
    }
    const std::optional<engine::affine2> back = parent_frame->to_screen.inverse();
    // A parent whose transform has no inverse, for example one scaled to zero, leaves the mark
    // where it is.
    if (!back) return;
    const engine::vec2 target = back->apply(screen);
    // Laid out first, so the layout takes the move below as a move of the mark's anchored position.
    engine::frame_of(mark);
    mark.transform().local_position.x = target.x;
    mark.transform().local_position.y = target.y;
}

}  // namespace

// ---- creation and the HUD ----

void GP_UI_Manager::awake() {
    engine::preferences& prefs = rt().prefs();
    // Writes 0 only where the key is absent, so counts already stored carry on.
    for (const char* key :
         {mindbend::pref::GPShow, mindbend::pref::lvl_Comp_AdCounter, mindbend::pref::lvl_failed_AdCounter})
        if (!prefs.has_key(key)) prefs.set_int(key, 0);
    Instance = this;
}

void GP_UI_Manager::start() {
    generalManager = General_Manager::Instance;
    show_coins();
    // Made ahead of time and kept hidden, so that AfterHomeInter only has to set its target and
    // show it.
    if (!loading_Canvas) {
        loading_Canvas = create_canvas("UI/Canvas_Loading", false);
        set_active(loading_Canvas, false);
    }
    if (Ads_Manager* a = ads()) a->CalRewardValue();
}

void GP_UI_Manager::show_coins() {
    const SaveData* data = mindbend::save_data();
    if (HintCoin_Text && data) HintCoin_Text->set_text(std::to_string(data->totalCoins));
}

// Returns null after logging the reason when the canvas can't be created; callers store the result
// in a handle and test it before use. itemFromResource is left on the object made last, and CM on
// the last canvas found in one.
engine::object* GP_UI_Manager::create_canvas(const char* path, bool with_world_camera) {
    std::string error;
    engine::object* made = rt().instantiate(path, nullptr, &error);
    if (!made) {
        rt().log().error(std::string("GP_UI_Manager: ") + path + " not created: " + error);
        return nullptr;
    }
    itemFromResource = made;
    if (auto* c = made->get_component_in_children<engine::canvas>(true)) {
        CM = c;
        if (with_world_camera && MainCam) c->world_camera = MainCam;
    }
    return made;
}

// Input is switched through the EventSystem object's active state, which back_pressed also checks,
// so the back key is off along with the buttons.
void GP_UI_Manager::set_input(bool on) {
    set_active(EventSystem, on);
}

// ---- the level timer ----

void GP_UI_Manager::update() {
    // Read before the early returns below, so the back key still works while the clock stands
    // still, for instance to close the pause panel.
    back_pressed();
    if (!mindbend::game_manager() || mindbend::gameplay_stopped() || timer <= 0) return;
    if (const Ads_Manager* a = ads(); a && a->ad_on_screen()) return;  // a free-coin ad stops the clock
    timer -= static_cast<float>(rt().time().delta);
    if (gpTimer && timer > 0) gpTimer->set_text(mindbend::timer_text(timer));
    // Happens once per countdown: timer ends at exactly 0, and the next update returns at `timer
    // <= 0`. The text is set here because the line above skips values that are not positive.
    if (timer <= 0) {
        LvlFailCanvas();
        rt().log().info("Timer reached!");
        mindbend::send_event("LF_Level_1_Time0");
        if (gpTimer) gpTimer->set_text("00:00");
        timer = 0;
    }
}

// ---- the answer's ending and the marks ----

void GP_UI_Manager::answer_ending(bool right) {
    // Tests whether a verdict exists, not whether it is true, so a wrong answer also blocks the
    // ones after it.
    if (verdict_) return;
    verdict_ = right;
    start_routine(answer_routine(right));
}

engine::routine GP_UI_Manager::answer_routine(bool right) {
    // Input stays off for the two seconds the mark is shown, so no button can interrupt the
    // ending. It comes back before the result canvas opens.
    set_input(false);
    set_active(right ? checkMark : crossMark, true);
    co_await engine::wait_seconds(answer_seconds);
    set_input(true);
    set_active(right ? checkMark : crossMark, false);
    if (right)
        LvlCompleteCanvas();
    else
        LvlFailCanvas();
}

void GP_UI_Manager::place_marks_over(engine::transform& t) {
    // A UI object gives the centre of its frame; another object gives its world position as seen
    // by the main camera. With neither a frame nor a camera, the marks stay where they are.
    std::optional<engine::vec2> screen;
    if (auto frame = engine::frame_of(t.owner()))
        screen = frame->screen_center();
    else if (auto* cam = engine::camera::main(rt()))
        screen = cam->world_to_screen(t.position().xy());
    if (!screen) return;
    for (auto* mark : {checkMark.get(), crossMark.get()})
        if (mark) move_mark_to(*mark, *screen);
}

void GP_UI_Manager::result_recorded(bool complete) {
    // Accepted only when it matches the canvas that was opened: a report of "complete" while the
    // failed canvas is up changes nothing.
    if (result_ == (complete ? result_canvas::complete : result_canvas::failed)) result_recorded_ = true;
}

GP_UI_Manager::attempt_outcome GP_UI_Manager::outcome() const {
    // A recorded result goes before the verdict, and the verdict before "playing". So right and
    // wrong describe the stretch between the answer and the recording of its result.
    if (result_recorded_)
        return result_ == result_canvas::complete ? attempt_outcome::complete : attempt_outcome::failed;
    if (verdict_) return *verdict_ ? attempt_outcome::right : attempt_outcome::wrong;
    return attempt_outcome::playing;
}

// ---- result canvases ----

void GP_UI_Manager::run_result_step(mindbend::ad_rules::step s, void (GP_UI_Manager::*animation)()) {
    // Taking the animation as a member pointer lets both result canvases share this. An animation
    // step plays it now, an ad step leaves it to the ad's callback, and another value does
    // nothing.
    if (s == mindbend::ad_rules::step::animation) {
        (this->*animation)();
    } else if (s == mindbend::ad_rules::step::ad_break) {
        if (Ads_Manager* a = ads())
            a->ShowAdBreak(Ads_Manager::InterstitialIndex,
                           engine::guarded(this, [this, animation] { (this->*animation)(); }));
    }
}

void GP_UI_Manager::LvlFailCanvas() {
    // The first result wins: once either canvas has been chosen, a later time-out or answer ending
    // can't open the other one.
    if (result_ != result_canvas::none) return;
    result_ = result_canvas::failed;
    if (!LevelFailedCanvas) LevelFailedCanvas = create_canvas("UI/LevelFailed_Canvas", true);
    if (LevelFailedCanvas) {
        LevelFailedCanvas->set_active(true);
        window = LevelFailedCanvas;
    }
    // The canvas needs working buttons whichever path led here, the answer routine or the timer.
    set_input(true);
    if (GameManager* gm = mindbend::game_manager()) {
        gm->IsGamePlayHalted = true;
        gm->attempt_ended = true;
    }
    engine::preferences& prefs = rt().prefs();
    // Raised before the rules are asked, so the first failure passes 1. The count lives in the
    // preferences and awake does not reset it, so it goes on from one attempt to the next.
    const int c = prefs.get_int(mindbend::pref::lvl_failed_AdCounter, 0) + 1;
    prefs.set_int(mindbend::pref::lvl_failed_AdCounter, c);
    const auto steps =
        mindbend::ad_rules::level_failed(rules().failed, c, mindbend::current_level(), online());
    // The two steps run in order with the same animation; the rules decide which of them plays it
    // and which asks for an ad.
    run_result_step(steps.a, &GP_UI_Manager::levelFailedAnim);
    run_result_step(steps.b, &GP_UI_Manager::levelFailedAnim);
}

void GP_UI_Manager::levelFailedAnim() {
    if (topPanelCoin) topPanelCoin->set_interactable(false);
    mindbend::play_sfx(3);
    LevelFailed* panel =
        LevelFailedCanvas ? LevelFailedCanvas->get_component_in_children<LevelFailed>(true) : nullptr;
    if (panel) start_animator(panel->levelFailed_Animator.get());
}

void GP_UI_Manager::LvlCompleteCanvas() {
    if (result_ != result_canvas::none) return;
    result_ = result_canvas::complete;
    if (!LevelCompleteCanvas) LevelCompleteCanvas = create_canvas("UI/LevelComplete_Canvas", true);
    if (LevelCompleteCanvas) {
        LevelCompleteCanvas->set_active(true);
        window = LevelCompleteCanvas;
    }
    set_input(true);
    if (SaveData* data = mindbend::save_data()) {
        // Opens a new level only when the newest unlocked one was played: currentlvl 7 with
        // totalUnlockLevel 7 gives 8, while a replay of level 3 changes nothing. currentlvl itself
        // moves later, in NextLevel.
        if (data->currentlvl < data->totalLvl && data->currentlvl == data->totalUnlockLevel)
            data->totalUnlockLevel = data->currentlvl + 1;
    }
    if (GameManager* gm = mindbend::game_manager()) {
        gm->IsGamePlayHalted = true;
        gm->attempt_ended = true;
    }
    const auto steps =
        mindbend::ad_rules::level_complete(rules().complete, mindbend::current_level(), online());
    run_result_step(steps.a, &GP_UI_Manager::EnableParticles);
    run_result_step(steps.b, &GP_UI_Manager::EnableParticles);
}

void GP_UI_Manager::EnableParticles() {
    mindbend::play_sfx(2);
    if (topPanelCoin) topPanelCoin->set_interactable(false);
    LevelComplete* panel =
        LevelCompleteCanvas ? LevelCompleteCanvas->get_component_in_children<LevelComplete>(true) : nullptr;
    if (!panel) return;
    start_animator(panel->Comp_animator.get());
    for (auto& p : panel->confetti)
        if (p) p->play();
}

// ---- pause, resume, home ----

void GP_UI_Manager::GotoPausedCanvas() {
    // True only when this call created the panel or switched it on, so pausing again while it
    // shows does not replay the pop-in.
    bool opened = false;
    if (!PausedCanvas) {
        PausedCanvas = create_canvas("UI/Paused_Canvas", false);
        opened = static_cast<bool>(PausedCanvas);
    }
    if (PausedCanvas && !PausedCanvas->active_self()) {
        PausedCanvas->set_active(true);
        opened = true;
    }
    if (engine::object* panel = opened ? PausedCanvas->child("Panel") : nullptr)
        mindbend::pop_in(panel->transform(), overScale);
    temp.push_back(PausedCanvas);
    mindbend::halt_gameplay();
    mindbend::play_sfx(1);
    // Counted before the ad rule reads it, so the rule sees the current pause included. GotoHome
    // and Resume use the same count.
    interCount += 1;
    if (mindbend::ad_rules::pause_ad(rules().pause, interCount, online()))
        ads()->ShowAdBreak(Ads_Manager::InterstitialIndex);
    mindbend::send_event("Pause");
}

void GP_UI_Manager::Resume() {
    time_scale_one(rt());
    HidePanel(PausedCanvas.get());
    // Play goes on at once; it does not wait for the panel's closing motion to end.
    if (GameManager* gm = mindbend::game_manager()) gm->IsGamePlayHalted = false;
    mindbend::play_sfx(1);
    // The icon shows while the pause count is exactly 1 and is hidden at other counts.
    set_active(adIcon, interCount == 1);
    mindbend::send_event("PP_Resume");
}

void GP_UI_Manager::GotoHome() {
    // AfterHomeInter is reached by one of two ways: from the ad's callback when the rule asks for
    // an ad, or directly. The click sound does not wait for either.
    if (mindbend::ad_rules::home_ad(rules().pause, interCount, online()))
        ads()->ShowAdBreak(Ads_Manager::InterstitialIndex,
                           engine::guarded(this, [this] { AfterHomeInter(); }));
    else
        AfterHomeInter();
    mindbend::play_sfx(1);
}

void GP_UI_Manager::AfterHomeInter() {
    time_scale_one(rt());
    // The target is set before the canvas is activated. If there is no canvas, or it does not take
    // the target, the main menu is loaded directly below.
    const bool aimed = loading_Canvas && mindbend::set_loading_target(*loading_Canvas, main_menu_scene);
    set_input(false);
    if (aimed) {
        loading_Canvas->set_active(true);
        return;
    }
    rt().log().warn("GP_UI_Manager: no loading canvas; going to the main menu directly");
    asyncOperation = main_menu_scene;
    rt().load_scene(main_menu_scene);
}

// ---- leaving the level ----

void GP_UI_Manager::LoadScene() {
    // Restart, skip and next all reload the same gameplay scene; the level comes from the save
    // data. SkipLevel and NextLevel raise currentlvl after this call, so they count on the new
    // scene reading it later and not during load_scene.
    asyncOperation = gameplay_scene;
    rt().load_scene(gameplay_scene);
    mindbend::send_event("GP_Loading_Screen");
}

void GP_UI_Manager::RestartLevel() {
    time_scale_one(rt());
    set_input(false);
    LoadScene();
    mindbend::play_sfx(1);
    // Straight to the service: this event does not wait for the analytics manager's readiness.
    const std::string name = "LevelRestart_" + std::to_string(mindbend::current_level());
    std::string error;
    if (!mindbend::analytics_service::of(rt()).log_event(name, &error))
        rt().log().error("analytics event " + name + " not logged: " + error);
}

void GP_UI_Manager::WatchAdToSkipLevel() {
    // The level is skipped from the reward callback, while the event below records the request
    // itself.
    if (Ads_Manager* a = ads())
        a->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { SkipLevel(); }));
    mindbend::send_event("GP_Skip");
}

void GP_UI_Manager::SkipLevel() {
    time_scale_one(rt());
    set_input(false);
    LoadScene();
    if (SaveData* data = mindbend::save_data()) {
        if (data->currentlvl < data->totalLvl) {
            // The unlock is tested before currentlvl moves, as it compares the level being left:
            // with both at 7 of 50, totalUnlockLevel becomes 8 and then currentlvl becomes 8. On
            // the last level neither changes.
            if (data->currentlvl == data->totalUnlockLevel && data->totalUnlockLevel < data->totalLvl)
                data->totalUnlockLevel = data->currentlvl + 1;
            data->currentlvl += 1;
        }
        if (GameLvlData* after = mindbend::level_entry(*data, data->currentlvl + 1)) after->isUnlocked = true;
    }
    mindbend::save_progress();
    mindbend::play_sfx(1);
}

void GP_UI_Manager::NextLevel() {
    set_input(false);
    LoadScene();
    if (SaveData* data = mindbend::save_data()) {
        // On the last level currentlvl stays, so the reload opens with the same number. Unlocking
        // was already done in LvlCompleteCanvas.
        if (data->currentlvl < data->totalLvl)
            data->currentlvl += 1;
        else
            rt().log().info("Game Complete");
    }
    mindbend::play_sfx(1);
}

void GP_UI_Manager::GotoSettingCanvas() {
    if (!setting_Canvas) {
        setting_Canvas = create_canvas("UI/Setting_Canvas", true);
        if (!setting_Canvas) return;
        if (auto* c = setting_Canvas->get_component_in_children<engine::canvas>(true))
            c->sorting_order = settings_sorting_order;
    }
    setting_Canvas->set_active(false);  // enabled afresh, so the panel pops in and reads the switches
    setting_Canvas->set_active(true);
    mindbend::halt_gameplay();
    mindbend::play_sfx(1);
}

void GP_UI_Manager::back_pressed() {
    const engine::input_system* input = engine::input_system::of(rt());
    // Does nothing while input is switched off, as during an answer's ending. A screen without an
    // EventSystem handle does not block the key.
    if (!input || !input->back_pressed() || (EventSystem && !EventSystem->active_in_hierarchy())) return;
    auto open = [](const engine::handle<engine::object>& o) { return o && o->active_in_hierarchy(); };
    // One press closes one panel. The tests run from the notification down to the pause panel, so
    // with settings open over pause the first press closes settings and the next one resumes. With
    // nothing open, it pauses, but only while the attempt is undecided and play is running.
    if (open(notification_Canvas)) {
        HidePanel(notification_Canvas.get());
    } else if (open(setting_Canvas)) {
        if (auto* panel = setting_Canvas->get_component<SettingPanel>()) panel->HideSettingPanel();
    } else if (open(HintCanvas)) {
        if (auto* hints = HintCanvas->get_component_in_children<Hints_Manager>(true)) hints->HidePanel();
    } else if (open(PausedCanvas)) {
        Resume();
    } else if (result_ == result_canvas::none && !verdict_ && !mindbend::gameplay_stopped()) {
        GotoPausedCanvas();
    }
}

// ---- hints and the shop ----

void GP_UI_Manager::GetHintCanvas() {
    // GameManager gets its link to the hint controller once, when the canvas is made. Gameplay is
    // not halted here because Hints_Manager does that in on_enable.
    if (!HintCanvas) {
        HintCanvas = create_canvas("UI/Hint_Canvas", true);
        if (HintCanvas)
            if (GameManager* gm = mindbend::game_manager())
                gm->hints_Manager = HintCanvas->get_component_in_children<Hints_Manager>(true);
    }
    if (HintCanvas && !HintCanvas->active_self()) HintCanvas->set_active(true);
    temp.push_back(HintCanvas);
    mindbend::play_sfx(1);
    mindbend::send_event("GP_Get_Hint");
}

void GP_UI_Manager::GotoShopCanvas() {
    static constexpr const char* shop_path = "UI/Shop_Canvas";
    // Leaves before GPShow is set and gameplay is halted, so a tap without a shop asset does not
    // stop the level.
    if (!shop_Canvas && !rt().assets().exists(shop_path)) {
        rt().log().info("GP_UI_Manager: the coin shop is not in this build yet");
        return;
    }
    rt().prefs().set_int(mindbend::pref::GPShow, 1);
    if (!shop_Canvas) shop_Canvas = create_canvas(shop_path, true);
    if (shop_Canvas) {
        if (auto* c = shop_Canvas->get_component_in_children<engine::canvas>(true))
            c->sorting_order = shop_sorting_order;
        shop_Canvas->set_active(true);
        window = shop_Canvas;
    }
    mindbend::halt_gameplay();
    mindbend::play_sfx(1);
}

// ---- coins ----

void GP_UI_Manager::AddCoins(int amount) {
    // The balance changes first, because UpdateCoins then shows and saves whatever the save data
    // holds.
    if (SaveData* data = mindbend::save_data()) mindbend::add_coins(*data, amount);
    ShowNotificationPanal("you get your reward\nx" + std::to_string(amount), "congrats", true);
    UpdateCoins();
}

void GP_UI_Manager::DeductCoins(int amount) {
    // Widened before the minus sign, since negating the smallest int would overflow.
    if (SaveData* data = mindbend::save_data()) mindbend::add_coins(*data, -static_cast<long long>(amount));
    UpdateCoins();
}

void GP_UI_Manager::UpdateCoins() {
    show_coins();
    mindbend::save_progress();
}

void GP_UI_Manager::WatchAdToGetCoins() {
    if (Ads_Manager* a = ads()) {
        // Counts the request, before it is known whether the ad pays out; the coins are added in
        // FreeCoins, from the callback.
        a->RewardeAdCounter += 1;
        a->ShowAdBreak(Ads_Manager::RewardedIndex, engine::guarded(this, [this] { FreeCoins(); }));
    }
    mindbend::send_event("GP_Get_Coins");
}

void GP_UI_Manager::FreeCoins() {
    // The amount is asked for when the reward arrives, not when the ad was requested. Without an
    // ads manager nothing is added.
    if (Ads_Manager* a = ads()) AddCoins(a->free_coin_value());
}

void GP_UI_Manager::ShowNotificationPanal(const std::string& msg, const std::string& titel, bool coinAnim) {
    set_active(notification_Canvas, true);
    if (notification_popup) mindbend::pop_in(notification_popup->transform(), overScale);
    if (notificationTxt) notificationTxt->set_text(msg);
    if (notificationTxt_Title) notificationTxt_Title->set_text(titel);
    window = notification_Canvas;
    if (coinAnim) {
        // Shown afresh, so their animation plays from the start each time.
        for (auto* o : {animTargetPos.get(), animCoins.get()}) {
            if (!o) continue;
            o->set_active(false);
            o->set_active(true);
        }
    }
}

void GP_UI_Manager::HidePanel(engine::object* panel) {
    if (!panel) return;
    // The motion is applied to the child named "Panel", and the outer object is switched off from
    // the callback. An object without that child is switched off at once.
    engine::object* inner = panel->child("Panel");
    if (!inner) {
        panel->set_active(false);
        return;
    }
    // The callback holds a handle instead of the raw pointer, because the panel may be destroyed
    // before the motion ends.
    mindbend::pop_out(inner->transform(), this, [h = engine::handle<engine::object>(panel)] {
        if (h) h->set_active(false);
    });
}
