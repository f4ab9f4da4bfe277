// Shared set-up of the sound, haptics and screen-fitting tests: a runtime with silent audio over the
// synthesised sound set, tweens, input and the platform stand-in; the game's prefabs copied into the
// test's asset folder; a main camera when a test asks for one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_types.h"
#include "src/core/sound/SoundManager.h"
#include "tests/game/core/game_fixture.h"
#include "tests/support/source_paths.h"

namespace sound_test {

class sound_fixture : public mindbend::testing::game_fixture {
protected:
    engine::runtime& start(std::vector<std::string> scenes = {}) {
        std::filesystem::copy(
            test_support::asset_dir() / "Prefabs", assets.path() / "Prefabs",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        engine::runtime& r = start_runtime(std::move(scenes));
        engine::register_audio_types(r.types());
        engine::register_render_types(r.types());
        engine::register_ui_types(r.types());
        audio_ = r.add_system(std::make_unique<engine::audio_system>(
            r, engine::audio_options{.mode = engine::audio_options::output::silent,
                                     .asset_roots = {test_support::generated_dir()}}));
        input_ = r.add_system(std::make_unique<engine::input_system>());
        engine::platform_options p;
        p.headless = true;
        platform_ = r.add_system(std::make_unique<engine::platform>(r, p));
        engine::tween_manager::install(r);
        return r;
    }

    // Builds a resource (a prefab) into the scene; fails the test when it does not build.
    engine::object* build(const std::string& resource) {
        std::string error;
        engine::object* o = rt().instantiate(resource, nullptr, &error);
        EXPECT_NE(o, nullptr) << error;
        return o;
    }

    SoundManager* build_sound_manager() {
        engine::object* o = build("Prefabs/SoundManager");
        return o ? o->get_component<SoundManager>() : nullptr;
    }

    engine::camera* add_main_camera(float orthographic_size = 9.6f) {
        engine::object* o = rt().create_object("Main Camera");
        o->tag = "MainCamera";
        auto* cam = o->add_component<engine::camera>();
        cam->orthographic_size = orthographic_size;
        return cam;
    }

    void set_screen(int width, int height) {
        rt().screen().width = width;
        rt().screen().height = height;
        rt().screen().safe_x = rt().screen().safe_y = 0;
        rt().screen().safe_width = static_cast<float>(width);
        rt().screen().safe_height = static_cast<float>(height);
    }

    engine::audio_system& audio() { return *audio_; }
    engine::input_system& input() { return *input_; }
    engine::platform& platform() { return *platform_; }

private:
    engine::audio_system* audio_ = nullptr;
    engine::input_system* input_ = nullptr;
    engine::platform* platform_ = nullptr;
};

}  // namespace sound_test
