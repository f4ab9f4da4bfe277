// Shared set-up of the mechanics tests: a runtime with input, physics, UI routing, tweens and silent
// audio, the game's types and prefabs, a main camera at the design size (100 pixels per world unit, the
// world origin at the screen centre), and a session whose verdict the tests read. Frames are one
// physics step long (0.02 s), so every frame runs exactly one fixed step.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_event_router.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/session/GameManager.h"
#include "src/wiring/engine_setup.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"

namespace mechanics_test {

class mechanics_fixture : public mindbend::testing::game_fixture {
protected:
    static constexpr double frame_seconds = 0.02;

    void SetUp() override {
        std::filesystem::copy(
            test_support::asset_dir() / "Prefabs", assets.path() / "Prefabs",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        engine::runtime& r = start_runtime();
        mindbend::register_engine_types(r.types());
        input_ = r.add_system(std::make_unique<engine::input_system>());
        physics_ = r.add_system(std::make_unique<engine::physics_world>());
        r.add_system(std::make_unique<engine::ui_event_router>());
        engine::tween_manager::install(r);
        r.add_system(std::make_unique<engine::audio_system>(
            r, engine::audio_options{.mode = engine::audio_options::output::silent,
                                     .asset_roots = {test_support::generated_dir()}}));

        engine::object* cam = r.create_object("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().local_position = {0, 0, -10};
        camera_ = cam->add_component<engine::camera>();

        make_session();
    }

    // The session: present for the halt flag and the verdict, but never started (no level to build).
    void make_session() {
        engine::object* session = rt().create_object("Session");
        game_ = session->add_component<GameManager>();
        game_->set_enabled(false);
        ui_ = session->add_component<GP_UI_Manager>();
        ui_->set_enabled(false);
    }
    // A new session in place of the old one, for a case that needs a fresh verdict and no halt.
    void fresh_session() {
        if (engine::object* old = rt().find("Session")) rt().destroy(old);
        frames();
        make_session();
    }

    // Builds a template written by the test (or a prefab); fails the test when it does not build.
    engine::object* build(const std::string& resource, const std::string& text = {}) {
        if (!text.empty()) write_asset(resource, text);
        std::string error;
        engine::object* o = rt().instantiate(resource, nullptr, &error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }

    void frames(int n = 1) { step(n, frame_seconds); }

    engine::vec2 screen_of(engine::vec2 world) const { return camera_->world_to_screen(world); }

    // One finger event at a world point, then a frame.
    void down(int finger, engine::vec2 world) {
        input_->feed_touch_down(finger, screen_of(world));
        frames();
    }
    void move(int finger, engine::vec2 world) {
        input_->feed_touch_move(finger, screen_of(world));
        frames();
    }
    void up(int finger, engine::vec2 world) {
        input_->feed_touch_up(finger, screen_of(world));
        frames();
    }
    // Finger 0 goes down at `from`, moves to `to` in `steps` frames and stays down.
    void drag_pointer(engine::vec2 from, engine::vec2 to, int steps) {
        down(0, from);
        for (int i = 1; i <= steps; ++i) move(0, engine::lerp(from, to, static_cast<float>(i) / steps));
    }

    GP_UI_Manager::attempt_outcome verdict() const { return ui_->outcome(); }
    void halt(bool on = true) { game_->IsGamePlayHalted = on; }
    bool game_halted() const { return game_->IsGamePlayHalted; }

    engine::input_system& input() { return *input_; }
    engine::physics_world& physics() { return *physics_; }
    engine::camera& camera() { return *camera_; }

    using outcome = GP_UI_Manager::attempt_outcome;

private:
    engine::input_system* input_ = nullptr;
    engine::physics_world* physics_ = nullptr;
    engine::camera* camera_ = nullptr;
    GameManager* game_ = nullptr;
    GP_UI_Manager* ui_ = nullptr;
};

// World position of an object, as a 2D point.
inline engine::vec2 where(engine::object* o) {
    return o->transform().position().xy();
}

}  // namespace mechanics_test
