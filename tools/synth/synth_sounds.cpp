// synth_sounds: writes the game's sound set as Ogg Vorbis files into a folder (run by the build).
//
//   synth_sounds OUT_DIR
//
// Effects are mono, the two music loops stereo and seamless (their note tails wrap round to the start).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/synth/instruments.h"
#include "tools/synth/wave.h"

namespace synth {
namespace {

// Levels an effect and lets its end fade to silence.
void finish(track& t, float level, double fade = 0.25) {
    t.fade_out(fade);
    t.normalize(level);
}

track click() {
    track t(0.12, 1);
    tap(t, {0.0, 1400, 0.05, 0.9f});
    finish(t, 0.55f, 0.02);
    return t;
}

// A bright rising arpeggio that lands on a held chord.
track answer_right() {
    track t(2.0, 1);
    const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) bell(t, {i * 0.075, midi(notes[i]), 0.05, 0.55f}, 0.22 + 0.08 * i);
    bell(t, {0.30, midi(88), 0.1, 0.25f}, 0.3);  // E6 sparkle on top
    t.echo(0.11, 0.25f, 0.2f);
    finish(t, 0.72f);
    return t;
}

// Two soft falling horn notes: "uh-oh".
track answer_wrong() {
    track t(0.75, 1);
    horn(t, {0.0, midi(58), 0.16, 0.6f});          // A#3
    horn(t, {0.20, midi(54), 0.32, 0.6f}, 0.985);  // F#3, sagging a little
    finish(t, 0.7f, 0.08);
    return t;
}

// A slow descending line, the last note drooping: the level is lost.
track level_failed() {
    track t(2.4, 1);
    const int notes[] = {67, 66, 65};  // G4 F#4 F4
    for (int i = 0; i < 3; ++i) horn(t, {i * 0.38, midi(notes[i]), 0.28, 0.55f});
    horn(t, {1.14, midi(64), 0.95, 0.6f}, 0.94);  // E4, bending down
    bass(t, {1.14, midi(40), 0.9, 0.25f}, 0.5);
    finish(t, 0.7f, 0.2);
    return t;
}

// Coins: quick two-tone chimes climbing, then a shimmer.
track reward_coins() {
    track t(2.0, 1);
    const int pairs[][2] = {{83, 88}, {86, 91}, {88, 95}};  // B5-E6, D6-G6, E6-B6
    for (int i = 0; i < 3; ++i) {
        double at = i * 0.16;
        bell(t, {at, midi(pairs[i][0]), 0.03, 0.45f}, 0.08);
        bell(t, {at + 0.055, midi(pairs[i][1]), 0.05, 0.5f}, 0.2 + 0.05 * i);
    }
    for (int i = 0; i < 5; ++i) bell(t, {0.5 + i * 0.05, midi(96 + 2 * (i % 3)), 0.02, 0.12f}, 0.15);
    t.echo(0.09, 0.3f, 0.25f);
    finish(t, 0.72f, 0.3);
    return t;
}

// An upward swoop that opens onto a chime: something new opens.
track play_select() {
    track t(1.1, 1);
    glide(t, {0.0, 330, 0.16, 0.5f}, 880);
    bell(t, {0.12, midi(81), 0.05, 0.45f}, 0.18);  // A5
    bell(t, {0.17, midi(88), 0.05, 0.3f}, 0.2);    // E6
    t.echo(0.08, 0.2f, 0.2f);
    finish(t, 0.68f, 0.2);
    return t;
}

// A tool rubbed over something: quick scrubbing strokes of noise, seamless so a source can loop it.
track tool_rub() {
    track t(0.8, 1, true);
    std::uint32_t seed = 4242;
    for (int i = 0; i < 16; ++i) {
        float level = (i % 2 == 0) ? 0.9f : 0.55f;  // strokes forth and back
        shaker(t, {i * 0.05, 0, 0, level}, seed);
        shaker(t, {i * 0.05 + 0.018, 0, 0, level * 0.4f}, seed);
    }
    t.normalize(0.5f);
    return t;
}

// Something slid across a surface: a soft, swelling hiss, seamless for looping.
track drag_slide() {
    track t(1.0, 1, true);
    std::uint32_t seed = 777;
    for (int i = 0; i < 40; ++i) {
        double at = i * 0.025;
        float swell = 0.35f + 0.25f * static_cast<float>(std::sin(at * 2 * 3.14159265358979));
        shaker(t, {at, 0, 0, swell}, seed);
    }
    t.normalize(0.4f);
    return t;
}

// A balloon popping: a sharp knock with a quick falling squeak.
track pop() {
    track t(0.3, 1);
    tap(t, {0.0, 1800, 0.05, 0.9f});
    glide(t, {0.005, 900, 0.08, 0.35f}, 280);
    std::uint32_t seed = 99;
    shaker(t, {0.0, 0, 0, 0.6f}, seed);
    finish(t, 0.7f, 0.1);
    return t;
}

// Chords as MIDI notes, one per bar.
using chord = std::vector<int>;

// The calm menu loop: 80 bpm, four bars (12 s). Pad chords, a soft electric piano arpeggio, a round bass
// and a slow chime melody.
track music_menu() {
    const double beat = 60.0 / 80.0;
    track t(16 * beat, 2, true);
    const chord chords[] = {
        {53, 57, 60, 64}, {50, 53, 57, 60}, {46, 50, 53, 57}, {48, 52, 55, 60}};  // F Dm Bb C
    const int roots[] = {41, 38, 34, 36};
    struct tone {
        double beat;
        int note;
        double beats;
    };
    const tone melody[] = {{0, 84, 2}, {2, 81, 1},  {3, 79, 1},  {4, 77, 2},  {6, 81, 1}, {7, 84, 1},
                           {8, 86, 2}, {10, 84, 1}, {11, 81, 1}, {12, 79, 3}, {15, 76, 1}};
    for (int bar = 0; bar < 4; ++bar) {
        double at = bar * 4 * beat;
        for (int n : chords[bar]) pad(t, {at, midi(n), 4 * beat - 0.2, 0.09f, 0.0f});
        bass(t, {at, midi(roots[bar]), 1.8 * beat, 0.32f});
        bass(t, {at + 2 * beat, midi(roots[bar] + 7), 1.6 * beat, 0.22f});
        // Arpeggio in eighths: up and back through the chord.
        const int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int e = 0; e < 8; ++e) {
            int n = chords[bar][static_cast<std::size_t>(order[e])] + 12;
            float pan = (e % 2 == 0) ? -0.35f : 0.35f;
            electric_piano(t, {at + e * 0.5 * beat, midi(n), 0.45 * beat, e == 0 ? 0.16f : 0.11f, pan});
        }
    }
    for (auto& m : melody) bell(t, {m.beat * beat, midi(m.note), m.beats * beat * 0.5, 0.16f, 0.1f}, 0.5);
    t.echo(beat * 0.75, 0.3f, 0.22f);
    t.normalize(0.6f);
    return t;
}

// The lighter gameplay loop: 100 bpm, four bars (9.6 s). Marimba patterns, a bouncing bass, a shaker on
// the off-beats and a quiet pad underneath.
track music_gameplay() {
    const double beat = 60.0 / 100.0;
    track t(16 * beat, 2, true);
    const chord chords[] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
    const int roots[] = {36, 33, 29, 31};
    const int figure[4][8] = {{76, 79, 84, 79, 76, 79, 74, 76},
                              {72, 76, 81, 76, 72, 76, 71, 72},
                              {69, 72, 77, 72, 69, 72, 79, 77},
                              {74, 79, 83, 79, 74, 77, 76, 74}};
    std::uint32_t seed = 12345;
    for (int bar = 0; bar < 4; ++bar) {
        double at = bar * 4 * beat;
        for (int n : chords[bar]) pad(t, {at, midi(n), 4 * beat - 0.25, 0.045f});
        for (int e = 0; e < 8; ++e) {
            float pan = (e % 4 < 2) ? -0.25f : 0.25f;
            marimba(t, {at + e * 0.5 * beat, midi(figure[bar][e]), 0.2, e % 2 == 0 ? 0.3f : 0.22f, pan});
        }
        const double bass_beats[] = {0, 1.5, 2, 3};
        const int bass_steps[] = {0, 12, 7, 12};
        for (int b = 0; b < 4; ++b)
            bass(t, {at + bass_beats[b] * beat, midi(roots[bar] + bass_steps[b]), 0.4 * beat, 0.3f}, 0.2);
        for (int q = 0; q < 4; ++q) {
            shaker(t, {at + (q + 0.5) * beat, 0, 0, 0.1f, 0.4f}, seed);
            shaker(t, {at + (q + 0.75) * beat, 0, 0, 0.04f, 0.4f}, seed);
        }
        bell(t, {at + 3.5 * beat, midi(figure[bar][0] + 12), 0.1, 0.07f, -0.3f}, 0.3);
    }
    t.echo(beat * 0.5, 0.22f, 0.16f);
    t.normalize(0.6f);
    return t;
}

struct sound {
    const char* name;
    std::function<track()> make;
};

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth_sounds OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "synth_sounds: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    const std::vector<synth::sound> set = {
        {"click", synth::click},
        {"answer_right", synth::answer_right},
        {"answer_wrong", synth::answer_wrong},
        {"level_failed", synth::level_failed},
        {"reward_coins", synth::reward_coins},
        {"play_select", synth::play_select},
        {"tool_rub", synth::tool_rub},
        {"drag_slide", synth::drag_slide},
        {"pop", synth::pop},
        {"music_menu", synth::music_menu},
        {"music_gameplay", synth::music_gameplay},
    };
    int serial = 1;
    for (auto& s : set) {
        std::string error;
        if (!synth::write_ogg(s.make(), out / (std::string(s.name) + ".ogg"), serial++, &error)) {
            std::fprintf(stderr, "synth_sounds: %s\n", error.c_str());
            return 1;
        }
        // A WAV of the same name, left by an older build, would be found first and shipped too.
        std::filesystem::remove(out / (std::string(s.name) + ".wav"), ec);
    }
    return 0;
}
