/*
 * Collects fed input and turns it into one steady snapshot per frame. The feed calls only store;
 * frame_begin lets the feeders add theirs, and advance then applies everything, so readers see the
 * same state until the next advance. Touch events wait in a queue that may spill into later
 * frames, while hover, gravity and orientation keep just the last value fed.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/runtime.h"

namespace engine {

std::string_view orientation_name(device_orientation o) {
    // Indexes by the enum's value, so the name table must list the names in enum order; the
    // reverse lookup relies on the same order.
    return enum_names<device_orientation>::names[static_cast<std::size_t>(o)];
}

std::optional<device_orientation> orientation_from_name(std::string_view name) {
    const auto& names = enum_names<device_orientation>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<device_orientation>(i);
    return std::nullopt;
}

// A unit vector: upright portrait pulls along -y, and an unknown orientation is treated as
// portrait.
vec3 gravity_of(device_orientation o) {
    switch (o) {
        case device_orientation::portrait_upside_down:
            return {0, 1, 0};
        case device_orientation::landscape_left:
            return {-1, 0, 0};
        case device_orientation::landscape_right:
            return {1, 0, 0};
        case device_orientation::face_up:
            return {0, 0, -1};
        case device_orientation::face_down:
            return {0, 0, 1};
        case device_orientation::unknown:
        case device_orientation::portrait:
            break;
    }
    return {0, -1, 0};
}

input_system* input_system::of(runtime& rt) {
    return rt.find_system<input_system>();
}

void input_system::feed_touch_down(int finger, vec2 p) {
    queue_.push_back({pending::kind::down, finger, p});
}
void input_system::feed_touch_move(int finger, vec2 p) {
    queue_.push_back({pending::kind::move, finger, p});
}
void input_system::feed_touch_up(int finger, vec2 p) {
    queue_.push_back({pending::kind::up, finger, p});
}
void input_system::feed_touch_cancel(int finger) {
    queue_.push_back({pending::kind::cancel, finger, {}});
}
void input_system::feed_pointer_position(vec2 p) {
    hover_ = p;
}
void input_system::feed_accelerometer(vec3 g) {
    fed_gravity_ = g;
}
void input_system::feed_orientation(device_orientation o) {
    fed_orientation_ = o;
}
void input_system::feed_shake() {
    shake_fed_ = true;
}
void input_system::feed_back() {
    back_fed_ = true;
}
void input_system::feed_help_toggle() {
    help_fed_ = true;
}
void input_system::feed_text(std::string_view utf8) {
    // Text and edit keys go into one list, which preserves the order in which they were typed.
    if (!utf8.empty()) typing_fed_.push_back({std::string(utf8), std::nullopt});
}
void input_system::feed_edit_key(edit_key k) {
    typing_fed_.push_back({{}, k});
}

void input_system::add_feeder(input_feeder* f) {
    // Null and repeated feeders are ignored; one listed twice would feed its events twice a frame.
    if (f && std::find(feeders_.begin(), feeders_.end(), f) == feeders_.end()) feeders_.push_back(f);
}
void input_system::remove_feeder(input_feeder* f) {
    std::erase(feeders_, f);
}

touch* input_system::live_touch(int finger) {
    for (auto& t : touches_)
        if (t.finger_id == finger) return &t;
    return nullptr;
}

const touch* input_system::find_touch(int finger) const {
    for (auto& t : touches_)
        if (t.finger_id == finger) return &t;
    return nullptr;
}

vec3 input_system::acceleration() const {
    if (shake_frames_left_ <= 0) return gravity_;
    // The sign flips with each tick, so x swings between gravity plus and gravity minus
    // shake_strength from frame to frame.
    float sign = (shake_tick_ % 2 == 0) ? 1.0f : -1.0f;
    return gravity_ + vec3{shake_strength * sign, 0, 0};
}

void input_system::frame_begin(runtime& rt) {
    // Walks a copy, because a feeder may add or remove feeders from within feed, which would upset
    // iteration over the member list.
    auto feeders = feeders_;
    for (input_feeder* f : feeders) f->feed(*this, rt);
    advance();
}

void input_system::advance() {
    // Fingers lifted last frame are gone; the rest start the frame stationary.
    std::erase_if(touches_, [](const touch& t) {
        return t.phase == touch_phase::ended || t.phase == touch_phase::cancelled;
    });
    for (auto& t : touches_) {
        t.phase = touch_phase::stationary;
        t.delta = {};
    }

    std::set<int> settled;  // fingers that began or ended this frame
    std::deque<pending> later;
    while (!queue_.empty()) {
        pending e = queue_.front();
        queue_.pop_front();
        // A finger begins or ends at most once a frame. If down and up arrive together, down is
        // applied now and up waits, so this frame shows began and the next shows ended; otherwise
        // a quick tap would never be seen as began. Its moves wait too, in order, while other
        // fingers carry on.
        if (settled.count(e.finger)) {
            later.push_back(e);
            continue;
        }
        touch* t = live_touch(e.finger);
        switch (e.type) {
            case pending::kind::down:
                if (t) {  // a down for a finger that is down: treat as a move
                    // Deltas add up, so several moves in one frame give the whole distance
                    // travelled.
                    t->delta += e.position - t->position;
                    t->position = e.position;
                    t->phase = touch_phase::moved;
                    break;
                }
                touches_.push_back({e.finger, touch_phase::began, e.position, {}, e.position});
                settled.insert(e.finger);
                break;
            case pending::kind::move:
                // Events for a finger that is not down are dropped.
                if (!t) break;
                // A move to the same spot leaves the finger stationary.
                if (e.position == t->position) break;
                t->delta += e.position - t->position;
                t->position = e.position;
                t->phase = touch_phase::moved;
                break;
            case pending::kind::up:
                if (!t) break;
                t->delta += e.position - t->position;
                t->position = e.position;
                t->phase = touch_phase::ended;
                settled.insert(e.finger);
                break;
            case pending::kind::cancel:
                if (!t) break;
                t->phase = touch_phase::cancelled;
                settled.insert(e.finger);
                break;
        }
    }
    queue_ = std::move(later);
    // Sorting moves the touches about, so the primary finger is looked up only afterwards.
    std::sort(touches_.begin(), touches_.end(),
              [](const touch& a, const touch& b) { return a.finger_id < b.finger_id; });

    const touch* primary = find_touch(0);
    // The pointer follows finger 0. Held is true from the pressed frame on and false in the
    // released one.
    pointer_pressed_ = primary && primary->phase == touch_phase::began;
    pointer_released_ =
        primary && (primary->phase == touch_phase::ended || primary->phase == touch_phase::cancelled);
    pointer_held_ = primary && !pointer_released_;
    if (primary)
        pointer_position_ = primary->position;
    else if (hover_)
        pointer_position_ = *hover_;
    // Hover counts for one frame only, and is dropped even when a touch took precedence.
    hover_.reset();

    if (fed_gravity_) gravity_ = *fed_gravity_;
    fed_gravity_.reset();
    if (fed_orientation_) orientation_ = *fed_orientation_;
    fed_orientation_.reset();
    // The countdown runs before a new shake is taken up, so a fresh one lasts its full
    // shake_frames frames, this one included.
    if (shake_frames_left_ > 0) {
        --shake_frames_left_;
        ++shake_tick_;
    }
    if (shake_fed_) {
        shake_frames_left_ = shake_frames;
        shake_tick_ = 0;
    }
    shake_fed_ = false;

    // Reads and clears in one step, so a single press shows for exactly one frame.
    back_pressed_ = std::exchange(back_fed_, false);
    help_toggled_ = std::exchange(help_fed_, false);
    typing_ = std::exchange(typing_fed_, {});
    text_typed_.clear();
    edit_keys_.clear();
    // typing_ keeps the mixed order; the two lists filled here split it into plain text and keys.
    for (auto& t : typing_) {
        if (t.key)
            edit_keys_.push_back(*t.key);
        else
            text_typed_ += t.text;
    }
}

}  // namespace engine
