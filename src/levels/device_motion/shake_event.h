// The shake detector's event: handlers without arguments, one per owner, that levels add and remove.
// A handler whose owner is gone is skipped and dropped; one removed while the event is being raised is
// not called any more.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

class shake_event {
public:
    // Adds (or replaces) the handler of `owner`.
    void add(const engine::tracked* owner, std::function<void()> fn);
    void remove(const engine::tracked* owner);
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    bool has(const engine::tracked* owner) const;
    void raise();

private:
    struct handler {
        std::uint64_t id;
        const engine::tracked* owner;
        std::shared_ptr<const engine::life_token> life;
        std::function<void()> fn;
    };
    std::vector<handler> handlers_;
    std::uint64_t next_id_ = 1;
};
