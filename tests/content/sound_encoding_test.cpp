// The synthesiser's Ogg Vorbis writer: what it writes decodes to the track it was given, sample for sample
// in length, each channel on its own side and close to the original, and the same track always gives the
// same file (the build's output does not change from run to run).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "tests/support/ogg_samples.h"
#include "tests/support/temp_dir.h"
#include "tools/synth/wave.h"

namespace {

// A tone per channel: 440 Hz hard left, 660 Hz hard right (or 440 Hz alone in mono), fading in and out.
synth::track two_tones(double seconds, int channels) {
    synth::track t(seconds, channels);
    for (long i = 0; i < t.frames(); ++i) {
        const double s = static_cast<double>(i) / synth::sample_rate;
        const float env = static_cast<float>(std::sin(3.14159265358979 * s / seconds));
        t.add(i, 0.4f * env * static_cast<float>(std::sin(2 * 3.14159265358979 * 440 * s)), -1);
        if (channels == 2)
            t.add(i, 0.3f * env * static_cast<float>(std::sin(2 * 3.14159265358979 * 660 * s)), 1);
    }
    return t;
}

// Signal to error, in decibels, of channel c of the decoded samples against the track.
double snr_db(const synth::track& t, const test_support::samples& s, int c) {
    double signal = 0, error = 0;
    for (long f = 0; f < t.frames(); ++f) {
        const double want = t.sample(f, c), got = s.at(f, c);
        signal += want * want;
        error += (want - got) * (want - got);
    }
    return 10 * std::log10(signal / std::max(error, 1e-12));
}

TEST(SoundEncoding, DecodesToTheTrackItWasGiven) {
    test_support::temp_dir dir;
    for (int channels : {1, 2}) {
        SCOPED_TRACE(channels);
        const synth::track t = two_tones(1.3, channels);
        const auto file = dir.path() / ("tones" + std::to_string(channels) + ".ogg");
        std::string error;
        ASSERT_TRUE(synth::write_ogg(t, file, 7, &error)) << error;

        const test_support::samples s = test_support::read_ogg(file, &error);
        ASSERT_TRUE(error.empty()) << error;
        EXPECT_EQ(s.channels, channels);
        EXPECT_EQ(s.rate, synth::sample_rate);
        ASSERT_EQ(s.frames(), t.frames()) << "a loop's length is exact, or it drifts against the music";
        for (int c = 0; c < channels; ++c) EXPECT_GT(snr_db(t, s, c), 25.0) << "channel " << c;
    }
}

TEST(SoundEncoding, SameTrackSameFileAndNoTemporaryLeft) {
    test_support::temp_dir dir;
    const synth::track t = two_tones(0.5, 2);
    std::string error;
    ASSERT_TRUE(synth::write_ogg(t, dir.path() / "a.ogg", 3, &error)) << error;
    ASSERT_TRUE(synth::write_ogg(t, dir.path() / "b.ogg", 3, &error)) << error;
    EXPECT_EQ(engine::read_file(dir.path() / "a.ogg"), engine::read_file(dir.path() / "b.ogg"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.ogg.tmp"));
}

TEST(SoundEncoding, AnUnwritableFolderIsAnError) {
    test_support::temp_dir dir;
    std::string error;
    EXPECT_FALSE(synth::write_ogg(two_tones(0.2, 1), dir.path() / "no/such/folder/x.ogg", 1, &error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

}  // namespace
