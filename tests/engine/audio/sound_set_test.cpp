// The sound set the build synthesises: every clip the game names is there, loads through the generated
// asset root, is audible without clipping, effects start at once and fade out, and the music loops join
// without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/ogg_samples.h"
#include "tests/support/source_paths.h"

namespace {

// A decoded clip with its loudest sample over a stretch of frames.
struct samples : test_support::samples {
    float peak(long from, long to) const {
        float p = 0;
        for (long f = std::max(0L, from); f < std::min(to, frames()); ++f)
            for (int c = 0; c < channels; ++c) p = std::max(p, std::fabs(at(f, c)));
        return p;
    }
};

samples read_clip(const std::filesystem::path& file) {
    std::string error;
    samples s{test_support::read_ogg(file, &error)};
    if (!error.empty()) ADD_FAILURE() << error;
    return s;
}

struct expected_sound {
    const char* path;
    double min_seconds, max_seconds;
    int channels;
    bool music;
};

const expected_sound sound_set[] = {
    {"Audio/click", 0.03, 0.2, 1, false},       {"Audio/answer_right", 0.5, 2.5, 1, false},
    {"Audio/answer_wrong", 0.3, 1.5, 1, false}, {"Audio/level_failed", 1.0, 3.0, 1, false},
    {"Audio/reward_coins", 0.5, 2.5, 1, false}, {"Audio/play_select", 0.2, 1.5, 1, false},
    {"Audio/music_menu", 8.0, 16.0, 2, true},   {"Audio/music_gameplay", 8.0, 16.0, 2, true},
};

TEST(SoundSet, EveryClipLoadsFromTheGeneratedRoot) {
    audio_test::audio_world w(
        {.mode = engine::audio_options::output::silent, .asset_roots = {test_support::generated_dir()}});
    for (const auto& e : sound_set) {
        std::string error;
        auto clip = w.audio().load_clip(e.path, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GE(clip->length(), e.min_seconds) << e.path;
        EXPECT_LE(clip->length(), e.max_seconds) << e.path;
        EXPECT_EQ(clip->channels(), e.channels) << e.path;
    }
}

TEST(SoundSet, ClipsAreAudibleCleanAndDistinct) {
    std::set<std::size_t> fingerprints;
    for (const auto& e : sound_set) {
        SCOPED_TRACE(e.path);
        samples s = read_clip(test_support::generated_dir() / (std::string(e.path) + ".ogg"));
        ASSERT_GT(s.frames(), 0);
        const long ms = s.rate / 1000;

        float peak = s.peak(0, s.frames());
        EXPECT_GT(peak, 0.3f) << "too quiet";
        EXPECT_LT(peak, 0.95f) << "no headroom";
        long pinned =
            std::count_if(s.data.begin(), s.data.end(), [](float v) { return std::fabs(v) > 0.999f; });
        EXPECT_EQ(pinned, 0) << "clipped samples";

        double energy = 0;
        for (float v : s.data) energy += static_cast<double>(v) * v;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.data.size())), 0.02) << "mostly silence";

        // No stretch of a quarter second (or a tenth for effects) without sound before the end.
        const long window = (e.music ? 250 : 100) * ms;
        const long quiet_tail = e.music ? 0 : s.frames() / 3;
        for (long f = 0; f + window <= s.frames() - quiet_tail; f += window / 2)
            EXPECT_GT(s.peak(f, f + window), 0.01f) << "silent at " << f / ms << " ms";

        if (!e.music) {
            EXPECT_GT(s.peak(0, 30 * ms), 0.05f) << "an effect sounds at once";
            EXPECT_LT(s.peak(s.frames() - 5 * ms, s.frames()), 0.01f) << "an effect fades out, it is not cut";
        } else {
            // The jump from the last frame to the first is no bigger than steps inside the loop.
            for (int c = 0; c < s.channels; ++c) {
                float largest = 0;
                for (long f = 1; f < s.frames(); ++f)
                    largest = std::max(largest, std::fabs(s.at(f, c) - s.at(f - 1, c)));
                EXPECT_LE(std::fabs(s.at(0, c) - s.at(s.frames() - 1, c)), largest)
                    << "seam in channel " << c;
            }
        }
        std::size_t h = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(s.data.data()), s.data.size() * sizeof(float)));
        EXPECT_TRUE(fingerprints.insert(h).second) << "the same sound twice";
    }
}

}  // namespace
