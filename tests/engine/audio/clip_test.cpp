// Loading clips: resource paths over the asset root and the extra roots, the cache, the formats, and the
// messages for files that are missing or damaged, in code and in templates.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using namespace std::string_literals;
using audio_test::audio_world;

// Built from the path the compiler was given for this source, so the data folder must still be
// there when the tests run. If __FILE__ is relative, it resolves against the working directory.
const std::filesystem::path fixture_dir = std::filesystem::path(__FILE__).parent_path() / "data";

// Uses an EXPECT, so it still returns when the load unexpectedly succeeds. The caller's searches
// for a phrase then run on whatever error holds, and the printed path tells which case it was.
std::string load_error(audio_world& w, const std::string& path) {
    std::string error;
    EXPECT_FALSE(w.audio().load_clip(path, &error)) << path;
    return error;
}

TEST(AudioClip, LoadsWavByResourcePathAndCaches) {
    audio_world w;
    audio_test::write_tone_wav(w.assets() / "Audio/beep.wav", 0.25, 8000);
    auto clip = w.clip("Audio/beep");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.25, 1e-9);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->name(), "Audio/beep");
    // Both handles are alive here, so this shows that live holders share one clip. It says nothing
    // about a clip that everyone has released.
    EXPECT_EQ(w.clip("Audio/beep"), clip) << "cached";
    EXPECT_TRUE(w.clip("Audio/beep.wav")) << "an explicit extension works too";
}

TEST(AudioClip, ReadsTheLengthOfOggVorbis) {
    audio_world w;
    // copy_file does not create parent folders, so the target folder has to be made first.
    std::filesystem::create_directories(w.assets() / "Audio");
    std::filesystem::copy_file(fixture_dir / "tone.ogg", w.assets() / "Audio/tone.ogg");
    auto clip = w.clip("Audio/tone");
    ASSERT_TRUE(clip);
    // A millisecond of tolerance is about 22 frames at 22050 Hz.
    EXPECT_NEAR(clip->length(), 0.75, 0.001);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
}

TEST(AudioClip, ExtraRootsAreSearchedAfterTheAssetRoot) {
    // The extra root is relative while the files below go under w.root(), so the test also relies
    // on "generated" resolving against the world's root and not the working directory.
    audio_world w({.mode = engine::audio_options::output::silent, .asset_roots = {"generated"}});
    audio_test::write_tone_wav(w.root() / "generated/Audio/only_generated.wav", 0.1);
    audio_test::write_tone_wav(w.root() / "generated/Audio/both.wav", 0.1);
    // The two copies of both.wav differ only in length, and that is how the last check tells which
    // one was loaded: 0.3 s from the asset root, 0.1 s from the extra one.
    audio_test::write_tone_wav(w.assets() / "Audio/both.wav", 0.3);
    EXPECT_NEAR(w.clip("Audio/only_generated")->length(), 0.1, 1e-9);
    EXPECT_NEAR(w.clip("Audio/both")->length(), 0.3, 1e-9) << "the asset root wins";
}

TEST(AudioClip, BadFilesAreReportedWithTheirPath) {
    audio_world w;
    std::string ogg;
    {
        std::ifstream in(fixture_dir / "tone.ogg", std::ios::binary);
        // Stream buffer iterators copy the raw bytes. Formatted reading would skip whitespace
        // bytes and corrupt the Ogg data.
        ogg.assign(std::istreambuf_iterator<char>(in), {});
    }
    audio_test::write_text(w.assets() / "Audio/text.wav", "these are not samples");
    // The s suffix keeps the zero bytes. As a plain C string the text would end at the first one,
    // after six bytes. The 20 bytes announce a 16-byte format block and then stop, so the file is
    // recognised as WAV but cannot be read.
    audio_test::write_text(w.assets() / "Audio/cut.wav", "RIFF\x24\x10\x00\x00WAVEfmt \x10\x00\x00\x00"s);
    // The first half keeps the valid beginning, so the file still passes for Ogg and the failure
    // has to come from the missing rest.
    audio_test::write_text(w.assets() / "Audio/cut.ogg", ogg.substr(0, ogg.size() / 2));
    // Only the four bytes that mark an Ogg page: enough to pick the format, with nothing after
    // them to read. text.wav has neither format's mark and so gets a different message.
    audio_test::write_text(w.assets() / "Audio/stub.ogg", "OggS");

    struct bad {
        const char* path;
        const char* says;
    };
    // Both cut.wav and cut.ogg exist. "Audio/cut" must report a damaged WAV, so .wav is tried
    // before .ogg, and the Ogg file is only reached by writing its extension.
    const bad cases[] = {
        {"Audio/missing", "no such file"},      {"Audio/text", "not a WAV or Ogg file"},
        {"Audio/cut", "damaged WAV file"},      {"Audio/cut.ogg", "damaged Ogg file"},
        {"Audio/stub.ogg", "damaged Ogg file"}, {"", "empty path"},
    };
    for (const auto& c : cases) {
        std::string error = load_error(w, c.path);
        // The quotes matter for the empty path: searching for an empty string would match any
        // message, while searching for two quotes in a row needs the message to really show the
        // empty path.
        EXPECT_NE(error.find(std::string("\"") + c.path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    }
    EXPECT_NE(load_error(w, "Audio/missing").find((w.assets() / "Audio/missing.wav").string()),
              std::string::npos)
        << "the message names where it looked";
}

TEST(AudioClip, TemplatesNameClipsAndFailOnMissingOnes) {
    audio_world w;
    audio_test::write_tone_wav(w.assets() / "Audio/hum.wav", 0.5);
    audio_test::write_text(w.assets() / "Prefabs/Radio.json", R"({"name": "Radio", "components": [
        {"type": "audio_source", "clip": "Audio/hum", "loop": true, "volume": 0.25, "output_group": "Music"}]})");
    // An explicit null is a valid value meaning no clip, unlike the number in the last template,
    // which is refused.
    audio_test::write_text(w.assets() / "Prefabs/Silent.json",
                           R"({"name": "Silent", "components": [{"type": "audio_source", "clip": null}]})");
    audio_test::write_text(
        w.assets() / "Prefabs/Broken.json",
        R"({"name": "Broken", "components": [{"type": "audio_source", "clip": "Audio/nope"}]})");
    audio_test::write_text(w.assets() / "Prefabs/Number.json",
                           R"({"name": "Number", "components": [{"type": "audio_source", "clip": 3}]})");

    std::string error;
    engine::object* radio = w.rt().instantiate("Prefabs/Radio", nullptr, &error);
    ASSERT_TRUE(radio) << error;
    auto* source = radio->get_component<engine::audio_source>();
    ASSERT_TRUE(source && source->clip);
    EXPECT_EQ(source->clip->name(), "Audio/hum");
    EXPECT_TRUE(source->is_playing()) << "play_on_awake";
    // One step of 0.75 s goes past the end of the 0.5 s clip, so a source that ignored "loop"
    // would have stopped.
    w.rt().step(0.75);
    EXPECT_TRUE(source->is_playing()) << "looping";
    // The template's volume of 0.25 times the Music group's starting gain of 1.
    EXPECT_FLOAT_EQ(w.audio().voice_gain(source->voice()), 0.25f);

    engine::object* silent = w.rt().instantiate("Prefabs/Silent", nullptr, &error);
    ASSERT_TRUE(silent) << error;
    EXPECT_FALSE(silent->get_component<engine::audio_source>()->is_playing());

    // The message has to name the component and field as well as the clip path, so that someone
    // editing templates can find the entry.
    EXPECT_FALSE(w.rt().instantiate("Prefabs/Broken", nullptr, &error));
    EXPECT_NE(error.find("audio_source.clip"), std::string::npos) << error;
    EXPECT_NE(error.find("Audio/nope"), std::string::npos) << error;

    EXPECT_FALSE(w.rt().instantiate("Prefabs/Number", nullptr, &error));
    EXPECT_NE(error.find("expected an audio clip path"), std::string::npos) << error;
}

TEST(AudioClip, TemplateClipsNeedAnAudioSystem) {
    // The clip file exists and the template is well formed, so the absent audio system is the one
    // reason left for the refusal.
    audio_world w({}, /*with_audio=*/false);
    audio_test::write_tone_wav(w.assets() / "Audio/hum.wav", 0.5);
    audio_test::write_text(
        w.assets() / "Prefabs/Radio.json",
        R"({"name": "Radio", "components": [{"type": "audio_source", "clip": "Audio/hum"}]})");
    std::string error;
    EXPECT_FALSE(w.rt().instantiate("Prefabs/Radio", nullptr, &error));
    EXPECT_NE(error.find("no audio system"), std::string::npos) << error;
}

}  // namespace
