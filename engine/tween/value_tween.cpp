/*
 * Turns eased progress into values written to a target through its channel. capture() must run
 * first, as it reads the start values and fixes the end values; after that each seek() goes
 * through show() to put(), which writes only the masked components. A shake replaces just show(),
 * playing back offsets drawn in its constructor. Reads and writes are skipped once the target's
 * life token is dead.
 */
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- value tweens ----

value_tween::value_tween(tween_manager& manager, const tracked* target, std::unique_ptr<channel> ch,
                         channel_values end, unsigned mask, bool relative, float duration, engine::ease e)
    : tween(manager, e),
      target_(target),
      life_(target ? target->life() : nullptr),
      channel_(std::move(ch)),
      given_(end),
      mask_(mask & ((1u << channel_->size()) - 1)),
      relative_(relative),
      duration_(std::max(0.0f, duration)) {}

value_tween::~value_tween() = default;

void value_tween::capture() {
    if (!target_alive()) return;
    channel_->read(start_);
    for (int i = 0; i < 4; ++i) {
        bool moved = (mask_ >> i) & 1u;
        // With a start of 2 and a given value of 3, a relative tween ends at 5 and an absolute one
        // at 3. Unmasked components end where they start.
        end_[i] = !moved ? start_[i] : relative_ ? start_[i] + given_[i] : given_[i];
    }
}

void value_tween::put(const channel_values& v) {
    if (!target_alive()) return;
    const unsigned all = (1u << channel_->size()) - 1;
    // The constructor cut the mask to the channel's size, so 0b0111 on three components is the
    // full mask and needs no read. Otherwise the current values are read first, so that changes
    // made by others to unmasked components survive.
    if (mask_ == all) {
        channel_->write(v);
        return;
    }
    channel_values now{};
    channel_->read(now);
    for (int i = 0; i < channel_->size(); ++i)
        if ((mask_ >> i) & 1u) now[i] = v[i];
    channel_->write(now);
}

void value_tween::show(float progress) {
    // Exactly at the ends; overshooting eases (Back, Elastic) reach beyond them in between.
    channel_values v{};
    for (int i = 0; i < 4; ++i) {
        // The ends are copied because start + (end - start) can miss the end by a rounding error.
        if (progress == 1.0f)
            v[i] = end_[i];
        else if (progress == 0.0f)
            v[i] = start_[i];
        else
            v[i] = start_[i] + (end_[i] - start_[i]) * progress;
    }
    put(v);
}

// The result depends on the destination alone, so jumps and backward moves need no steps in
// between.
void value_tween::seek(double, double to, bool) {
    show(static_cast<float>(to));
}

void value_tween::to_start() {
    put(start_);
}

bool value_tween::targets_alive() const {
    return tween::targets_alive() && target_alive();
}

// A null argument matches nothing, not even a tween made without an owner.
bool value_tween::targets(const tracked* target) const {
    return target && target == target_;
}

// ---- shakes ----

namespace {
unsigned shake_mask(const shake_settings& s) {
    return s.planar ? 0b011u : 0b001u;
}
}  // namespace

shake_tween::shake_tween(tween_manager& manager, const tracked* target, std::unique_ptr<channel> ch,
                         float duration, const shake_settings& s, random& rng)
    : value_tween(manager, target, std::move(ch), {}, shake_mask(s), false, duration, engine::ease::Linear),
      dims_(s.planar ? 2 : 1),
      snapping_(s.snapping) {
    // Ten swings a second for 0.5 s give 5 segments and 6 points. At least 2 segments are needed
    // to have one point between the resting ends.
    const int n = std::max(2, static_cast<int>(std::lround(std::max(0, s.vibrato) * duration_)));
    const float stray = std::clamp(s.randomness, 0.0f, 180.0f);
    points_.assign(static_cast<std::size_t>(n) + 1, channel_values{});
    // Each swing heads roughly opposite to the one before; a planar shake starts in a random direction,
    // a single-value one with a full swing.
    float angle = s.planar ? rng.range(0.0f, 360.0f) : 0.0f;
    // Points 0 and n keep their zero offset. With one component, strength 90, n = 5, fading and no
    // stray, the others are 72, -54, 36 and -18.
    for (int i = 1; i < n; ++i) {
        if (i > 1) angle += 180.0f + rng.range(-stray, stray);
        float fade = s.fade_out ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        float rad = angle * deg_to_rad;
        points_[i][0] = std::cos(rad) * s.strength[0] * fade;
        if (s.planar) points_[i][1] = std::sin(rad) * s.strength[1] * fade;
    }
}

void shake_tween::show(float progress) {
    // Written this way, the test also sends a NaN progress to the start values.
    if (!(progress > 0.0f) || progress >= 1.0f) {
        put(start_);
        return;
    }
    const float x = progress * static_cast<float>(points_.size() - 1);
    // The cap keeps i + 1 in range if x rounds up to the last index. With 6 points, progress 0.5
    // gives x = 2.5, halfway between points 2 and 3.
    const std::size_t i = std::min(static_cast<std::size_t>(x), points_.size() - 2);
    const float w = x - static_cast<float>(i);
    channel_values v = start_;
    for (int c = 0; c < dims_; ++c) {
        v[c] = start_[c] + points_[i][c] + (points_[i + 1][c] - points_[i][c]) * w;
        // Rounds the final value, not the offset: a start of 0.4 plus 1.3 shows 2.
        if (snapping_) v[c] = std::round(v[c]);
    }
    put(v);
}

}  // namespace engine
