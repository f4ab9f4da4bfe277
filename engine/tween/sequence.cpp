/*
 * Builds a timeline of owned tweens and callback cues, then plays it as one tween. The building
 * calls check open() and put items and cues into lists sorted by start time, stretching length_ as
 * they go. The base class later drives seek() with eased progress, which is scaled to seconds and
 * passed to the items as local times. Cues are queued with the manager by index instead of being
 * run on the spot.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween_manager.h"

namespace engine {

sequence::sequence(tween_manager& manager) : tween(manager, engine::ease::Linear) {}

sequence::~sequence() = default;

// A position above 0 counts as started even while the delay is still running, because time has
// then already been spent on the timeline.
bool sequence::open(const char* what) const {
    if (removed_ || running_ || position_ > 0) {
        manager().report(std::string("sequence: ") + what + " after the sequence started; ignored");
        return false;
    }
    return true;
}

void sequence::place(double at, tween& t) {
    std::string why;
    if (&t == this)
        why = "a sequence cannot hold itself";
    else if (&t.manager() != &manager())
        why = "the tween belongs to another runtime";
    else if (t.parent_)
        why = "the tween is already in a sequence";
    else if (t.removed_)
        why = "the tween was killed";
    else if (t.running_ || t.position_ > 0)
        why = "the tween has already started";
    // Walks up from this sequence through its parents; accepting one of them as a child would
    // close an ownership cycle.
    for (const tween* p = this; why.empty() && p; p = p->parent_)
        if (p == &t) why = "a sequence cannot hold a sequence it is in";
    if (!why.empty()) {
        manager().report("sequence: " + why + "; not added");
        return;
    }
    // An endless tween has infinite total(), which would leave length_ infinite and nothing able
    // to follow it.
    if (t.loops_ < 0) {
        manager().report("sequence: an endless tween runs once inside a sequence");
        t.loops_ = 1;
    }
    // Ownership moves from the manager to the item. The tween object itself stays where it is, so
    // the reference t remains usable below.
    std::unique_ptr<tween> owned = manager().take(t);
    if (!owned) return;
    owned->parent_ = this;
    at = std::max(0.0, at);
    // upper_bound puts an item after those with an equal start, so tweens starting together
    // advance in the order they were placed.
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), at, [](double a, const item& i) { return a < i.at; });
    items_.insert(pos, item{std::move(owned), at});
    last_at_ = at;
    // total() includes the tween's delay and loops as they are now. Appending tweens of 0.25 and
    // 0.5 seconds gives starts 0 and 0.25 and length 0.75; joining one of 1 second then starts at
    // 0.25 and stretches the length to 1.25.
    length_ = std::max(length_, at + t.total());
}

sequence& sequence::append(tween& t) {
    if (open("append")) place(length_, t);
    return *this;
}

sequence& sequence::join(tween& t) {
    if (open("join")) place(last_at_, t);
    return *this;
}

sequence& sequence::insert(float at, tween& t) {
    if (open("insert")) place(at, t);
    return *this;
}

sequence& sequence::append_interval(float seconds) {
    // last_at_ stays put, so a join after an interval still starts beside the last placed tween.
    if (open("append_interval")) length_ += std::max(0.0f, seconds);
    return *this;
}

sequence& sequence::append_callback(const tracked* owner, std::function<void()> fn) {
    return insert_callback(static_cast<float>(length_), owner, std::move(fn));
}

sequence& sequence::insert_callback(float at, const tracked* owner, std::function<void()> fn) {
    if (!open("a callback")) return *this;
    double when = std::max(0.0f, at);
    cue c{when, {}};
    c.fn.set(owner, std::move(fn));
    auto pos =
        std::upper_bound(cues_.begin(), cues_.end(), when, [](double a, const cue& x) { return a < x.at; });
    cues_.insert(pos, std::move(c));
    length_ = std::max(length_, when);
    return *this;
}

void sequence::seek(double from, double to, bool silent) {
    // An ease such as Back leaves 0..1 on the way, so both ends are held within the timeline.
    const double a = std::clamp(from * length_, 0.0, length_);
    const double b = std::clamp(to * length_, 0.0, length_);
    if (b >= a) {
        // Up to each callback passed, so that it comes after the tweens that end before it.
        if (!silent)
            for (std::size_t c = 0; c < cues_.size(); ++c) {
                // The window excludes its start and includes its end, so adjoining moves queue a
                // cue once. In a 2 second sequence, progress 0.25 to 0.5 covers 0.5 to 1: a cue at
                // 1 is queued, one at 0.5 belongs to the move before.
                if (cues_[c].at <= a + epsilon || cues_[c].at > b + epsilon) continue;
                advance_items(cues_[c].at, silent);
                if (cancelled()) return;
                manager().queue(*this, static_cast<int>(c));
            }
        advance_items(b, silent);
    } else {
        // Backward, later tweens first, so that the earliest one on a target has the last word.
        for (auto i = items_.rbegin(); i != items_.rend(); ++i) {
            double local = b - i->at;
            // -1 tells a tween that the timeline is now before its start, so it rewinds fully.
            // With b at 0.4, an item at 1 is rewound and one at 0.2 goes back to its own 0.2.
            i->t->retreat_to(local < -epsilon ? -1.0 : std::max(0.0, local));
        }
    }
}

void sequence::advance_items(double at, bool silent) {
    for (auto& i : items_) {
        // Items are sorted by start, so the first one not yet reached ends the walk.
        if (at + epsilon < i.at) break;
        i.t->advance_to(std::max(0.0, at - i.at), silent);
        if (cancelled()) return;
    }
}

void sequence::to_start() {
    // Reverse order lets the earliest tween on a shared target write last, restoring the value
    // from before the whole sequence.
    for (auto i = items_.rbegin(); i != items_.rend(); ++i) i->t->rewind();
}

// Cues at time 0 fall outside the window in seek(), which excludes its start, so they are queued
// here when a loop begins.
void sequence::loop_begins() {
    for (std::size_t c = 0; c < cues_.size() && cues_[c].at <= epsilon; ++c)
        manager().queue(*this, static_cast<int>(c));
}

bool sequence::targets_alive() const {
    if (!tween::targets_alive()) return false;
    for (auto& i : items_)
        if (!i.t->targets_alive()) return false;
    return true;
}

bool sequence::targets(const tracked* target) const {
    for (auto& i : items_)
        if (i.t->targets(target)) return true;
    return false;
}

}  // namespace engine
