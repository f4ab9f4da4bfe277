// Test helpers for the audio module: a scratch asset folder, WAV files of a chosen length written into
// it, and a runtime with an audio system over that folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/audio_types.h"
#include "engine/core/runtime.h"

namespace audio_test {

inline std::filesystem::path make_scratch_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mindbend_audio_XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

inline void write_text(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// 16-bit mono PCM: a soft sine of `seconds`.
inline void write_tone_wav(const std::filesystem::path& file, double seconds, int rate = 8000) {
    const std::uint32_t frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
    std::string b;
    auto u16 = [&](std::uint32_t v) {
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>((v >> 8) & 0xff);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    b += "RIFF";
    u32(36 + frames * 2);
    b += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    b += "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.3))));
    write_text(file, b);
}

// A runtime over a scratch asset folder with the audio types registered and an audio system added.
// Relative extra asset roots in the options are taken inside the scratch folder.
class audio_world {
public:
    explicit audio_world(engine::audio_options options = {.mode = engine::audio_options::output::silent},
                         bool with_audio = true)
        : root_(make_scratch_dir()) {
        engine::runtime_config cfg;
        cfg.asset_root = root_ / "assets";
        cfg.data_folder = root_ / "data";
        cfg.seed = 1;
        cfg.quiet_log = true;
        std::filesystem::create_directories(cfg.asset_root);
        rt_ = std::make_unique<engine::runtime>(cfg);
        rt_->log().capture(&log_);
        engine::register_audio_types(rt_->types());
        for (auto& r : options.asset_roots)
            if (r.is_relative()) r = root_ / r;
        if (with_audio)
            audio_ = rt_->add_system(std::make_unique<engine::audio_system>(*rt_, std::move(options)));
    }
    ~audio_world() {
        rt_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    engine::runtime& rt() { return *rt_; }
    engine::audio_system& audio() { return *audio_; }
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path assets() const { return root_ / "assets"; }
    const std::vector<std::string>& log() const { return log_; }

    engine::audio_clip_ptr clip(const std::string& path) {
        std::string error;
        auto c = audio_->load_clip(path, &error);
        EXPECT_TRUE(c) << error;
        return c;
    }

private:
    std::filesystem::path root_;
    std::vector<std::string> log_;
    std::unique_ptr<engine::runtime> rt_;
    engine::audio_system* audio_ = nullptr;
};

}  // namespace audio_test
