// Sample buffers for the sound synthesiser: a mono or stereo float track, optionally circular (a music
// loop whose note tails wrap round to its start, so the loop has no seam), levelled and written as an
// Ogg Vorbis file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace synth {

constexpr int sample_rate = 44100;

class track {
public:
    track(double seconds, int channels, bool circular = false);

    int channels() const { return channels_; }
    long frames() const { return frames_; }
    bool circular() const { return circular_; }

    // Adds v at frame i; pan runs from -1 (left) to 1 (right) and is ignored for mono. Frames outside the
    // track wrap round when it is circular and are dropped otherwise.
    void add(long i, float v, float pan = 0);
    float sample(long frame, int channel) const {
        return data_[static_cast<std::size_t>(frame * channels_ + channel)];
    }

    float peak() const;
    double rms() const;
    // Scales the track so that its loudest sample reaches `level` (0..1).
    void normalize(float level);
    // Fades the last `seconds` out to silence, so an effect never ends on a cut.
    void fade_out(double seconds);
    // A feedback echo: repeats `delay` seconds apart, each `feedback` times the last, mixed in at `mix`.
    // In stereo the repeats alternate sides.
    void echo(double delay, float feedback, float mix);

private:
    long wrap(long i) const;

    int channels_;
    long frames_;
    bool circular_;
    std::vector<float> data_;  // interleaved
};

// Vorbis's variable-bitrate quality, -0.1 (smallest) to 1 (best); 0.3 keeps the synthesised tones clean.
constexpr float ogg_quality = 0.3f;

// Writes the track as Ogg Vorbis (samples clamped to -1..1), through a temporary file renamed into place.
// `serial` names the logical stream; a fixed one keeps the build's output the same from run to run.
bool write_ogg(const track& t, const std::filesystem::path& file, int serial, std::string* error,
               float quality = ogg_quality);

}  // namespace synth
