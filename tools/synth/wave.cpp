/*
 * Holds the sample buffer that notes are mixed into and the operations that run over it
 * afterwards. Notes accumulate through add, with no limit on the sum; echo, fade and normalize
 * then rewrite the same buffer in place. Normalize belongs last, since both echo and fade can
 * change the peak it measures.
 */
#include "tools/synth/wave.h"

#include <algorithm>
#include <cmath>

namespace synth {

// data_ is sized from frames_, which works because frames_ is declared before it. Twelve seconds
// in stereo give 529200 frames and 1058400 floats.
track::track(double seconds, int channels, bool circular)
    : channels_(channels),
      frames_(std::lround(seconds * sample_rate)),
      circular_(circular),
      data_(static_cast<std::size_t>(frames_ * channels), 0.0f) {}

long track::wrap(long i) const {
    // The remainder takes the sign of i, so -1 in a 5292-frame track gives -1 and is moved to
    // 5291.
    long m = i % frames_;
    return m < 0 ? m + frames_ : m;
}

void track::add(long i, float v, float pan) {
    if (circular_)
        i = wrap(i);
    else if (i < 0 || i >= frames_)
        return;
    if (channels_ == 1) {
        data_[static_cast<std::size_t>(i)] += v;
        return;
    }
    // Equal-power pan.
    float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
    // The factor of root two brings the centre to unity gain on both sides; hard left gives 1.414
    // and 0.
    data_[static_cast<std::size_t>(i * 2)] += v * std::cos(a) * 1.41421356f;
    data_[static_cast<std::size_t>(i * 2 + 1)] += v * std::sin(a) * 1.41421356f;
}

float track::peak() const {
    float p = 0;
    for (float s : data_) p = std::max(p, std::fabs(s));
    return p;
}

double track::rms() const {
    double sum = 0;
    for (float s : data_) sum += static_cast<double>(s) * s;
    return data_.empty() ? 0 : std::sqrt(sum / static_cast<double>(data_.size()));
}

void track::normalize(float level) {
    float p = peak();
    // A silent track stays silent instead of being divided by zero.
    if (p <= 0) return;
    float g = level / p;
    for (float& s : data_) s *= g;
}

void track::fade_out(double seconds) {
    const long n = std::min(frames_, std::lround(seconds * sample_rate));
    for (long i = 0; i < n; ++i) {
        float g = 0.5f * (1.0f - std::cos(3.14159265f * static_cast<float>(i) / static_cast<float>(n)));
        // Counts back from the end, so the last frame gets gain 0 and the gain grows towards the
        // start of the fade.
        long f = frames_ - 1 - i;
        for (int c = 0; c < channels_; ++c) data_[static_cast<std::size_t>(f * channels_ + c)] *= g;
    }
}

void track::echo(double delay, float feedback, float mix) {
    const long d = std::lround(delay * sample_rate);
    // Also guarantees that one addition of frames_ below brings a negative source index back into
    // range.
    if (d <= 0 || d >= frames_) return;
    // The wet signal alone: w[n] = x[n - d] + feedback * w'[n - d], where w' is the other side in stereo.
    // A circular track runs the recursion round twice so that the wrapped repeats settle.
    std::vector<float> wet(data_.size(), 0.0f);
    const int passes = circular_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (long n = 0; n < frames_; ++n) {
            long src = n - d;
            if (src < 0) {
                if (!circular_) continue;
                src += frames_;
            }
            for (int c = 0; c < channels_; ++c) {
                int other = channels_ == 2 ? 1 - c : c;
                std::size_t at = static_cast<std::size_t>(n * channels_ + c);
                std::size_t from = static_cast<std::size_t>(src * channels_);
                // Assigns instead of adding, so the second pass replaces the first one's values
                // while reading its tail across the seam.
                wet[at] = data_[from + static_cast<std::size_t>(c)] +
                          feedback * wet[from + static_cast<std::size_t>(other)];
            }
        }
    }
    // Mixed in only now, because the recursion above must read the dry samples.
    for (std::size_t i = 0; i < data_.size(); ++i) data_[i] += mix * wet[i];
}

}  // namespace synth
