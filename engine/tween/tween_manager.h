// The tween manager: the one place where tweens are made and advanced. It is a system, advanced after the
// components' update, timed calls and routines, with the frame's scaled time (or the unscaled time, for
// tweens marked unscaled). Add it once at start-up with install(); reach it with of().
//
//   tween_manager::of(rt())->scale(transform(), {1.25f, 1.15f, 1.15f}, 0.25f)
//       .ease(ease::OutSine)
//       .on_complete(this, [this] { opened(); });
//
// Every tween is on a target: a transform (the tween lives as long as its object), or a component or
// other owner whose values it reaches through a member pointer or getter and setter functions (the tween
// lives as long as that owner). Value tweens ease with default_ease (OutQuad) unless told otherwise;
// shakes and sequences run on Linear time. Completion order and callback rules: see tween.h.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/tween/channels.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class runtime;
class transform;

class tween_manager final : public system {
public:
    explicit tween_manager(runtime& rt);
    ~tween_manager() override;
    tween_manager(const tween_manager&) = delete;
    tween_manager& operator=(const tween_manager&) = delete;

    // The runtime's manager; null until install() added it.
    static tween_manager* of(runtime& rt);
    // Adds the manager to the runtime once (between frames, at start-up) and returns it.
    static tween_manager& install(runtime& rt);

    // Transforms. Positions are world (move) or local (local_move); the _x and _y forms move one axis
    // and leave the others to whoever else moves them. Rotation is the local z angle in degrees, eased
    // as a number (rotating to 720 turns twice).
    tween& move(transform& t, vec3 world, float duration);
    tween& move_x(transform& t, float x, float duration);
    tween& move_y(transform& t, float y, float duration);
    tween& move_by(transform& t, vec3 offset, float duration);
    tween& local_move(transform& t, vec3 local, float duration);
    tween& local_move_x(transform& t, float x, float duration);
    tween& local_move_y(transform& t, float y, float duration);
    tween& local_move_by(transform& t, vec3 offset, float duration);
    tween& rotate(transform& t, float degrees, float duration);
    tween& rotate_by(transform& t, float degrees, float duration);
    tween& scale(transform& t, vec3 s, float duration);
    tween& scale(transform& t, float uniform, float duration);

    // Shakes around the current local value, settling back on it exactly. Position and scale swing in
    // the x-y plane. vibrato: swings per second; randomness: degrees (0..180) by which each swing may
    // stray from the direction opposite the last one; fade_out: the swings shrink to nothing. Directions
    // come from the runtime's random numbers, so a seeded run repeats.
    tween& shake_position(transform& t, float duration, vec2 strength, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fade_out = true);
    tween& shake_position(transform& t, float duration, float strength = 1, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fade_out = true) {
        return shake_position(t, duration, vec2{strength, strength}, vibrato, randomness, snapping, fade_out);
    }
    tween& shake_rotation(transform& t, float duration, float degrees = 90, int vibrato = 10,
                          float randomness = 90, bool fade_out = true);
    tween& shake_scale(transform& t, float duration, float strength = 1, int vibrato = 10,
                       float randomness = 90, bool fade_out = true);

    // Values behind getter and setter functions, on `owner` (a component, an object, ...).
    tween& to(const tracked* owner, std::function<float()> get, std::function<void(float)> set, float end,
              float duration);
    // A fill amount: like to(), with the written value kept within 0..1.
    tween& fill(const tracked* owner, std::function<float()> get, std::function<void(float)> set,
                float amount, float duration);
    // The alpha of a colour (red, green and blue are left alone).
    tween& fade(const tracked* owner, std::function<color()> get, std::function<void(color)> set, float alpha,
                float duration);
    tween& tint(const tracked* owner, std::function<color()> get, std::function<void(color)> set, color end,
                float duration);

    // The same on a field of the owner itself: to(this, &Splash::loadingTween, 1.0f, 3.0f).
    template <class C, class M>
    requires std::is_base_of_v<tracked, C> && std::is_base_of_v<M, C> tween& to(C* owner, float M::*field,
                                                                                float end, float duration) {
        return to(owner, getter(owner, field), setter(owner, field), end, duration);
    }
    template <class C, class M>
    requires std::is_base_of_v<tracked, C> && std::is_base_of_v<M, C> tween& fill(C* owner, float M::*field,
                                                                                  float amount,
                                                                                  float duration) {
        return fill(owner, getter(owner, field), setter(owner, field), amount, duration);
    }
    template <class C, class M>
    requires std::is_base_of_v<tracked, C> && std::is_base_of_v<M, C> tween& fade(C* owner, color M::*field,
                                                                                  float alpha,
                                                                                  float duration) {
        return fade(owner, getter(owner, field), setter(owner, field), alpha, duration);
    }
    template <class C, class M>
    requires std::is_base_of_v<tracked, C> && std::is_base_of_v<M, C> tween& tint(C* owner, color M::*field,
                                                                                  color end, float duration) {
        return tint(owner, getter(owner, field), setter(owner, field), end, duration);
    }

    // An empty sequence to fill with append, join, insert and callbacks.
    engine::sequence& sequence();

    // Every tween on a target (sequences holding one included); returns how many were killed.
    int kill_tweens_of(const tracked* target, bool complete = false);
    int kill_tweens_of(const transform& t, bool complete = false);
    bool is_tweening(const tracked* target) const;
    bool is_tweening(const transform& t) const;
    void restart_all();
    void kill_all(bool complete = false);
    // Tweens alive at the top level (a sequence counts once).
    std::size_t active_count() const;

    void after_update(runtime& rt) override;

private:
    friend class tween;
    friend class engine::sequence;

    template <class C, class M, class V>
    static std::function<V()> getter(C* owner, V M::*field) {
        return [owner, field] { return static_cast<M*>(owner)->*field; };
    }
    template <class C, class M, class V>
    static std::function<void(V)> setter(C* owner, V M::*field) {
        return [owner, field](V v) { static_cast<M*>(owner)->*field = v; };
    }

    tween& add(std::unique_ptr<tween> t);
    tween& transform_tween(transform& t, transform_part part, channel_values end, unsigned mask,
                           bool relative, float duration);
    tween& shake(transform& t, transform_part part, float duration, const shake_settings& s);

    // For tweens and sequences.
    long frame() const;
    void queue(tween& t, int cue);  // cue -1: t's on_complete
    void flush();
    void flush_if_idle() {
        if (!ticking_) flush();
    }
    std::unique_ptr<tween> take(tween& t);  // out of the top level, into a sequence
    void report(const std::string& line) const;
    void compact();

    struct due {
        tween* t;
        int cue;
    };

    runtime& rt_;
    std::vector<std::unique_ptr<tween>> tweens_;  // top level, in order of creation
    std::vector<due> due_;
    bool ticking_ = false;
    bool flushing_ = false;
};

}  // namespace engine
