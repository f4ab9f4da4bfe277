// The mixer's groups: decibels to gain, -80 dB as complete silence, and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"

namespace {

using engine::audio_mixer;

TEST(AudioMixer, DecibelsMapToGain) {
    struct row {
        float db, gain;
    };
    const row rows[] = {
        {0.0f, 1.0f},         {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-40.0f, 0.01f},
        {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f},   {-120.0f, 0.0f}, {6.0206f, 2.0f},
    };
    for (const auto& r : rows) {
        float g = audio_mixer::db_to_gain(r.db);
        if (r.gain == 0.0f)
            EXPECT_EQ(g, 0.0f) << r.db << " dB must be silent";
        else
            EXPECT_NEAR(g, r.gain, r.gain * 0.01f) << r.db << " dB";
    }
}

TEST(AudioMixer, GroupsStartFullAndFollowTheirLevel) {
    audio_mixer m;
    int changes = 0;
    m.on_change([&] { ++changes; });
    for (const char* g : {"Music", "SFX"}) {
        EXPECT_TRUE(m.has_group(g));
        EXPECT_EQ(m.group_db(g), 0.0f);
        EXPECT_EQ(m.group_gain(g), 1.0f);
    }
    EXPECT_TRUE(m.set_group_db("Music", -80));
    EXPECT_EQ(m.group_db("Music"), -80.0f);
    EXPECT_EQ(m.group_gain("Music"), 0.0f);
    EXPECT_EQ(m.group_gain("SFX"), 1.0f) << "groups are independent";
    EXPECT_EQ(changes, 1);

    EXPECT_FALSE(m.set_group_db("Voices", -10)) << "no such group";
    EXPECT_FALSE(m.set_group_db("SFX", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(m.group_db("SFX"), 0.0f);
    EXPECT_EQ(changes, 1) << "refused changes notify nobody";
    // The empty name is not an error: a sound that belongs to no group is not attenuated.
    EXPECT_EQ(m.group_gain(""), 1.0f) << "outside any group";
}

TEST(AudioMixer, DeviceVolumeOfGain) {
    struct row {
        float gain;
        int volume;
    };
    // Full volume is 128, so 0.5 gives 64 and 0.0001 gives 0.0128, which becomes 0. A gain of 2 is
    // held at 128. A negative gain must become 0, because Mix_Volume takes -1 as a question and
    // would leave the old volume in place.
    const row rows[] = {{0.0f, 0}, {1.0e-4f, 0}, {0.5f, 64}, {1.0f, 128}, {2.0f, 128}, {-1.0f, 0}};
    for (const auto& r : rows) EXPECT_EQ(engine::audio_device::volume_of(r.gain), r.volume) << r.gain;
    EXPECT_EQ(engine::audio_device::volume_of(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
