/*
 * Pops the panel in on enable and closes it by one of two routes: with a MenuManager present its
 * Back does the closing, otherwise Close clears GPShow, lifts the halt and hides the canvas
 * itself.
 */
#include "src/meta/menu/UpcomingPanel.h"

#include "engine/core/runtime.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/pref_keys.h"
#include "src/core/session/GameManager.h"
#include "src/meta/menu/MenuManager.h"

void UpcomingPanel::on_enable() {
    if (panel) mindbend::pop_in(panel->transform(), overScale);
}

void UpcomingPanel::Close() {
    mindbend::play_sfx(1);
    if (MenuManager* menu = MenuManager::instance.get()) {
        menu->MainBackBtn();
        if (menu->Quit_Btn) menu->Quit_Btn->set_active(true);
        return;
    }
    // Opened over a level: play goes on where it stopped.
    rt().prefs().set_int(mindbend::pref::GPShow, 0);
    if (GameManager* gm = mindbend::game_manager()) gm->IsGamePlayHalted = false;
    // The callback keeps its own copy of this handle and tests it, since the canvas may be gone
    // when the pop-out ends.
    engine::handle<engine::object> canvas(&game_object());
    if (!panel) {
        canvas->set_active(false);
        return;
    }
    mindbend::pop_out(panel->transform(), this, [canvas] {
        if (canvas) canvas->set_active(false);
    });
}
