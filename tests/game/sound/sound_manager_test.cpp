// The sound manager: numbered effects, the two tracks, the "Music" and "SFX" switches stored in the
// preferences and applied to the mixer (at once, and at the next launch), and the single instance.
#include <gtest/gtest.h>

#include <string>

#include "src/core/save/pref_keys.h"
#include "src/core/sound/SoundManager.h"
#include "tests/game/sound/sound_fixture.h"

namespace {

using sound_test::sound_fixture;

// Checks how the sound manager turns calls and stored preferences into sound, reading the evidence
// from the audio system's voice count, the mixer levels and the play time of the music. A test
// starts the runtime, builds the manager's prefab and usually steps once, because the menu track
// and the stored levels take effect in the manager's first frame. The music keeps one looping
// voice and each effect adds another, so a change in the count shows what was started. The
// preferences hold decibels, 0 for on and -80 for off, and later changes reach the mixer through
// the two button methods.
class SoundManagerTest : public sound_fixture {
protected:
    // The gain the music track plays at now.
    float music_gain(SoundManager& sm) { return audio().voice_gain(sm.music_Source->voice()); }
};

TEST_F(SoundManagerTest, EffectNumbersPlayTheirSoundsOnTheEffectsSource) {
    start();
    SoundManager* sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    step();
    const struct {
        int index;
        const char* clip;
    } table[] = {{1, "Audio/click"},
                 {2, "Audio/answer_wrong"},
                 {3, "Audio/level_failed"},
                 {4, "Audio/reward_coins"},
                 {5, "Audio/play_select"}};
    for (const auto& row : table) {
        // The effect number is used as the index without any shift, so the list needs at least six
        // entries. The assertion ends the test before the accesses below could leave the list.
        ASSERT_LT(static_cast<std::size_t>(row.index), sm->sounds.size());
        ASSERT_TRUE(sm->sounds[static_cast<std::size_t>(row.index)]);
        EXPECT_EQ(sm->sounds[static_cast<std::size_t>(row.index)]->name(), row.clip) << row.index;
        // Counted anew for each row, because no frame runs inside the loop and earlier effects are
        // still sounding: the count climbs from 1, the music alone, to 6.
        const std::size_t before = audio().voice_count();
        sm->PlaySFX(row.index);
        EXPECT_EQ(audio().voice_count(), before + 1) << row.index;
    }
    // They overlap: every effect is still sounding, and the music goes on beside them.
    EXPECT_TRUE(sm->sfx_Source->is_playing());
    EXPECT_EQ(audio().voice_count(), 1u + 5u);
    EXPECT_TRUE(sm->music_Source->is_playing());
}

TEST_F(SoundManagerTest, EffectNumbersWithoutASoundPlayNothing) {
    start();
    SoundManager* sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    step();
    const std::size_t before = audio().voice_count();
    // These numbers lie around the valid range of 1 to 5: the slot before the first effect, a
    // negative, one past the last and one far beyond.
    for (int index : {0, -1, 6, 1000}) {
        sm->PlaySFX(index);
        EXPECT_EQ(audio().voice_count(), before) << index;
    }
    step();
    EXPECT_FALSE(sm->sfx_Source->is_playing());
    EXPECT_TRUE(logged("no sound effect 6"));
}

TEST_F(SoundManagerTest, FirstFramePlaysTheMenuTrackAndLevelSwitchesStartOn) {
    start();
    SoundManager* sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    ASSERT_EQ(SoundManager::Instance.get(), sm);
    // Created as 0 when absent.
    EXPECT_TRUE(rt().prefs().has_key(mindbend::pref::Music));
    EXPECT_TRUE(rt().prefs().has_key(mindbend::pref::SFX));
    // The fallback of 1 differs from the stored 0, so reading 0 can only come from the key itself.
    EXPECT_EQ(rt().prefs().get_float(mindbend::pref::Music, 1), 0.0f);
    EXPECT_EQ(rt().prefs().get_float(mindbend::pref::SFX, 1), 0.0f);
    // Building the manager creates the preferences but starts no music; that waits for the first
    // frame.
    EXPECT_FALSE(sm->music_Source->is_playing());

    step();
    EXPECT_TRUE(sm->music_Source->is_playing());
    EXPECT_EQ(sm->music_Source->clip, sm->mainMenuBG);
    EXPECT_EQ(audio().mixer().group_db("Music"), 0.0f);
    EXPECT_EQ(audio().mixer().group_db("SFX"), 0.0f);
    EXPECT_GT(music_gain(*sm), 0.5f);
}

TEST_F(SoundManagerTest, SwitchesOffMuteAtOnceAndStayOffAtTheNextLaunch) {
    start();
    SoundManager* sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    step();

    // The settings panel stores -80 and asks the manager to apply it: no frame in between.
    rt().prefs().set_float(mindbend::pref::Music, engine::audio_mixer::silent_db);
    sm->MusicButtonPressed();
    EXPECT_EQ(audio().mixer().group_db("Music"), -80.0f);
    // As a plain ratio -80 dB would still be 0.0001, but the gain is exactly 0: the mixer takes
    // this level as complete silence.
    EXPECT_EQ(music_gain(*sm), 0.0f);
    // The other group keeps its full gain, so the two switches work independently.
    EXPECT_EQ(audio().mixer().group_gain("SFX"), 1.0f);

    rt().prefs().set_float(mindbend::pref::SFX, engine::audio_mixer::silent_db);
    sm->SfxButtonPressed();
    EXPECT_EQ(audio().mixer().group_db("SFX"), -80.0f);
    EXPECT_EQ(audio().mixer().group_gain("SFX"), 0.0f);
    step();  // the preferences reach the disk at the end of the frame
    stop_runtime();

    start();
    // The second start plays the part of the next launch. The pointer has to be fetched again,
    // because the first manager went away with its runtime.
    sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    // Before its first frame the mixer has not been told yet.
    EXPECT_EQ(audio().mixer().group_db("Music"), 0.0f);
    step();
    EXPECT_EQ(audio().mixer().group_db("Music"), -80.0f);
    EXPECT_EQ(audio().mixer().group_db("SFX"), -80.0f);
    // Muting turns the group down and leaves the source playing, which is why switching the music
    // back on needs no restart to be heard.
    EXPECT_TRUE(sm->music_Source->is_playing());
    EXPECT_EQ(music_gain(*sm), 0.0f);

    // Back on: audible again at once.
    rt().prefs().set_float(mindbend::pref::Music, 0.0f);
    sm->MusicButtonPressed();
    EXPECT_GT(music_gain(*sm), 0.5f);
    EXPECT_EQ(audio().mixer().group_gain("SFX"), 0.0f);
}

TEST_F(SoundManagerTest, TrackChangesReplaceTheClipAndStartOver) {
    start();
    SoundManager* sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    // Twenty frames of 0.1 s bring the track to about 2 s, far enough for the return to 0 after
    // the change to be unmistakable.
    step(20);
    EXPECT_GT(sm->music_Source->time(), 1.0);

    // A level start reaches it by name.
    std::string error;
    // The method is looked up by this string at run time, so its spelling must match the
    // registered name letter for letter. The compiler would not notice a rename; the call would
    // fail here.
    ASSERT_TRUE(rt().types().call(*sm, "PlayGamePlayuBGMusic", {}, &error)) << error;
    EXPECT_EQ(sm->music_Source->clip, sm->gamePlayBG);
    EXPECT_TRUE(sm->music_Source->is_playing());
    EXPECT_EQ(sm->music_Source->time(), 0.0);
    step(3);
    EXPECT_NEAR(sm->music_Source->time(), 0.3, 1e-6);
    // One track at a time.
    EXPECT_EQ(audio().voice_count(), 1u);

    sm->PlayMenuBGMusic();
    EXPECT_EQ(sm->music_Source->clip, sm->mainMenuBG);
    EXPECT_EQ(audio().voice_count(), 1u);
}

TEST_F(SoundManagerTest, TheTrackLoopsPastItsEnd) {
    start();
    SoundManager* sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    step();
    const double length = sm->mainMenuBG->length();
    // The division gives the frames in one pass and the ten extra ones go a second beyond it: a
    // clip of 8 s would get 90 frames, or 9 s. A time below the length then means that the track
    // has wrapped.
    step(static_cast<int>(length / 0.1) + 10);
    EXPECT_TRUE(sm->music_Source->is_playing());
    EXPECT_LT(sm->music_Source->time(), length);
}

TEST_F(SoundManagerTest, ASecondManagerInALaterSceneRemovesItselfAndTheTrackGoesOn) {
    // Both scenes include the same prefab, so loading the second one builds another manager while
    // the first is still alive.
    const std::string scene = R"({"scene": true, "objects": [{"include": "Prefabs/SoundManager"}]})";
    write_asset("Scenes/Menu", scene);
    write_asset("Scenes/Game", scene);
    start({"Scenes/Menu", "Scenes/Game"});
    std::string error;
    ASSERT_TRUE(rt().load_scene_now(0, &error)) << error;
    SoundManager* first = SoundManager::Instance.get();
    ASSERT_NE(first, nullptr);
    step(5);
    // Voice and time are noted before the second scene loads. Finding the same voice exactly one
    // frame, 0.1 s, further on shows that the track was neither stopped nor restarted, which
    // comparing the managers alone would not tell.
    const engine::voice_id track = first->music_Source->voice();
    const double played = first->music_Source->time();
    ASSERT_NE(track, 0u);

    ASSERT_TRUE(rt().load_scene_now(1, &error)) << error;
    step();
    EXPECT_EQ(SoundManager::Instance.get(), first);
    EXPECT_EQ(rt().find_object_of_type<SoundManager>(true), first);
    int managers = 0;
    // Counted over all the roots, since a search that returns a single object would not reveal a
    // second one.
    for (auto& root : rt().roots())
        managers += static_cast<int>(root->get_components_in_children<SoundManager>(true).size());
    EXPECT_EQ(managers, 1);
    // Same voice, not restarted.
    EXPECT_EQ(first->music_Source->voice(), track);
    EXPECT_NEAR(first->music_Source->time(), played + 0.1, 1e-6);
    EXPECT_EQ(audio().voice_count(), 1u);
}

TEST_F(SoundManagerTest, ButtonClickPlaysTheClickClip) {
    start();
    SoundManager* sm = build_sound_manager();
    ASSERT_NE(sm, nullptr);
    step();
    const std::size_t before = audio().voice_count();
    std::string error;
    // Called by name as well, with the same matching rule; the click sounds beside the music and
    // adds one voice.
    ASSERT_TRUE(rt().types().call(*sm, "PlayButtonClickSound", {}, &error)) << error;
    EXPECT_EQ(audio().voice_count(), before + 1);
    EXPECT_EQ(sm->ButtonClick_clip->name(), "Audio/click");
}

}  // namespace
