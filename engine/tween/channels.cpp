/*
 * Adapts transform parts and getter/setter pairs to the channel interface, so that a tween can
 * move them all as plain numbers. read() spreads the current value over the four slots of
 * channel_values and write() puts the slots back, while size() tells how many of them carry
 * meaning. The concrete classes stay private to this unit; callers get them through the three
 * factory functions at the end.
 */
#include "engine/tween/channels.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

namespace {

// Holds a reference, so the transform must outlive the channel. The part chosen at construction
// selects the same member in read() and write(); a new part needs a case in both, and a look at
// size().
class transform_values final : public channel {
public:
    transform_values(transform& t, transform_part part) : t_(t), part_(part) {}
    int size() const override { return part_ == transform_part::local_rotation ? 1 : 3; }
    void read(channel_values& out) const override {
        vec3 v;
        switch (part_) {
            case transform_part::local_position:
                v = t_.local_position;
                break;
            case transform_part::position:
                // This part goes through the transform's accessors in both directions, while the
                // local parts touch its fields directly.
                v = t_.position();
                break;
            case transform_part::local_rotation:
                // Rotation is a single number kept in slot 0, which is why size() is 1 for it and
                // write() ignores the other slots.
                v = {t_.local_rotation, 0, 0};
                break;
            case transform_part::local_scale:
                v = t_.local_scale;
                break;
        }
        out = {v.x, v.y, v.z, 0};
    }
    void write(const channel_values& v) override {
        vec3 p{v[0], v[1], v[2]};
        switch (part_) {
            case transform_part::local_position:
                t_.local_position = p;
                break;
            case transform_part::position:
                t_.set_position(p);
                break;
            case transform_part::local_rotation:
                t_.local_rotation = v[0];
                break;
            case transform_part::local_scale:
                t_.local_scale = p;
                break;
        }
    }

private:
    transform& t_;
    transform_part part_;
};

class float_values final : public channel {
public:
    float_values(std::function<float()> get, std::function<void(float)> set, bool clamp01)
        : get_(std::move(get)), set_(std::move(set)), clamp01_(clamp01) {}
    int size() const override { return 1; }
    // A missing getter reads as 0, and a missing setter below turns the write into a no-op, so
    // either function may be empty.
    void read(channel_values& out) const override { out = {get_ ? get_() : 0.0f, 0, 0, 0}; }
    void write(const channel_values& v) override {
        // The clamp acts on writes alone: an overshooting ease that yields 1.1 stores 1, while
        // read() reports whatever the getter gives.
        if (set_) set_(clamp01_ ? std::clamp(v[0], 0.0f, 1.0f) : v[0]);
    }

private:
    std::function<float()> get_;
    std::function<void(float)> set_;
    bool clamp01_;
};

class color_values final : public channel {
public:
    color_values(std::function<color()> get, std::function<void(color)> set)
        : get_(std::move(get)), set_(std::move(set)) {}
    int size() const override { return 4; }
    void read(channel_values& out) const override {
        color c = get_ ? get_() : color{};
        out = {c.r, c.g, c.b, c.a};
    }
    // Components are passed on unclamped, so an overshooting ease can hand the setter values
    // outside 0..1.
    void write(const channel_values& v) override {
        if (set_) set_(color{v[0], v[1], v[2], v[3]});
    }

private:
    std::function<color()> get_;
    std::function<void(color)> set_;
};

}  // namespace

std::unique_ptr<channel> transform_channel(transform& t, transform_part part) {
    return std::make_unique<transform_values>(t, part);
}

std::unique_ptr<channel> float_channel(std::function<float()> get, std::function<void(float)> set,
                                       bool clamp01) {
    return std::make_unique<float_values>(std::move(get), std::move(set), clamp01);
}

std::unique_ptr<channel> color_channel(std::function<color()> get, std::function<void(color)> set) {
    return std::make_unique<color_values>(std::move(get), std::move(set));
}

}  // namespace engine
