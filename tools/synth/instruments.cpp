/*
 * Renders notes by summing sines or filtered noise frame by frame and adding the result into a
 * caller's track, so overlapping notes mix. Every instrument turns the note's start into a frame
 * offset, counts its own time from zero at the onset, shapes the wave with the shared envelope
 * helpers and hands it to track::add, which deals with frames beyond the end. Nothing persists
 * between calls except the noise seed, which the caller owns and passes in.
 */
#include "tools/synth/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

namespace {

constexpr double two_pi = 6.283185307179586;

// Rounds to the nearest frame instead of truncating: 0.12 s gives 5292 frames.
long frame_of(double seconds) {
    return std::lround(seconds * sample_rate);
}

// Rises over `attack` seconds from 0 along a quarter sine (no click at the onset).
double rise(double t, double attack) {
    // Testing t >= attack first also keeps a zero attack from reaching the division.
    return t >= attack ? 1.0 : std::sin(0.5 * 3.14159265 * t / attack);
}

// Falls to 0 over `release` seconds after `held` seconds, along a half cosine.
double fall(double t, double held, double release) {
    // The two early returns leave only times strictly inside the release for the cosine, so a zero
    // release never divides by zero.
    if (t <= held) return 1.0;
    if (t >= held + release) return 0.0;
    return 0.5 * (1.0 + std::cos(3.14159265 * (t - held) / release));
}

// A linear congruential step that relies on unsigned arithmetic wrapping modulo 2^32. It updates
// the caller's seed, so equal seeds replay equal noise.
std::uint32_t next(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// Drops the low 8 bits, the least random ones in such a generator, and maps the remaining 24 to -1
// up to just under 1: 0 gives -1, 8388608 gives 0.
double noise(std::uint32_t& seed) {
    return static_cast<double>(next(seed) >> 8) / 8388608.0 - 1.0;
}

}  // namespace

// Equal temperament, 12 steps to the octave: note 81 is 12 above 69 and gives 880 Hz.
double midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void bell(track& t, const note& n, double ring) {
    struct partial {
        double ratio, amp, decay;
    };
    const std::array<partial, 5> partials{
        {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.55}, {3.01, 0.22, 0.35}, {4.2, 0.10, 0.2}, {5.43, 0.05, 0.12}}};
    // The fade below starts at length + 4 rings and lasts one ring, so it reaches zero just as the
    // buffer ends. With length 0.05 and ring 0.22 it runs from 0.93 s to 1.15 s.
    const double tail = std::max(n.length, 0.0) + ring * 5.0;
    const long start = frame_of(n.start), count = frame_of(tail);
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        double v = 0;
        for (auto& p : partials) {
            // Leaves out partials near or above half the sample rate, which would fold back as
            // false tones. At 4000 Hz the 4.2 partial (16800 Hz) stays and the 5.43 one (21720 Hz)
            // goes.
            if (p.ratio * n.freq > 18000) continue;
            v += p.amp * std::exp(-s / (ring * p.decay)) * std::sin(two_pi * n.freq * p.ratio * s);
        }
        t.add(start + i,
              static_cast<float>(n.level * rise(s, 0.002) * fall(s, n.length + ring * 4.0, ring) * v), n.pan);
    }
}

void marimba(track& t, const note& n) {
    // The note's length is not read: a struck bar rings for a fixed 1.4 s, matching the 1.1 s hold
    // plus 0.3 s fall below.
    const long start = frame_of(n.start), count = frame_of(1.4);
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        double v = std::exp(-s / 0.32) * std::sin(two_pi * n.freq * s) +
                   0.30 * std::exp(-s / 0.05) * std::sin(two_pi * n.freq * 3.93 * s) +
                   0.06 * std::exp(-s / 0.012) * std::sin(two_pi * n.freq * 9.2 * s);
        t.add(start + i, static_cast<float>(n.level * rise(s, 0.0015) * fall(s, 1.1, 0.3) * v), n.pan);
    }
}

void electric_piano(track& t, const note& n) {
    const double release = 0.35;
    const long start = frame_of(n.start), count = frame_of(n.length + release);
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        // The modulation index sinks from 1.65 towards 0.25. Modulator and carrier share one
        // frequency, so the sidebands land on harmonics of the note and only the brightness
        // changes.
        double index = 1.4 * std::exp(-s / 0.3) + 0.25;
        double mod = index * std::sin(two_pi * n.freq * s);
        double v = std::sin(two_pi * n.freq * s + mod) * std::exp(-s / 1.6);
        v += 0.15 * std::sin(two_pi * n.freq * 2.0 * s) * std::exp(-s / 0.6);
        t.add(start + i, static_cast<float>(n.level * rise(s, 0.004) * fall(s, n.length, release) * v),
              n.pan);
    }
}

void pad(track& t, const note& n) {
    const double attack = 0.7, release = 1.1;
    const std::array<double, 3> detune{0.9960, 1.0, 1.0040};  // about -7, 0, +7 cents
    const std::array<float, 3> spread{-0.6f, 0.0f, 0.6f};
    // Multiplied by the harmonic number below, so each offset shifts a voice's whole waveform in
    // time without changing its shape, and the three voices do not start in step.
    const std::array<double, 3> phase{0.0, 2.1, 4.2};
    // Keeps harmonics up to roughly 2600 Hz: 440 Hz gets 5, 110 Hz is capped at 12, and a note
    // above 2600 Hz still gets its fundamental.
    const int harmonics = std::clamp(static_cast<int>(2600.0 / n.freq), 1, 12);
    const long start = frame_of(n.start), count = frame_of(n.length + release);
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        // Divided by three because three voices are summed into the track.
        double env = n.level * rise(s, attack) * fall(s, n.length, release) / 3.0;
        for (std::size_t v = 0; v < detune.size(); ++v) {
            double f = n.freq * detune[v];
            double x = 0;
            for (int h = 1; h <= harmonics; ++h)
                x += std::sin(two_pi * f * h * s + phase[v] * h) * std::exp(-h / 2.5) / h;
            // The clamp narrows the spread for a note already off centre: pan 0.5 places the
            // voices at -0.1, 0.5 and 1.
            t.add(start + i, static_cast<float>(env * x), std::clamp(n.pan + spread[v], -1.0f, 1.0f));
        }
    }
}

void bass(track& t, const note& n, double decay) {
    const double release = 0.08;
    const long start = frame_of(n.start), count = frame_of(n.length + release);
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        double v = std::sin(two_pi * n.freq * s) +
                   0.28 * std::sin(two_pi * 2 * n.freq * s) * std::exp(-s / 0.15) +
                   0.08 * std::sin(two_pi * 3 * n.freq * s) * std::exp(-s / 0.08);
        // The pluck decays to a floor of 35 percent, not to silence, so a held note keeps sounding
        // until the release closes it.
        double env = rise(s, 0.006) * (0.35 + 0.65 * std::exp(-s / decay)) * fall(s, n.length, release);
        t.add(start + i, static_cast<float>(n.level * env * v), n.pan);
    }
}

void horn(track& t, const note& n, double bend) {
    const double release = 0.12;
    const long start = frame_of(n.start), count = frame_of(n.length + release);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        // Runs from 0 to 1 over the held length and stays at 1 through the release, holding the
        // final bend. The 1e-3 floor avoids dividing by zero for an empty length.
        double along = std::min(1.0, s / std::max(n.length, 1e-3));
        double vibrato = 1.0 + 0.012 * std::min(1.0, s / 0.25) * std::sin(two_pi * 5.5 * s);
        double f = n.freq * std::pow(bend, along) * vibrato;
        // Because the frequency changes from frame to frame, phase must be accumulated; computing
        // it as f * s would distort the pitch as f moves.
        phase += two_pi * f / sample_rate;
        // Applied twice, inside each harmonic and again on output, so harmonic h follows env to
        // the power 1 + 0.3h. At env 0.5 the first is scaled by about 0.41, the seventh by about
        // 0.12.
        double env = rise(s, 0.045) * fall(s, n.length, release);
        double v = 0;
        for (int h = 1; h <= 7; ++h) {
            if (h * f > 9000) break;
            // Louder notes are brighter: the upper harmonics follow the envelope more steeply.
            v += std::sin(h * phase) * std::pow(env, 0.3 * h) / std::pow(h, 1.3);
        }
        t.add(start + i, static_cast<float>(n.level * env * v), n.pan);
    }
}

void glide(track& t, const note& n, double to) {
    const long start = frame_of(n.start), count = frame_of(n.length);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        double along = s / n.length;
        // Interpolates by ratio, so the pitch moves evenly to the ear: 330 to 880 Hz passes about
        // 539 Hz halfway. Both frequencies must be positive.
        double f = n.freq * std::pow(to / n.freq, along);
        phase += two_pi * f / sample_rate;
        // Reaches zero at the note's end, so no release is added. Rounding in frame_of keeps along
        // below 1, and the fractional power never sees a negative base.
        double env = rise(s, 0.01) * std::pow(1.0 - along, 1.5);
        double v = std::sin(phase) + 0.2 * std::sin(2 * phase);
        t.add(start + i, static_cast<float>(n.level * env * v), n.pan);
    }
}

void shaker(track& t, const note& n, std::uint32_t& seed) {
    // Neither frequency nor length is read. Each call draws 5292 noise values, so reordering calls
    // that share a seed changes the sound of the later ones.
    const long start = frame_of(n.start), count = frame_of(0.12);
    double last = 0, low = 0;
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        double x = noise(seed);
        double high = x - last;  // first difference: keeps the hiss, drops the rumble
        last = x;
        low += 0.5 * (high - low);  // and a gentle top cut so it is not harsh
        t.add(start + i, static_cast<float>(n.level * rise(s, 0.001) * std::exp(-s / 0.022) * low), n.pan);
    }
}

void tap(track& t, const note& n) {
    const long start = frame_of(n.start), count = frame_of(0.09);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        double s = static_cast<double>(i) / sample_rate;
        double f = n.freq * (1.0 + 0.35 * std::exp(-s / 0.004));  // a quick pitch drop, like a knock
        // Must not be wrapped at a full turn: the 2.7 and 0.5 multiples below would jump. Sharing
        // one phase makes all three tones follow the pitch drop.
        phase += two_pi * f / sample_rate;
        double v = std::exp(-s / 0.014) * std::sin(phase) +
                   0.35 * std::exp(-s / 0.005) * std::sin(2.7 * phase) +
                   0.5 * std::exp(-s / 0.025) * std::sin(0.5 * phase);
        t.add(start + i, static_cast<float>(n.level * rise(s, 0.0008) * fall(s, 0.07, 0.02) * v), n.pan);
    }
}

}  // namespace synth
