/*
 * Turns button clicks into calls on one of two controllers: menu() serves the links, sharing and
 * Back, and hud() serves the gameplay buttons. Both are looked up anew for every use, so no
 * pointer is kept across a scene change. RateUs, More, Privacy and share go to the functions of
 * outside_links when there is no menu; the gameplay buttons have no such second route. Where an
 * event is sent, it follows the call and does not depend on a controller being found, so it counts
 * clicks rather than finished actions.
 */
#include "src/meta/menu/Panel_FunCall.h"

#include <string>

#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/save/pref_keys.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "src/meta/menu/MenuManager.h"
#include "src/meta/menu/menu_links.h"
#include "src/meta/menu/outside_links.h"

namespace {

MenuManager* menu() {
    return MenuManager::instance.get();
}

GP_UI_Manager* hud() {
    return GP_UI_Manager::Instance.get();
}

// The level object as the engine writes it in text: its object name and its type.
std::string level_object_text() {
    const GameManager* gm = mindbend::game_manager();
    const LvlInfo* level = gm ? gm->current_Level_Object.get() : nullptr;
    if (!level) return "null";
    const engine::type_info* type = level->type();
    // A level object named "Level7" without type information reads "Level7 (LvlInfo)".
    return level->game_object().name + " (" + (type ? type->name : std::string("LvlInfo")) + ")";
}

}  // namespace

void Panel_FunCall::ButtonClickSfx() {
    mindbend::play_sfx(1);
}

void Panel_FunCall::RateUs() {
    if (MenuManager* m = menu())
        m->Open_RateLink();
    else
        mindbend::open_outside_link(rt(), mindbend::links::rate);
    mindbend::send_event("SE_RateUs");
}

void Panel_FunCall::More() {
    mindbend::play_sfx(1);
    if (MenuManager* m = menu())
        m->Open_MoreGame();
    else
        mindbend::open_outside_link(rt(), mindbend::links::more_games);
    mindbend::send_event("More");
}

void Panel_FunCall::Privacy() {
    mindbend::play_sfx(1);
    if (MenuManager* m = menu())
        m->Open_PrivacyLink();
    else
        mindbend::open_outside_link(rt(), mindbend::links::privacy);
    mindbend::send_event("SE_Privacy_Policy");
}

void Panel_FunCall::Credit() {
    mindbend::play_sfx(1);
    mindbend::open_outside_link(rt(), mindbend::links::credits);
}

void Panel_FunCall::share() {
    mindbend::play_sfx(1);
    if (MenuManager* m = menu())
        m->Share();
    else
        mindbend::share_game(rt());
    mindbend::send_event("SE_Share");
}

void Panel_FunCall::BackBtn() {
    mindbend::play_sfx(1);
    if (MenuManager* m = menu()) {
        m->MainBackBtn();
        // Done only on this route: the delayed Back() calls MainBackBtn and leaves the quit button
        // to it.
        if (m->Quit_Btn) m->Quit_Btn->set_active(true);
    }
}

void Panel_FunCall::Back() {
    start_routine(back_after_delay());
}

engine::routine Panel_FunCall::back_after_delay() {
    co_await engine::wait_seconds(BackDelaySeconds);
    // Looked up after the wait, not before it, because the menu may be gone once the 0.3 s have
    // passed.
    if (MenuManager* m = menu()) m->MainBackBtn();
}

void Panel_FunCall::GameRestart() {
    if (GP_UI_Manager* h = hud()) h->RestartLevel();
    mindbend::send_event("PP_Restart");
}

void Panel_FunCall::HomeScene() {
    // Stored before GotoHome so that the value is already in place when the way home begins; it is
    // written even without a gameplay screen.
    rt().prefs().set_int(mindbend::pref::LevelSelection_Manager, 1);
    if (GP_UI_Manager* h = hud()) h->GotoHome();
    mindbend::send_event("PP_Home");
}

void Panel_FunCall::SkipLevel() {
    if (GP_UI_Manager* h = hud()) h->WatchAdToSkipLevel();
    mindbend::send_event("PP_Rew_SkipL_" + level_object_text());
}

void Panel_FunCall::NextLevel() {
    if (GP_UI_Manager* h = hud()) h->NextLevel();
    mindbend::send_event("LC_Next");
}

void Panel_FunCall::GPResume() {
    if (GP_UI_Manager* h = hud()) h->Resume();
    mindbend::send_event("Pause_Cross");
}

void Panel_FunCall::GPSettings() {
    if (GP_UI_Manager* h = hud()) h->GotoSettingCanvas();
}
