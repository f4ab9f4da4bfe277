/*
 * Ties the menu's top bar to the quit panel's enabled state and carries out the player's answer.
 */
#include "src/meta/menu/ExitPanel.h"

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/meta/menu/MenuManager.h"

namespace {
void show_top_bar(bool visible) {
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->Top_Canvas) menu->Top_Canvas->set_active(visible);
}
}  // namespace

void ExitPanel::on_enable() {
    show_top_bar(false);
    if (exitPanel) mindbend::pop_in(exitPanel->transform(), overScale);
}

void ExitPanel::on_disable() {
    show_top_bar(true);
}

void ExitPanel::Quit() {
    mindbend::send_event("Q_Yes");
    if (auto* p = engine::platform::of(rt()))
        p->quit();
    else
        rt().request_quit();
}

// The bar returns here, before the shrink has run; a later on_disable merely shows it again.
// pop_out gets no callback, so nothing is deactivated from here.
void ExitPanel::HidePanel() {
    show_top_bar(true);
    if (exitPanel) mindbend::pop_out(exitPanel->transform(), this, nullptr);
    mindbend::send_event("Q_No");
}
