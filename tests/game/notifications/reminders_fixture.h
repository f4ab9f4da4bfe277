// Shared set-up of the reminder tests: the game as the app builds it (every engine system, the splash
// scene with its long-lived managers, the notification service over the test's data folder) with the wall
// clock set, so a test can launch the game, go to the menu, leave and come back, and launch it again later
// over the same data folder as a player would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/platform/notification_center.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "src/core/save/General_Manager.h"
#include "src/meta/menu/MenuManager.h"
#include "tests/game/core/game_fixture.h"

namespace reminders_test {

class reminders_fixture : public mindbend::testing::game_fixture {
protected:
    static constexpr double dt = 0.02;

    // A new run over this test's data folder at the given wall-clock time; the splash has not run yet.
    void launch(const std::string& now);
    // A launch that runs start-up and opens the main menu.
    void open_menu(const std::string& now);
    void run(double seconds);
    bool run_until(const std::function<bool()>& pred, double max_seconds);
    void tap(const std::string& path);
    // Moves the wall clock to this time (as if the player came back then).
    void set_clock(const std::string& now);
    engine::local_time at(const std::string& iso) const;

    engine::notification_center& center() { return engine::notification_center::of(rt()); }
    const engine::notification_entry* pending(int id);
    SaveData& save() { return General_Manager::Instance->SaveData; }
    MenuManager& menu() { return *MenuManager::instance; }
    std::vector<std::string> events() const { return mindbend::testing::event_names(data.path()); }
    bool has_event(const std::string& name) const;

    engine::input_system* input = nullptr;
    engine::render_system* render = nullptr;
    engine::platform* platform = nullptr;

private:
    bool assets_copied_ = false;
};

}  // namespace reminders_test
