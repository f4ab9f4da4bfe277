/*
 * Simulates particles and draws them as one batch of quads. update() moves and expires existing
 * particles before emitting, so a new particle stays at its starting point until the next update.
 * Stopping ends only the timed emission; particles already out live on unless clear() is called.
 * Emission follows a cycle clock, with a done flag per burst and a running debt for the steady
 * rate.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

std::string field_codec<float_range>::check(const json& j, const field_context&) {
    if (j.is_number()) return "";
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) return "";
    return "expected a number or [min, max], got " + json_kind(j);
}

void field_codec<float_range>::read(const json& j, float_range& v, const field_context&) {
    // Indexes the array without testing it, so check() must have accepted the value first.
    v = j.is_number() ? float_range(j.get<float>()) : float_range(j[0].get<float>(), j[1].get<float>());
}

std::string field_codec<particle_burst>::check(const json& j, const field_context&) {
    if (!j.is_object()) return "expected {\"time\": seconds, \"count\": n}, got " + json_kind(j);
    for (auto& [k, v] : j.items()) {
        if (k == "time") {
            if (!v.is_number() || v.get<float>() < 0) return "time: expected seconds (0 or more)";
        } else if (k == "count") {
            if (!v.is_number_integer() || v.get<int>() < 0)
                return "count: expected a whole number (0 or more)";
        } else {
            return "unknown burst key \"" + k + "\"";
        }
    }
    return "";
}

void field_codec<particle_burst>::read(const json& j, particle_burst& v, const field_context&) {
    v.time = j.value("time", 0.0f);
    v.count = j.value("count", 10);
}

void particle_system::on_enable() {
    if (play_on_awake) play();
}

void particle_system::on_disable() {
    stop();
    clear();
}

void particle_system::play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    emit_debt_ = 0;
    burst_done_.assign(bursts.size(), false);
}

void particle_system::stop() {
    playing_ = false;
}

void particle_system::clear() {
    particles_.clear();
}

void particle_system::restart() {
    clear();
    // Needed because play() returns at once while playing_ is set, which would leave the clock and
    // burst flags as they were.
    stop();
    play();
}

void particle_system::emit(int n) {
    random& rng = rt().rng();
    vec2 origin = transform().position().xy();
    // Particles beyond max_particles are dropped, not postponed.
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < max_particles; ++i) {
        particle p;
        // `spread` is the full width of the cone: angle 90 with spread 30 gives directions from 75
        // to 105 degrees.
        float dir = (angle + rng.range(-spread * 0.5f, spread * 0.5f)) * deg_to_rad;
        vec2 unit{std::cos(dir), std::sin(dir)};
        float start_offset = radius > 0 ? rng.range(0.0f, radius) : 0.0f;
        p.pos = origin + unit * start_offset;
        p.vel = unit * rng.range(start_speed.min, start_speed.max);
        // The minimum keeps life above zero, since draw() divides age by it.
        p.life = std::max(1e-3f, rng.range(lifetime.min, lifetime.max));
        p.size = rng.range(start_size.min, start_size.max);
        p.rotation = rng.range(start_rotation.min, start_rotation.max);
        p.spin = rng.range(angular_speed.min, angular_speed.max);
        p.tint = random_colors.empty() ? start_color
                                       : random_colors[static_cast<std::size_t>(
                                             rng.range(0, static_cast<int>(random_colors.size())))];
        particles_.push_back(p);
    }
}

void particle_system::advance(float dt) {
    for (particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this step's gravity already affects the movement.
        // Positive gravity pulls towards negative y.
        p.vel.y -= gravity * dt;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const particle& p) { return p.age >= p.life; });
}

void particle_system::update() {
    float dt = static_cast<float>(rt().time().delta);
    advance(dt);
    if (!playing_) return;

    if (burst_done_.size() != bursts.size())
        burst_done_.resize(bursts.size(), false);  // bursts set while playing
    float cycle = std::max(duration, 1e-3f);
    float end = time_ + dt;
    // Runs the emission over [time_, end), wrapping into new cycles when looping.
    while (playing_) {
        float stop_at = std::min(end, cycle);
        if (emission_enabled) {
            // A burst exactly at the end of the interval waits for the next update, unless the
            // cycle ends there too, when this is its last chance. One timed beyond the cycle does
            // not run.
            for (std::size_t i = 0; i < bursts.size(); ++i)
                if (!burst_done_[i] && bursts[i].time <= stop_at &&
                    (bursts[i].time < stop_at || stop_at >= cycle)) {
                    burst_done_[i] = true;
                    emit(bursts[i].count);
                }
            // Carries fractions of a particle between frames. At rate 10 and steps of 0.016 s the
            // debt grows by 0.16; the seventh step reaches 1.12, emits one particle and keeps
            // 0.12.
            emit_debt_ += rate_over_time * (stop_at - time_);
            int whole = static_cast<int>(emit_debt_);
            if (whole > 0) {
                emit(whole);
                emit_debt_ -= static_cast<float>(whole);
            }
        }
        if (end < cycle) {
            time_ = end;
            break;
        }
        if (!looping) {
            time_ = cycle;
            playing_ = false;
            break;
        }
        // Time past the end carries into the next cycle. With a cycle of 1, time_ 0.9 and dt 0.3,
        // the first round covers 0.1 s and the second 0.2 s. The emission debt is kept across the
        // wrap.
        end -= cycle;
        time_ = 0;
        burst_done_.assign(bursts.size(), false);
    }
}

void particle_system::draw(draw_target& target) {
    if (particles_.empty()) return;
    draw_item item;
    item.source = emoji.empty() ? picture::circle() : picture::emoji(emoji);
    item.space = draw_space::world;
    item.sorting_layer = sorting_layer;
    item.order = order;
    item.depth = transform().position().z;
    vec2 aspect{1, 1};
    if (!emoji.empty()) {
        vec2 px = target.picture_size(item.source);
        // p.size sets the height and the width follows the glyph: a 120 x 100 pixel picture at
        // size 0.5 is drawn 0.6 by 0.5 units.
        if (px.y > 0) aspect = {px.x / px.y, 1};
    }
    item.vertices.reserve(particles_.size() * 4);
    item.indices.reserve(particles_.size() * 6);
    for (const particle& p : particles_) {
        engine::color c = p.tint;
        if (fade) c.a *= 1 - std::clamp(p.age / p.life, 0.0f, 1.0f);
        vec2 h = aspect * (p.size * 0.5f);
        vec2 corners[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
        // All particles share one vertex list, so each quad's indices are offset by the vertices
        // already added.
        int base = static_cast<int>(item.vertices.size());
        const vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            item.vertices.push_back({p.pos + rotate(corners[k], p.rotation), c, uvs[k]});
        item.indices.insert(item.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    target.add(std::move(item));
}

}  // namespace engine
