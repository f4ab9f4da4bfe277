/*
 * Builds tweens, owns the top-level ones in order of creation and moves them once a frame. Each
 * factory call wraps a target in a channel or makes a sequence, then hands it to add(), which
 * stores it and stamps the current frame. after_update() works in two phases: it first advances
 * the tweens, which may queue completions and sequence cues in due_, and then flush() runs those
 * callbacks. due_ holds raw pointers, so compact() may free removed tweens only after the flush.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {
// Bit i selects component i of the channel, so alpha, the fourth component, is 0b1000.
constexpr unsigned xyz = 0b0111, only_x = 0b0001, only_y = 0b0010, only_a = 0b1000, rgba = 0b1111;
}  // namespace

tween_manager::tween_manager(runtime& rt) : rt_(rt) {
    tweens_.reserve(64);
    due_.reserve(32);
}

tween_manager::~tween_manager() = default;

tween_manager* tween_manager::of(runtime& rt) {
    return rt.find_system<tween_manager>();
}

tween_manager& tween_manager::install(runtime& rt) {
    if (tween_manager* m = of(rt)) return *m;
    return *rt.add_system(std::make_unique<tween_manager>(rt));
}

// ---- making tweens ----

tween& tween_manager::add(std::unique_ptr<tween> t) {
    // The stamp makes after_update() skip the tween for the rest of this frame: one made in frame
    // 7 first moves in frame 8, by that frame's delta.
    t->start_frame_ = frame();
    // The reference outlives the move because the tween stays where it is on the heap; growth of
    // tweens_ moves only the owning pointers.
    tween& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
}

// The transform's owner is the target, so the tween dies with that object and kill_tweens_of()
// finds it by the owner's address. Components of end outside the mask are ignored; with relative
// set, the masked ones are offsets from the start values.
tween& tween_manager::transform_tween(transform& t, transform_part part, channel_values end, unsigned mask,
                                      bool relative, float duration) {
    return add(std::make_unique<value_tween>(*this, &t.owner(), transform_channel(t, part), end, mask,
                                             relative, duration, default_ease));
}

tween& tween_manager::move(transform& t, vec3 world, float duration) {
    return transform_tween(t, transform_part::position, {world.x, world.y, world.z, 0}, xyz, false, duration);
}
// The zeros for y and z are fillers that the mask keeps out: from (2, 3, 4), move_x to 5 ends at
// (5, 3, 4) if nothing else moves the transform.
tween& tween_manager::move_x(transform& t, float x, float duration) {
    return transform_tween(t, transform_part::position, {x, 0, 0, 0}, only_x, false, duration);
}
tween& tween_manager::move_y(transform& t, float y, float duration) {
    return transform_tween(t, transform_part::position, {0, y, 0, 0}, only_y, false, duration);
}
tween& tween_manager::move_by(transform& t, vec3 offset, float duration) {
    return transform_tween(t, transform_part::position, {offset.x, offset.y, offset.z, 0}, xyz, true,
                           duration);
}
tween& tween_manager::local_move(transform& t, vec3 local, float duration) {
    return transform_tween(t, transform_part::local_position, {local.x, local.y, local.z, 0}, xyz, false,
                           duration);
}
tween& tween_manager::local_move_x(transform& t, float x, float duration) {
    return transform_tween(t, transform_part::local_position, {x, 0, 0, 0}, only_x, false, duration);
}
tween& tween_manager::local_move_y(transform& t, float y, float duration) {
    return transform_tween(t, transform_part::local_position, {0, y, 0, 0}, only_y, false, duration);
}
tween& tween_manager::local_move_by(transform& t, vec3 offset, float duration) {
    return transform_tween(t, transform_part::local_position, {offset.x, offset.y, offset.z, 0}, xyz, true,
                           duration);
}
tween& tween_manager::rotate(transform& t, float degrees, float duration) {
    return transform_tween(t, transform_part::local_rotation, {degrees, 0, 0, 0}, only_x, false, duration);
}
// The offset is added to the angle read when the delay is over, not to the angle at this call: a
// start read as 90 with 360 degrees ends at 450.
tween& tween_manager::rotate_by(transform& t, float degrees, float duration) {
    return transform_tween(t, transform_part::local_rotation, {degrees, 0, 0, 0}, only_x, true, duration);
}
tween& tween_manager::scale(transform& t, vec3 s, float duration) {
    return transform_tween(t, transform_part::local_scale, {s.x, s.y, s.z, 0}, xyz, false, duration);
}
tween& tween_manager::scale(transform& t, float uniform, float duration) {
    return scale(t, vec3{uniform, uniform, uniform}, duration);
}

// The constructor draws the whole path from the runtime's generator, so the order in which shakes
// are created decides which random numbers each one gets.
tween& tween_manager::shake(transform& t, transform_part part, float duration, const shake_settings& s) {
    return add(
        std::make_unique<shake_tween>(*this, &t.owner(), transform_channel(t, part), duration, s, rt_.rng()));
}

tween& tween_manager::shake_position(transform& t, float duration, vec2 strength, int vibrato,
                                     float randomness, bool snapping, bool fade_out) {
    return shake(t, transform_part::local_position, duration,
                 {{strength.x, strength.y, 0, 0}, vibrato, randomness, snapping, fade_out, true});
}
tween& tween_manager::shake_rotation(transform& t, float duration, float degrees, int vibrato,
                                     float randomness, bool fade_out) {
    return shake(t, transform_part::local_rotation, duration,
                 {{degrees, 0, 0, 0}, vibrato, randomness, false, fade_out, false});
}
// Both axes get the same strength, but the swing's direction divides it: at angle 0 only x
// changes, at 90 degrees only y.
tween& tween_manager::shake_scale(transform& t, float duration, float strength, int vibrato, float randomness,
                                  bool fade_out) {
    return shake(t, transform_part::local_scale, duration,
                 {{strength, strength, 0, 0}, vibrato, randomness, false, fade_out, true});
}

// A null owner still yields a tween, so the caller can chain settings on the result. It has no
// life token and counts as having lost its target, so the next after_update() removes it without
// callbacks.
tween& tween_manager::to(const tracked* owner, std::function<float()> get, std::function<void(float)> set,
                         float end, float duration) {
    if (!owner) report("tween: a value tween needs an owner; dropped");
    return add(std::make_unique<value_tween>(*this, owner, float_channel(std::move(get), std::move(set)),
                                             channel_values{end, 0, 0, 0}, only_x, false, duration,
                                             default_ease));
}
tween& tween_manager::fill(const tracked* owner, std::function<float()> get, std::function<void(float)> set,
                           float amount, float duration) {
    if (!owner) report("tween: a fill tween needs an owner; dropped");
    return add(std::make_unique<value_tween>(
        *this, owner, float_channel(std::move(get), std::move(set), true), channel_values{amount, 0, 0, 0},
        only_x, false, duration, default_ease));
}
tween& tween_manager::fade(const tracked* owner, std::function<color()> get, std::function<void(color)> set,
                           float alpha, float duration) {
    if (!owner) report("tween: a fade tween needs an owner; dropped");
    return add(std::make_unique<value_tween>(*this, owner, color_channel(std::move(get), std::move(set)),
                                             channel_values{0, 0, 0, alpha}, only_a, false, duration,
                                             default_ease));
}
// The mask covers alpha too, so while a fade runs on the same colour, both write alpha and the
// later one in tweens_ wins each frame.
tween& tween_manager::tint(const tracked* owner, std::function<color()> get, std::function<void(color)> set,
                           color end, float duration) {
    if (!owner) report("tween: a colour tween needs an owner; dropped");
    return add(std::make_unique<value_tween>(*this, owner, color_channel(std::move(get), std::move(set)),
                                             channel_values{end.r, end.g, end.b, end.a}, rgba, false,
                                             duration, default_ease));
}

// The class name is qualified because this method hides it inside the manager. The cast holds
// because add() returns the very object built here.
engine::sequence& tween_manager::sequence() {
    return static_cast<engine::sequence&>(add(std::make_unique<engine::sequence>(*this)));
}

// ---- by target ----

int tween_manager::kill_tweens_of(const tracked* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // Completing a tween can run callbacks that add more, so the loop goes by index up to a count
    // fixed beforehand: growth can't invalidate it, and the newcomers are spared.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        tween* t = tweens_[i].get();
        if (!t || t->removed_ || !t->targets(target)) continue;
        t->kill(complete);
        ++killed;
    }
    return killed;
}

int tween_manager::kill_tweens_of(const transform& t, bool complete) {
    return kill_tweens_of(&t.owner(), complete);
}

// Paused and still delayed tweens count as tweening; a finished one kept by auto_kill(false) does
// not.
bool tween_manager::is_tweening(const tracked* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<tween>& t) {
               return t && !t->removed_ && !t->done_ && t->targets(target);
           });
}

bool tween_manager::is_tweening(const transform& t) const {
    return is_tweening(&t.owner());
}

// done_ is not tested, so finished tweens that were kept play again as well.
void tween_manager::restart_all() {
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (tween* t = tweens_[i].get(); t && !t->removed_) t->restart();
}

void tween_manager::kill_all(bool complete) {
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (tween* t = tweens_[i].get(); t && !t->removed_) t->kill(complete);
}

// Unlike is_tweening(), this includes finished tweens that were kept. Those whose target is gone
// are left out even before after_update() has swept them.
std::size_t tween_manager::active_count() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(),
        [](const std::unique_ptr<tween>& t) { return t && !t->removed_ && t->targets_alive(); }));
}

// ---- the frame ----

long tween_manager::frame() const {
    return rt_.time().frame;
}

void tween_manager::after_update(runtime& rt) {
    const frame_time& time = rt.time();
    // While this is set, flush_if_idle() does nothing, so completions reached during the loop wait
    // until every tween has moved.
    ticking_ = true;
    const std::size_t n = tweens_.size();  // tweens made by callbacks start next frame
    for (std::size_t i = 0; i < n; ++i) {
        tween* t = tweens_[i].get();
        if (!t || t->removed_) continue;
        // Tested before the paused and finished states, so a tween in either state is also dropped
        // once its target is gone. Setting cancelled_ makes flush() discard callbacks it had
        // already queued.
        if (!t->targets_alive()) {
            t->cancelled_ = true;
            t->remove();
            continue;
        }
        if (t->paused_ || t->done_ || t->start_frame_ == time.frame) continue;
        t->advance_to(t->position_ + (t->unscaled_ ? time.unscaled_delta : time.delta), false);
    }
    ticking_ = false;
    flush();
    compact();
}

void tween_manager::queue(tween& t, int cue) {
    due_.push_back({&t, cue});
}

void tween_manager::flush() {
    if (flushing_) return;  // the running flush reaches what was queued meanwhile
    flushing_ = true;
    // By index and with a copy of the entry, since a callback may queue more and reallocate due_;
    // the loop then reaches the new entries too.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        due d = due_[i];
        tween& r = d.t->root();
        // The outermost sequence decides for everything inside it. The test is on cancelled_, not
        // removed_, because a tween killed with complete set is removed but still owed its
        // on_complete.
        if (r.cancelled_ || !r.targets_alive()) continue;
        if (d.cue >= 0) {
            static_cast<engine::sequence*>(d.t)->run_cue(static_cast<std::size_t>(d.cue));
            continue;
        }
        d.t->complete_.run();
        // The state is read again after the callback, which may have restarted or killed the
        // tween. A tween inside a sequence is not dropped alone; it goes with its parent.
        if (!d.t->parent_ && d.t->auto_kill_ && d.t->done_ && !d.t->removed_) d.t->remove();
    }
    due_.clear();
    flushing_ = false;
}

// Erasing keeps the order of the rest, on which the order of callbacks depends. Plain references
// to the erased tweens dangle from here on.
void tween_manager::compact() {
    std::erase_if(tweens_, [](const std::unique_ptr<tween>& t) { return !t || t->removed_; });
}

// The search runs from the back, where a newly made tween sits. Emptying the slot instead of
// erasing it keeps the other indices steady for loops in progress, which is why they test for
// null. Returns null if t is not at the top level.
std::unique_ptr<tween> tween_manager::take(tween& t) {
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->get() == &t) return std::move(*it);  // the empty slot is dropped by compact()
    return nullptr;
}

void tween_manager::report(const std::string& line) const {
    rt_.log().error(line);
}

}  // namespace engine
