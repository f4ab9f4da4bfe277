// The sound-card path, through SDL's disk driver (it plays into a file): clips decode into mixer
// chunks, voices get channels, and the group level reaches the channel volume.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audio_test::audio_world;

// Channel volumes of every channel that is playing now.
std::vector<int> playing_volumes() {
    // The result is in channel order, so callers that compare it with a list also rely on the
    // sound started first getting the lower channel.
    std::vector<int> out;
    // Passing -1 to Mix_AllocateChannels or Mix_Volume only asks for the current value and changes
    // nothing. Mix_Playing is also true for a paused channel, so paused sounds are included.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) out.push_back(Mix_Volume(c, -1));
    return out;
}

// Points SDL at its disk driver for the length of one test. The environment is process-wide, so
// SetUp saves the driver choice and TearDown puts it back for the tests that follow.
class AudioDevice : public ::testing::Test {
protected:
    void SetUp() override {
        const char* was = std::getenv("SDL_AUDIODRIVER");
        // Copied at once, because the pointer from getenv may become invalid when setenv changes
        // the variable.
        saved_ = was ? was : "";
        scratch_ = audio_test::make_scratch_dir();
        // Both variables have to be set before the world is built, since SDL looks at them when
        // the audio device is opened.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (scratch_ / "out.raw").c_str(), 1);
        world_ = std::make_unique<audio_world>(engine::audio_options{});
        // A skip in SetUp keeps the test body from running, but TearDown still runs and restores
        // the environment.
        if (!world_->audio().has_device()) GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    void TearDown() override {
        // The world goes first, so that its audio is shut down before the folder holding the
        // driver's output file is removed.
        world_.reset();
        setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        // With an error_code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(scratch_, ec);
    }

    std::string saved_;
    std::filesystem::path scratch_;
    std::unique_ptr<audio_world> world_;
};

TEST(AudioOutput, DummyDriverMeansSilentOutput) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "runs under SDL_AUDIODRIVER=dummy";
    audio_world w(engine::audio_options{});
    EXPECT_FALSE(w.audio().has_device());
}

TEST_F(AudioDevice, PlaysOnChannelsAtTheMixerLevel) {
    audio_world& w = *world_;
    audio_test::write_tone_wav(w.assets() / "Audio/beep.wav", 2.0);
    std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / "data/tone.ogg",
                               w.assets() / "Audio/tone.ogg");
    auto* source = w.rt().create_object("Speaker")->add_component<engine::audio_source>();
    source->play_on_awake = false;
    source->loop = true;
    source->clip = w.clip("Audio/beep");
    source->play();
    source->play_one_shot(w.clip("Audio/tone"), 0.5f);
    // SDL_mixer's full volume is 128, so the main clip at gain 1 gives 128 and the one-shot at 0.5
    // gives 64.
    EXPECT_EQ(playing_volumes(), (std::vector<int>{128, 64}));

    // No step follows, so the group level must reach the channels during this call. The source
    // never sets output_group, so the test also relies on SFX being the default.
    w.audio().mixer().set_group_db("SFX", -80);
    EXPECT_EQ(playing_volumes(), (std::vector<int>{0, 0})) << "muted at once, still playing";
    w.audio().mixer().set_group_db("SFX", 0);
    // Unlike the group level, this is a plain field and takes effect with the next step. It scales
    // both sounds: 128 * 0.5 = 64, and 128 * 0.5 * 0.5 = 32 for the one-shot.
    source->volume = 0.5f;
    w.rt().step(0.01);
    EXPECT_EQ(playing_volumes(), (std::vector<int>{64, 32})) << "source volume applied by the frame";

    source->pause();
    // Paused channels still count as playing in SDL_mixer, so the loop finds them and can ask
    // whether each is paused.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) {
            EXPECT_TRUE(Mix_Paused(c)) << "channel " << c;
        }
    source->stop();
    EXPECT_TRUE(playing_volumes().empty());
}

TEST_F(AudioDevice, ClipsDecodeOnTheirFirstPlay) {
    audio_world& w = *world_;
    audio_test::write_tone_wav(w.assets() / "Audio/later.wav", 1.0);
    audio_test::write_tone_wav(w.assets() / "Audio/kept.wav", 1.0);
    auto later = w.clip("Audio/later");
    auto kept = w.clip("Audio/kept");
    ASSERT_TRUE(later && kept);
    // Damaged after loading and before its first play: nothing was decoded yet, so it plays silently
    // (the voice still runs for the game), and every other clip still sounds.
    audio_test::write_text(w.assets() / "Audio/later.wav", "these are not samples");
    auto* source = w.rt().create_object("Speaker")->add_component<engine::audio_source>();
    source->play_on_awake = false;
    source->clip = later;
    source->play();
    EXPECT_TRUE(source->is_playing());
    EXPECT_TRUE(playing_volumes().empty());
    source->play_one_shot(kept, 1.0f);
    // A single entry means the damaged clip's voice holds no playing channel, although its source
    // reports that it is playing.
    EXPECT_EQ(playing_volumes(), (std::vector<int>{128}));
}

}  // namespace
