// Handles: references to engine-owned things (objects, components) that know when the target is gone.
//
// Every tracked thing owns a shared life token; a handle keeps the token alive and reads the flag, so a
// handle to something destroyed (or unloaded with its scene) reads as empty instead of dangling.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

struct life_token {
    bool alive = true;
};

class tracked {
public:
    tracked() : token_(std::make_shared<life_token>()) {}
    tracked(const tracked&) = delete;
    tracked& operator=(const tracked&) = delete;
    virtual ~tracked() { token_->alive = false; }

    const std::shared_ptr<life_token>& life() const { return token_; }

protected:
    // Marks the target as gone for every handle, ahead of the memory being released.
    void end_life() { token_->alive = false; }

private:
    std::shared_ptr<life_token> token_;
};

template <class T>
class handle {
public:
    handle() = default;
    handle(std::nullptr_t) {}
    handle(T* target) : ptr_(target) {
        if (target) token_ = static_cast<const tracked*>(target)->life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    handle(const handle<U>& other) : handle(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferenced an empty handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    // True when the handle was set to something that no longer exists.
    bool expired() const { return token_ && !token_->alive; }

    template <class U>
    handle<U> cast() const {
        return handle<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const handle& a, const handle& b) { return a.get() == b.get(); }
    friend bool operator==(const handle& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<const life_token> token_;
};

// A callback that runs only while its owner exists.
template <class Owner, class Fn>
auto guarded(Owner* owner, Fn fn) {
    return [h = handle<Owner>(owner), fn = std::move(fn)](auto&&... args) {
        if (h) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
