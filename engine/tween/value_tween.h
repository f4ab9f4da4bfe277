// Value tweens: the leaves of the tween tree. A channel reads and writes up to four floats of a target
// (a transform's position, a colour, a fill amount, ...); a value tween moves the channel from its start
// values to its end values, and a shake tween jitters it around its start values and settles back on
// them. Both are made by the tween_manager.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace engine {

using channel_values = std::array<float, 4>;

class channel {
public:
    virtual ~channel() = default;
    virtual int size() const = 0;
    virtual void read(channel_values& out) const = 0;
    virtual void write(const channel_values& v) = 0;
};

class value_tween : public tween {
public:
    // mask: the components this tween moves (bit i for component i); the others keep their value.
    value_tween(tween_manager& manager, const tracked* target, std::unique_ptr<channel> ch,
                channel_values end, unsigned mask, bool relative, float duration, engine::ease e);
    ~value_tween() override;

protected:
    double span() const override { return duration_; }
    void capture() override;
    void seek(double from, double to, bool silent) override;
    void to_start() override;
    bool targets_alive() const override;
    bool targets(const tracked* target) const override;

    bool target_alive() const { return life_ && life_->alive; }
    // Writes the masked components of v, keeping the target's other components.
    void put(const channel_values& v);
    virtual void show(float progress);

    const tracked* target_;
    std::shared_ptr<const life_token> life_;
    std::unique_ptr<channel> channel_;
    channel_values start_{}, end_{}, given_{};
    unsigned mask_;
    bool relative_;
    double duration_;
};

struct shake_settings {
    channel_values strength{};  // per component
    int vibrato = 10;           // direction changes per second
    float randomness = 90;      // degrees (0..180) by which each new direction may stray from the opposite
    bool snapping = false;      // round to whole units
    bool fade_out = true;       // the swing shrinks to nothing by the end
    bool planar = true;         // components 0 and 1 swing together as a 2D offset; else only component 0
};

class shake_tween final : public value_tween {
public:
    shake_tween(tween_manager& manager, const tracked* target, std::unique_ptr<channel> ch, float duration,
                const shake_settings& s, random& rng);

private:
    void show(float progress) override;

    int dims_;
    bool snapping_;
    std::vector<channel_values> points_;  // offsets, first and last 0
};

}  // namespace engine
