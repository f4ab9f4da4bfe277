// A simple particle system: emits quads (an emoji, or a circle when none is set) from its object's
// position, in bursts at set times and continuously at `rate_over_time`, over a cycle of `duration`
// seconds that may loop. Particles live in the world: they fly at their start speed in a direction
// within `spread` degrees around `angle`, fall with `gravity`, turn, and fade out when `fade` is set.
#pragma once

#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/render/draw.h"

namespace engine {

// A value picked at random between min and max; templates write a number or [min, max].
struct float_range {
    float min = 0, max = 0;
    constexpr float_range() = default;
    constexpr float_range(float v) : min(v), max(v) {}
    constexpr float_range(float lo, float hi) : min(lo), max(hi) {}
};

template <>
struct field_codec<float_range> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, float_range& v, const field_context& ctx);
};

struct particle_burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

// {"time": 0, "count": 30}
template <>
struct field_codec<particle_burst> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, particle_burst& v, const field_context& ctx);
};

class particle_system : public drawable {
public:
    std::string emoji;  // empty: circles
    float duration = 5;
    bool looping = true;
    bool play_on_awake = true;
    bool emission_enabled = true;  // off: nothing new is emitted, live particles go on
    float rate_over_time = 10;     // particles per second
    std::vector<particle_burst> bursts;
    float_range lifetime{1};
    float_range start_speed{2};
    float_range start_size{0.3f};   // world units
    float_range start_rotation{0};  // degrees
    float_range angular_speed{0};   // degrees per second
    float gravity = 0;              // downward acceleration, world units per second squared
    engine::color start_color = engine::color::white();
    std::vector<engine::color> random_colors;  // when set, each particle takes one of these instead
    bool fade = true;
    float angle = 90;    // degrees, the middle of the emission cone (90: up)
    float spread = 360;  // degrees, the cone's width
    float radius = 0;    // particles start anywhere within this distance of the object
    int max_particles = 1000;
    int sorting_layer = 0;
    int order = 0;

    // Starts the cycle (a stopped system starts from the beginning); no effect while playing.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // Removes every live particle.
    void clear();
    // Clears and plays from the start of the cycle.
    void restart();
    bool is_playing() const { return playing_; }
    // Emitting or with live particles.
    bool is_alive() const { return playing_ || !particles_.empty(); }
    int particle_count() const { return static_cast<int>(particles_.size()); }
    float cycle_time() const { return time_; }
    // Adds n particles right away.
    void emit(int n);

    // Plays on every enable when `play_on_awake`; a disabled system drops its particles.
    void on_enable() override;
    void on_disable() override;
    void update() override;
    void draw(draw_target& target) override;

private:
    struct particle {
        vec2 pos, vel;
        float age = 0, life = 1, size = 1, rotation = 0, spin = 0;
        engine::color tint;
    };
    void advance(float dt);

    std::vector<particle> particles_;
    std::vector<bool> burst_done_;
    float time_ = 0;
    float emit_debt_ = 0;
    bool playing_ = false;
};

}  // namespace engine
