/*
 * Stores handlers under ever-rising ids, and raise() works from a list of those ids, so handlers
 * may add or remove others while it runs.
 */
#include "src/levels/device_motion/shake_event.h"

#include <algorithm>

void shake_event::add(const engine::tracked* owner, std::function<void()> fn) {
    // A replaced handler gets a new id and moves to the end, so a raise already under way does not
    // call it.
    remove(owner);
    // A null owner has no life token and stays until removed or cleared.
    handlers_.push_back({next_id_++, owner, owner ? owner->life() : nullptr, std::move(fn)});
}

void shake_event::remove(const engine::tracked* owner) {
    std::erase_if(handlers_, [owner](const handler& h) { return h.owner == owner; });
}

bool shake_event::has(const engine::tracked* owner) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [owner](const handler& h) { return h.owner == owner; });
}

void shake_event::raise() {
    std::erase_if(handlers_, [](const handler& h) { return h.life && !h.life->alive; });
    std::vector<std::uint64_t> ids;
    for (const handler& h : handlers_) ids.push_back(h.id);
    for (std::uint64_t id : ids) {
        auto it =
            std::find_if(handlers_.begin(), handlers_.end(), [id](const handler& h) { return h.id == id; });
        // Checked again for each id, as an earlier handler may have removed this one or ended its
        // owner.
        if (it == handlers_.end() || (it->life && !it->life->alive)) continue;
        std::function<void()> fn = it->fn;  // the handler may remove itself
        fn();
    }
}
