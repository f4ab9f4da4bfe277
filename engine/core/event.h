// Events: a list of bindings set in templates (target component + operation + argument) followed by
// listeners added in code. A binding or listener whose owner is gone is skipped.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/registry.h"

namespace engine {

class event {
public:
    struct binding {
        handle<component> target;
        const operation_info* operation = nullptr;
        op_arg arg;
    };

    std::vector<binding> bindings;

    // A listener that lives as long as its owner (any tracked thing; nullptr: no owner).
    void add_listener(const tracked* owner, std::function<void()> fn);
    // Removes the listeners added in code; template bindings stay.
    void remove_all_listeners() { listeners_.clear(); }
    void invoke() const;
    bool empty() const { return bindings.empty() && listeners_.empty(); }

private:
    struct listener {
        std::shared_ptr<const life_token> owner;
        bool owned = false;
        std::function<void()> fn;
    };
    std::vector<listener> listeners_;
};

// A code-only notification with arguments; subscriptions end with their owner.
template <class... Args>
class signal {
public:
    void subscribe(const tracked* owner, std::function<void(Args...)> fn) {
        subs_.push_back({owner ? owner->life() : nullptr, owner != nullptr, std::move(fn)});
    }
    void emit(Args... args) {
        auto copy = subs_;
        for (auto& s : copy)
            if (!s.owned || (s.owner && s.owner->alive)) s.fn(args...);
        std::erase_if(subs_, [](const sub& s) { return s.owned && !(s.owner && s.owner->alive); });
    }
    void clear() { subs_.clear(); }

private:
    struct sub {
        std::shared_ptr<const life_token> owner;
        bool owned;
        std::function<void(Args...)> fn;
    };
    std::vector<sub> subs_;
};

// Template form of an event: a list of {"target": path, "component": type (optional), "op": name,
// "arg": value (optional)}.
template <>
struct field_codec<event> {
    static std::string check(const json& j, const field_context& ctx);
    static void read(const json& j, event& v, const field_context& ctx);
};

}  // namespace engine
