// Routines: C++20 coroutines run by the frame loop, owned by a component.
//
//   engine::routine Panel::reveal() { co_await engine::wait_seconds(2); show(); }
//   start_routine(reveal());
//
// A routine runs at once up to its first wait. It resumes in the frame loop, after the components' update
// and the timed calls, in the first frame after the one it suspended in whose clock has reached the end of
// its wait. It ends when it returns, when stopped, or with its owner's object (deactivated or destroyed);
// its coroutine frame is released while the owner still exists. A routine may stop itself: it runs on to
// its next wait and no further.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/coroutine.h"

namespace engine {

struct routine_wait {
    enum class kind { none, seconds, realtime, frames, until } type = kind::none;
    double target = 0;  // seconds/realtime: the clock value to reach
    double amount = 0;  // requested seconds, resolved against the clock by the scheduler
    long frames = 0;    // frames to wait
    std::function<bool()> condition;
};

namespace detail {
// What `co_await wait_...()` suspends with: the wait is handed to the routine's promise for the scheduler.
struct wait_awaiter {
    routine_wait wait;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) {
        h.promise().wait = std::move(wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

class routine {
public:
    struct promise_type {
        routine_wait wait;
        routine get_return_object() {
            return routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Routines wait only on what the scheduler understands.
        detail::wait_awaiter await_transform(detail::wait_awaiter w) { return w; }
    };

    routine() = default;
    explicit routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    routine(routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    routine& operator=(routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    routine(const routine&) = delete;
    ~routine() {
        if (h_) h_.destroy();
    }

    std::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }

private:
    std::coroutine_handle<promise_type> h_;
};

// Waits in scaled game time.
inline detail::wait_awaiter wait_seconds(double s) {
    return {{routine_wait::kind::seconds, 0, s, 0, {}}};
}
// Waits in real time (unaffected by the time scale).
inline detail::wait_awaiter wait_realtime(double s) {
    return {{routine_wait::kind::realtime, 0, s, 0, {}}};
}
// Waits n frames; wait_frames(1) resumes in the next frame.
inline detail::wait_awaiter wait_frames(long n = 1) {
    return {{routine_wait::kind::frames, 0, 0, n, {}}};
}
inline detail::wait_awaiter wait_until(std::function<bool()> condition) {
    return {{routine_wait::kind::until, 0, 0, 0, std::move(condition)}};
}

// Identifies a started routine so that it can be stopped; 0 is "none".
using routine_id = std::uint64_t;

}  // namespace engine
