// The live components of one kind (cameras, drawables, canvases...), in the runtime's order, for a system
// that serves only them: offered each component once as it joins (system::component_listed), it keeps
// those that are a T and drops them once destroyed.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

template <class T>
class component_list {
public:
    void offer(component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) items_.push_back({handle<component>(&c), t});
    }

    // Each one that is active and enabled now; those joining during the walk wait for the next one.
    template <class Fn>
    void for_each_active(Fn&& fn) {
        bool gone = false;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i) {
            component* c = items_[i].first.get();
            if (!c) {
                gone = true;
                continue;
            }
            if (c->is_active_and_enabled()) fn(*items_[i].second);
        }
        if (gone) std::erase_if(items_, [](const auto& e) { return !e.first; });
    }

    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<std::pair<handle<component>, T*>> items_;
};

}  // namespace engine
