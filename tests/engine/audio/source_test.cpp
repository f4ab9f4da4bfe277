// Audio sources over the silent output: plays, pauses, stops and times follow the engine clock.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audio_test::audio_world;
using engine::audio_source;

class AudioSource : public ::testing::Test {
protected:
    // play_on_awake is turned off before the clip is set, so a test that enables the source again
    // hears only what it starts itself.
    void SetUp() override {
        audio_test::write_tone_wav(world.assets() / "Audio/half.wav", 0.5);
        audio_test::write_tone_wav(world.assets() / "Audio/short.wav", 0.2);
        source = world.rt().create_object("Speaker")->add_component<audio_source>();
        source->play_on_awake = false;
        source->clip = world.clip("Audio/half");
    }
    // Advances in separate frames: step(0.1, 5) is five frames of 0.1 s, not one of 0.5 s, so
    // state that is updated per frame gets its chance each time.
    void step(double dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) world.rt().step(dt);
    }

    // GoogleTest builds a new fixture object for each test, so the clock, voices and group levels
    // start fresh.
    audio_world world;
    // Belongs to the object created in SetUp. A test that destroys that object must not use this
    // pointer afterwards.
    audio_source* source = nullptr;
};

TEST_F(AudioSource, PlayPauseResumeStopFollowTheClock) {
    EXPECT_FALSE(source->is_playing());
    source->play();
    EXPECT_TRUE(source->is_playing());
    EXPECT_DOUBLE_EQ(source->time(), 0.0);

    step(0.1);
    EXPECT_NEAR(source->time(), 0.1, 1e-9);

    source->pause();
    EXPECT_FALSE(source->is_playing());
    step(0.1, 5);
    EXPECT_NEAR(source->time(), 0.1, 1e-9) << "paused time stands still";

    source->resume();
    EXPECT_TRUE(source->is_playing());
    step(0.1, 2);
    // 0.1 s before the pause and 0.2 s after it. The 0.5 s spent paused are not added.
    EXPECT_NEAR(source->time(), 0.3, 1e-9);

    source->stop();
    EXPECT_FALSE(source->is_playing());
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    EXPECT_EQ(world.audio().voice_count(), 0u);
}

TEST_F(AudioSource, SinglePlayEndsAfterTheClipLength) {
    source->play();
    step(0.1, 4);
    EXPECT_TRUE(source->is_playing());
    // The fifth frame brings the clock to 0.5 s, the clip's length. The voice has to end in that
    // same frame, not one frame later.
    step(0.1);
    EXPECT_FALSE(source->is_playing()) << "0.5 s clip after 0.5 s";
    EXPECT_EQ(world.audio().voice_count(), 0u);
}

TEST_F(AudioSource, LoopKeepsPlayingAndWraps) {
    source->loop = true;
    source->play();
    step(0.1, 13);  // 1.3 s through a 0.5 s clip
    EXPECT_TRUE(source->is_playing());
    // 1.3 s less two full passes of 0.5 s leaves 0.3 s. The tolerance is wider than elsewhere
    // because rounding adds up over thirteen steps and the wrap.
    EXPECT_NEAR(source->time(), 0.3, 1e-6);

    // Clearing the flag must affect the voice that is already running. It stands at 0.3 s, so two
    // more frames take it to the end at 0.5 s.
    source->loop = false;  // the current pass is the last
    step(0.1, 2);
    EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSource, PlayRestartsTheMainClip) {
    source->play();
    step(0.1, 3);
    source->clip = world.clip("Audio/short");
    source->play();
    EXPECT_DOUBLE_EQ(source->time(), 0.0);
    EXPECT_EQ(world.audio().voice_count(), 1u) << "the old track is replaced, not mixed";
    // The old 0.5 s clip would still be playing after these 0.2 s, so the end here shows that the
    // new clip's length counts.
    step(0.1, 2);
    EXPECT_FALSE(source->is_playing()) << "the new 0.2 s clip is over";
}

TEST_F(AudioSource, OneShotsOverlapAndEndAfterTheirLength) {
    auto shot = world.clip("Audio/short");
    source->play_one_shot(shot);
    step(0.1);
    // Starts 0.1 s after the first shot, so the two end at different times: the first at 0.2 s on
    // the clock, the second at 0.3 s.
    source->play_one_shot(shot, 0.5f);
    EXPECT_EQ(world.audio().voice_count(), 2u);
    EXPECT_DOUBLE_EQ(source->time(), 0.0) << "one-shots leave the main clip's time alone";

    step(0.1);  // the first ends at 0.2 s
    // The main clip was never started, so is_playing() also counts a running one-shot.
    EXPECT_TRUE(source->is_playing());
    EXPECT_EQ(world.audio().voice_count(), 1u);
    step(0.1);
    EXPECT_FALSE(source->is_playing());
    EXPECT_EQ(world.audio().voice_count(), 0u);
}

TEST_F(AudioSource, PauseAndStopReachOneShotsToo) {
    source->play();
    source->play_one_shot(world.clip("Audio/short"));
    source->pause();
    // 0.5 s is longer than the 0.2 s one-shot and as long as the main clip, so both would have
    // ended had their time gone on.
    step(0.1, 5);
    EXPECT_EQ(world.audio().voice_count(), 2u) << "paused sounds do not run out";
    source->resume();
    EXPECT_TRUE(source->is_playing());
    source->stop();
    EXPECT_EQ(world.audio().voice_count(), 0u);
}

TEST_F(AudioSource, DisablingOrDestroyingStops) {
    source->loop = true;
    source->play();
    source->set_enabled(false);
    EXPECT_FALSE(source->is_playing());
    EXPECT_EQ(world.audio().voice_count(), 0u);

    source->set_enabled(true);
    // Enabling the source again does not bring back the looping clip, so this one-shot is the only
    // voice that destroying the object has to stop.
    source->play_one_shot(world.clip("Audio/short"));
    world.rt().destroy(&source->game_object());
    // The check comes after one frame, when the destruction has been carried out. At 0.01 s the
    // 0.2 s one-shot cannot have ended by itself.
    step(0.01);
    EXPECT_EQ(world.audio().voice_count(), 0u);
}

TEST_F(AudioSource, PlayOnAwakeStartsWhenEnabled) {
    auto* speaker = world.rt().create_object("Auto")->add_component<audio_source>();
    EXPECT_FALSE(speaker->is_playing()) << "no clip yet";
    speaker->clip = world.clip("Audio/half");
    // Setting a clip starts nothing. The switch from disabled to enabled does, so the source is
    // turned off and on again after it has its clip.
    speaker->set_enabled(false);
    speaker->set_enabled(true);
    EXPECT_TRUE(speaker->is_playing());
}

TEST_F(AudioSource, VolumeMuteAndGroupMakeTheGain) {
    source->volume = 0.5f;
    source->play();
    EXPECT_FLOAT_EQ(world.audio().voice_gain(source->voice()), 0.5f);

    source->mute = true;
    // There is no step between the change and the check: voice_gain() must reflect the source's
    // current fields, not those of the last frame.
    EXPECT_FLOAT_EQ(world.audio().voice_gain(source->voice()), 0.0f);
    EXPECT_TRUE(source->is_playing()) << "a muted source still plays";
    source->mute = false;

    ASSERT_TRUE(world.audio().mixer().set_group_db("SFX", -80));
    EXPECT_EQ(world.audio().voice_gain(source->voice()), 0.0f);
    ASSERT_TRUE(world.audio().mixer().set_group_db("SFX", 0));
    EXPECT_FLOAT_EQ(world.audio().voice_gain(source->voice()), 0.5f);

    // Moves the playing source out of SFX, the group that silenced it above. Music is still at
    // full level, so the gain stays 0.5 * 1 with SFX at -80 dB.
    source->output_group = "Music";
    world.audio().mixer().set_group_db("SFX", -80);
    EXPECT_FLOAT_EQ(world.audio().voice_gain(source->voice()), 0.5f)
        << "another group's level does not matter";
}

TEST_F(AudioSource, WithoutAnAudioSystemItWarnsAndStaysQuiet) {
    audio_world bare({}, /*with_audio=*/false);
    auto* lonely = bare.rt().create_object("Lonely")->add_component<audio_source>();
    // The source has no clip either, yet the warning must be about the absent audio system, which
    // is the cause to report first.
    lonely->play();
    EXPECT_FALSE(lonely->is_playing());
    ASSERT_FALSE(bare.log().empty());
    EXPECT_NE(bare.log().back().find("no audio system"), std::string::npos);
}

}  // namespace
