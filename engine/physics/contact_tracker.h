// Contact bookkeeping between physics steps: which collider pairs touch and what to report to whom.
//
// After each step the world hands over every pair that touches (a snapshot); the tracker compares it with
// the pairs it knows and queues exits (pairs no longer touching), enters (new pairs) and stays (pairs
// still touching, one per step). A collider that leaves the world ends its pairs at once. dispatch() runs
// the queue; handlers may disable, move or destroy anything, and what they end is reported in the same run.
//
// Who hears a pair: on each side the collider's object and, when the collider is part of a rigid_body on
// another object, that object too — every active, enabled component on it. Reporting rules:
// - enter and stay go to an object that is active and not being destroyed, and only while the pair is
//   still live and the other object is not being destroyed either;
// - stay and exit go only to an object that heard the enter, so every enter gets exactly one exit:
//   when a collider is disabled, its object deactivated or destroyed mid-contact, the exit goes to every
//   party that is still alive and active (the object of a merely disabled collider hears it too).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/contact.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class collider;
class object;

class contact_tracker {
public:
    // Works out a contact's world points and normal (from a to b, as the pair was handed over) from what
    // the world passed as its source. Called only for pairs whose report someone may hear.
    using point_reader = void (*)(const void* source, std::vector<vec2>& points, vec2& normal);
    explicit contact_tracker(point_reader reader = nullptr) : reader_(reader) {}

    // A pair touching in this step. The normal points from a to b; points are empty for triggers.
    void touching(collider& a, collider& b, bool trigger, const std::vector<vec2>& points, vec2 normal);
    // The same, with the points and normal left to the reader (read only if a report is queued); the
    // source must stay valid until end_snapshot. Triggers read none.
    void touching(collider& a, collider& b, bool trigger, const void* source);
    // Compares this step's snapshot with the known pairs and queues the reports.
    void end_snapshot();
    // Ends every pair of a collider that leaves the world (reported at the next dispatch).
    void collider_removed(const collider& c);
    // Delivers the queued reports, including those that the handlers cause.
    void dispatch();

    bool is_touching(const collider& a, const collider& b) const;
    // Whether any known pair has a stay that someone hears.
    bool stays_heard();
    std::size_t pair_count() const { return pairs_.size(); }

private:
    using key = std::pair<std::uint64_t, std::uint64_t>;
    enum class phase { enter, stay, exit };

    struct listener {
        handle<object> target;
        bool heard_enter = false;
        // The contact callbacks its components define, as of the runtime's components_added count.
        unsigned callbacks = 0;
        std::uint64_t callbacks_at = ~std::uint64_t{0};
    };
    struct side {
        handle<component> own;  // the collider
        handle<object> owner;   // its object
        std::string tag;        // its object's tag when the contact was made
        std::vector<listener> listeners;
    };
    struct pair {
        bool trigger = false;
        bool ended = false;
        side sides[2];
    };
    struct touch {
        key k;
        std::size_t arrival = 0;  // its place in the step's order
        collider* a = nullptr;
        collider* b = nullptr;
        bool trigger = false;
        bool flipped = false;          // handed over as (b, a): the source's normal points from b to a
        const void* source = nullptr;  // for the reader; null: the points are in snapshot_points_
        std::size_t first_point = 0, point_count = 0;
        vec2 normal{};
    };
    struct report {
        std::shared_ptr<pair> p;
        phase what;
        std::vector<vec2> points;
        vec2 normal{};  // from side 0 to side 1
    };
    using known_pair = std::pair<key, std::shared_ptr<pair>>;

    static key key_of(const collider& a, const collider& b);
    std::shared_ptr<pair> make_pair_of(collider& a, collider& b, bool trigger) const;
    void end(const std::shared_ptr<pair>& p);
    static bool stay_has_hearer(pair& p);
    touch& add_touch(collider& a, collider& b, bool trigger);
    // The points (in arrival order) and the first arrival's normal of snapshot_[first, last).
    void read_points(std::size_t first, std::size_t last, report& into);
    void deliver(const report& r, int own_side, std::vector<handle<component>>& hearers);

    point_reader reader_;
    std::vector<known_pair> pairs_;  // sorted by key
    // This step's touching pairs as they arrive (a compound pair once per fixture pair); end_snapshot
    // sorts them and walks them beside the known pairs. Kept between steps so that storage is reused.
    std::vector<touch> snapshot_;
    std::vector<vec2> snapshot_points_;
    std::vector<known_pair> next_pairs_;
    std::vector<report> arrivals_;  // this step's enters and stays, queued after its exits
    std::vector<report> queue_;
};

}  // namespace engine
