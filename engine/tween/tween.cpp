/*
 * Runs a tween's clock: delay, loops, easing, completion and its callbacks. advance_to() and
 * retreat_to() take a time that includes the delay, split the move at loop boundaries and pass
 * each piece through seek_loop() to the virtual seek(), which does the actual work of a tween
 * kind. position_, loop_, running_ and done_ describe where the clock stands. Control calls such
 * as kill() and restart() act on the root, so using them on a tween inside a sequence affects the
 * whole sequence.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// ---- callbacks ----

void tween_callback::set(const tracked* owner, std::function<void()> fn) {
    fn_ = std::move(fn);
    owner_ = owner ? owner->life() : nullptr;
    // Kept apart from owner_ so that run() can tell a callback given no owner, which may run at
    // any time, from one whose owner has died.
    owned_ = owner != nullptr;
}

void tween_callback::run() {
    if (!fn_ || (owned_ && !(owner_ && owner_->alive))) return;
    // Moved out while it runs, so that the callback may replace itself.
    auto fn = std::move(fn_);
    fn_ = nullptr;
    fn();
    // Puts the function back for the next loop or replay, unless the callback installed a new one
    // meanwhile.
    if (!fn_) fn_ = std::move(fn);
}

// ---- settings ----

tween::tween(tween_manager& manager, engine::ease e) : manager_(&manager), ease_(e) {}

tween::~tween() = default;

tween& tween::ease(engine::ease e) {
    ease_ = e;
    return *this;
}

tween& tween::delay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

tween& tween::loops(int count, loop_type type) {
    // Any negative count means endless and is stored as -1; 0 is raised to 1.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loop_type_ = type;
    return *this;
}

tween& tween::unscaled(bool on) {
    unscaled_ = on;
    return *this;
}

tween& tween::link(const tracked* owner) {
    link_ = owner ? owner->life() : nullptr;
    return *this;
}

tween& tween::auto_kill(bool on) {
    auto_kill_ = on;
    return *this;
}

tween& tween::on_complete(const tracked* owner, std::function<void()> fn) {
    complete_.set(owner, std::move(fn));
    return *this;
}

tween& tween::on_step(const tracked* owner, std::function<void()> fn) {
    step_.set(owner, std::move(fn));
    return *this;
}

// ---- control ----

tween& tween::root() {
    tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const tween& tween::root() const {
    const tween* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void tween::kill(bool complete) {
    tween& r = root();
    if (r.removed_) return;
    // A tween that is already done is not completed twice, and one whose target is gone is not
    // moved at all.
    bool finish = complete && !r.done_ && r.targets_alive();
    if (finish) r.complete_now();
    // Checked again because completing runs step callbacks, which may have ended a target.
    if (!complete || !r.targets_alive()) r.cancelled_ = true;
    r.remove();
    if (finish) r.manager_->flush_if_idle();
}

void tween::restart() {
    tween& r = root();
    if (r.removed_) return;
    // rewind() comes first and also changes plays_, so an advance_to() that is under way on this
    // tween, with a callback calling restart(), notices and stops.
    r.rewind();
    r.paused_ = false;
    r.start_frame_ = r.manager_->frame();
}

void tween::pause() {
    root().paused_ = true;
}
void tween::play() {
    root().paused_ = false;
}

bool tween::is_active() const {
    return !root().removed_;
}
bool tween::is_playing() const {
    const tween& r = root();
    return !r.removed_ && !r.paused_ && !r.done_;
}
bool tween::is_complete() const {
    return done_;
}
float tween::duration() const {
    return static_cast<float>(span());
}
float tween::elapsed() const {
    return static_cast<float>(position_);
}
int tween::completed_loops() const {
    // loop_ is the zero-based index of the current loop, so while running it equals the number of
    // loops finished; a done tween has finished one more.
    if (done_) return loop_count() < 0 ? static_cast<int>(loop_) + 1 : loop_count();
    return running_ ? static_cast<int>(loop_) : 0;
}

void tween::remove() {
    removed_ = true;
    end_life();
}

bool tween::targets_alive() const {
    return !link_ || link_->alive;
}
bool tween::targets(const tracked*) const {
    return false;
}

// ---- timeline ----

int tween::loop_count() const {
    // Inside a parent an endless tween counts as one loop, which keeps the parent's timeline
    // finite.
    if (loops_ < 0) return parent_ ? 1 : -1;
    return loops_;
}

double tween::total() const {
    int n = loop_count();
    if (n < 0) return std::numeric_limits<double>::infinity();
    // The delay is spent once, not per loop: delay 0.5, span 2 and 3 loops give 6.5.
    return delay_ + std::max(0.0, span()) * n;
}

void tween::seek_loop(long k, double from, double to, bool silent) {
    const double d = span();
    const bool fwd = forward_loop(k);
    auto progress = [&](double local) {
        // A zero-length tween has no fraction to compute and goes straight to its end value.
        double u = d > 0 ? std::clamp(local / d, 0.0, 1.0) : 1.0;
        // The flip happens before easing, so a backward loop retraces the forward curve: 0.5
        // seconds into a 2 second loop gives 0.25 forward and 0.75 backward.
        if (!fwd) u = 1.0 - u;
        return static_cast<double>(ease_at(ease_, static_cast<float>(u)));
    };
    seek(progress(from), progress(to), silent);
}

void tween::advance_to(double target, bool silent) {
    const double end = total();
    // Snapping to the exact end keeps rounding in summed frame times from leaving the tween just
    // short of completion.
    if (target > end - epsilon) target = end;
    if (running_ && target <= position_) return;
    if (!running_) {
        // Still inside the delay: only the clock moves, and no start value is read yet.
        if (target + epsilon < delay_) {
            position_ = std::max(position_, target);
            return;
        }
        // Start values are captured once, when the delay has passed. rewind() keeps them, so a
        // replay begins from the same values.
        if (!captured_) {
            captured_ = true;
            capture();
        }
        running_ = true;
        loop_ = 0;
        position_ = delay_;
        if (!silent) loop_begins();
    }

    const double d = std::max(0.0, span());
    const int n = loop_count();
    const unsigned play = plays_;
    // A step callback inside may kill or restart the whole tree; then this move is over.
    auto interrupted = [&] { return cancelled() || plays_ != play; };
    // From here on times are measured from the end of the delay, so loop k covers k * d to (k + 1)
    // * d.
    double q0 = position_ - delay_;
    const double q1 = std::max(0.0, target - delay_);
    long k = loop_;
    for (;;) {
        const double ls = d * static_cast<double>(k), le = ls + d;
        const bool last = d <= 0 || (n >= 0 && k >= n - 1);
        // The move ends inside this loop, or no loop follows. With d = 1 and 3 loops, going from
        // 0.5 to 1.25 first finishes loop 0 below, then plays loop 1 from 0 to 0.25.
        if (last || q1 + epsilon < le) {
            seek_loop(k, q0 - ls, std::min(q1, le) - ls, silent);
            if (interrupted()) return;
            break;
        }
        seek_loop(k, q0 - ls, d, silent);
        if (interrupted()) return;
        ++k;
        q0 = le;
        if (loop_type_ == loop_type::restart) to_start();
        if (!silent && forward_loop(k)) loop_begins();
        // Whole back-and-forth cycles that one frame crosses are skipped, not stepped, so a tween of many
        // tiny loops costs a frame no more than one loop does (a finite tween still plays its last loop).
        if (q1 - q0 > 2 * d) {
            double cycles = std::min(std::floor((q1 - q0) / (2 * d)), 1e12);  // k stays far from overflow
            // Loops are skipped in pairs so that k keeps its parity, and with it the direction.
            // With d = 0.1, 10 loops, k = 1, q0 = 0.1 and q1 = 0.85, 3 pairs are skipped and k
            // becomes 7. Skipped loops do not call loop_begins().
            if (n >= 0) cycles = std::min(cycles, std::floor(static_cast<double>(n - 1 - k) / 2));
            if (cycles >= 1) {
                k += 2 * static_cast<long>(cycles);
                q0 += 2 * d * cycles;
            }
        }
    }
    // The clock is stored before the step callback runs, and nothing is touched after it, so a
    // restart or kill made there is not overwritten.
    loop_ = k;
    position_ = target;
    if (!done_ && target >= end) {
        done_ = true;
        // -1 marks the completion, apart from a sequence's cue indices, which start at 0.
        if (!silent) manager_->queue(*this, -1);
    }
    if (!silent) step_.run();
}

void tween::retreat_to(double target) {
    if (target < 0) {
        rewind();
        return;
    }
    target = std::min(target, total());
    // A tween that has not started has changed nothing, so there is nothing to take back.
    if (!running_ || target >= position_) return;
    // Back inside the delay the tween counts as not started; rewind() zeroes the position, so the
    // target is stored after it.
    if (target + epsilon < delay_) {
        rewind();
        position_ = target;
        return;
    }
    // Cleared so that going forward to the end again completes the tween anew.
    done_ = false;
    const double d = std::max(0.0, span());
    double q0 = position_ - delay_;
    const double q1 = std::max(0.0, target - delay_);
    long k = loop_;
    for (;;) {
        const double ls = d * static_cast<double>(k);
        // The target lies in loop k, or there is no earlier one. With d = 1 and no delay, going
        // from 2.5 to 0.75 undoes loop 2 from 0.5, all of loop 1, then loop 0 from 1 to 0.75.
        if (k == 0 || q1 + epsilon >= ls) {
            seek_loop(k, q0 - ls, std::max(0.0, q1 - ls), true);
            break;
        }
        seek_loop(k, q0 - ls, 0.0, true);
        --k;
        q0 = ls;
        // Back across a restart: the state jumps to the end of the loop before.
        if (loop_type_ == loop_type::restart) seek(0.0, 1.0, true);
    }
    loop_ = k;
    position_ = target;
}

void tween::rewind() {
    ++plays_;
    // Start values are written back only if the tween has played; otherwise the target was never
    // changed by it.
    if (running_ && captured_) to_start();
    running_ = false;
    done_ = false;
    position_ = 0;
    loop_ = 0;
}

void tween::complete_now() {
    // An endless tween has no end to jump to, so the current loop is made its last: at loop_ 4 it
    // becomes a tween of 5 loops and total() is finite.
    if (loops_ < 0) loops_ = running_ ? static_cast<int>(loop_) + 1 : 1;
    advance_to(total(), false);
}

}  // namespace engine
