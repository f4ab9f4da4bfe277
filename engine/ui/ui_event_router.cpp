/*
 * Turns the frame's touches into calls on UI handlers or world components. before_update refreshes
 * the enabled flag and the canvas list, forgets fingers that the input no longer lists, then
 * handles each touch by its phase. began chooses a finger's targets once, at the press, and later
 * phases work from that stored record. Targets are kept as handles and looked up again around
 * callbacks, because a callback may destroy objects.
 */
#include "engine/ui/ui_event_router.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_handler.h"
#include "engine/ui/ui_layout.h"

namespace engine {

namespace {

// Checked at each delivery, so a handler disabled while the finger is down gets no further events,
// not even the release.
bool takes(const ui_handler& h, unsigned kind) {
    return h.is_active_and_enabled() && (h.handled_events() & kind);
}

// The first object from the hit upwards that has a handler for that kind of event.
object* handler_object(object* hit, unsigned kind) {
    // A hit on a plain graphic climbs to its parents, so touching a label inside a button reaches
    // the button. Each kind of event climbs separately and may stop at a different object.
    for (object* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<ui_handler*>(c.get()); h && takes(*h, kind)) return o;
    return nullptr;
}

template <class Fn>
void deliver(object* o, unsigned kind, Fn fn) {
    if (!o) return;
    // Gathered before the first call, since a callback may add or remove components and upset a
    // loop over the live list.
    std::vector<handle<ui_handler>> targets;
    for (auto& c : o->components())
        if (auto* h = dynamic_cast<ui_handler*>(c.get())) targets.emplace_back(h);
    for (auto& h : targets)
        if (ui_handler* p = h.get(); p && takes(*p, kind)) fn(*p);
}

void world_call(object* o, void (component::*fn)()) {
    if (!o) return;
    std::vector<handle<component>> targets;
    for (auto& c : o->components()) targets.emplace_back(c.get());
    // Looked up again just before the call: an earlier callback may have destroyed or disabled
    // this component.
    for (auto& h : targets)
        if (component* c = h.get(); c && c->is_active_and_enabled()) (c->*fn)();
}

}  // namespace

ui_event_router::ui_event_router() : picker_(pick_world_object) {}

ui_event_router* ui_event_router::of(runtime& rt) {
    return rt.find_system<ui_event_router>();
}

object* ui_event_router::pressed_object(int finger) const {
    auto it = pointers_.find(finger);
    return it == pointers_.end() ? nullptr : it->second.world.get();
}

bool ui_event_router::pressed_on_ui(int finger) const {
    auto it = pointers_.find(finger);
    return it != pointers_.end() && it->second.on_ui;
}

object* ui_event_router::press_handler(int finger) const {
    auto it = pointers_.find(finger);
    return it == pointers_.end() ? nullptr : it->second.press.get();
}

namespace {
// Where an object stands in a depth-first walk of the scene: its child indices from the root down.
std::vector<std::size_t> tree_path(runtime& rt, const object& o) {
    // The third child of the second root gives {1, 2}. Paths compare element by element, and a
    // parent's path is a prefix of its child's, so it ranks lower.
    std::vector<std::size_t> path;
    for (const object* x = &o; x; x = x->parent()) {
        const auto& siblings = x->parent() ? x->parent()->children() : rt.roots();
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& u) { return u.get() == x; });
        path.push_back(static_cast<std::size_t>(it - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

void ui_event_router::component_listed(runtime&, component& c) {
    all_canvases_.offer(c);
    event_systems_.offer(c);
}

void ui_event_router::collect_canvases(runtime& rt) {
    // Root canvases on active objects, the topmost first: by sorting order, then later in the scene.
    struct entry {
        canvas* c;
        std::vector<std::size_t> path;
    };
    std::vector<entry> found;
    all_canvases_.for_each_active([&](canvas& c) {
        object& o = c.game_object();
        if (o.is_destroying() || !c.is_root()) return;
        // The first canvas goes in without its path, which is filled in below if a second one
        // turns up. A lone canvas needs no sorting and is spared the walk.
        found.push_back({&c, found.empty() ? std::vector<std::size_t>{} : tree_path(rt, o)});
    });
    if (found.size() > 1) {
        found.front().path = tree_path(rt, found.front().c->game_object());
        // Larger values come first, both for sorting order and for path: orders 0, 5, 0 put the 5
        // in front, then the later of the two others.
        std::stable_sort(found.begin(), found.end(), [](const entry& a, const entry& b) {
            if (a.c->sorting_order != b.c->sorting_order) return a.c->sorting_order > b.c->sorting_order;
            return a.path > b.path;
        });
    }
    canvases_.clear();
    for (auto& e : found) canvases_.emplace_back(e.c);
}

object* ui_event_router::raycast(runtime& rt, vec2 screen) {
    // Collected anew on each cast, so canvases that callbacks switched on or off since the last
    // one are taken into account.
    collect_canvases(rt);
    for (auto& h : canvases_) {
        canvas* c = h.get();
        if (!c) continue;
        object* top = nullptr;
        walk_canvas(*c, [&](object& o, const ui_frame& f) {
            for (auto& comp : o.components()) {
                auto* g = dynamic_cast<ui_graphic*>(comp.get());
                if (g && g->raycast_target && g->is_active_and_enabled() && f.contains_screen_point(screen)) {
                    // Overwritten by later matches, so the last one visited wins. One matching
                    // graphic is enough for the object.
                    top = &o;
                    break;
                }
            }
        });
        if (top) return top;
    }
    return nullptr;
}

void ui_event_router::began(runtime& rt, int finger, vec2 at) {
    pointer p;
    p.press_position = at;
    if (object* hit = raycast(rt, at)) {
        // Set even while UI input is off: the UI then gets no events but still keeps the press
        // from the world.
        p.on_ui = true;
        if (enabled_) {
            p.press = handler_object(hit, ui_events::down);
            p.click = handler_object(hit, ui_events::click);
            p.drag = handler_object(hit, ui_events::drag);
        }
        // Stored before the callbacks run, so that press_handler and pressed_on_ui already answer
        // for this finger inside them.
        pointers_[finger] = p;
        ui_pointer_event e{finger, at, {}, at};
        deliver(p.press.get(), ui_events::down, [&](ui_handler& h) { h.on_ui_pointer_down(e); });
        return;
    }
    object* w = picker_ ? picker_(rt, at) : nullptr;
    // Recorded for any finger, although the component calls are made for finger 0 alone.
    p.world = w;
    pointers_[finger] = p;
    if (finger == 0) world_call(w, &component::on_pointer_down);
}

void ui_event_router::before_update(runtime& rt) {
    enabled_ = false;
    event_systems_.for_each_active([&](event_system&) { enabled_ = true; });
    // Lay out every canvas, so that UI transforms are current for this frame's code.
    collect_canvases(rt);
    for (auto& h : canvases_)
        if (canvas* c = h.get()) walk_canvas(*c, [](object&, const ui_frame&) {});

    input_system* in = input_system::of(rt);
    if (!in) {
        pointers_.clear();
        return;
    }
    // A lifted finger keeps its record while the input still lists the touch, which lets the ended
    // phase below find it.
    std::erase_if(pointers_, [&](const auto& kv) { return !in->find_touch(kv.first); });

    for (const touch& t : in->touches()) {
        ui_pointer_event e{t.finger_id, t.position, t.delta, t.start_position};
        if (t.phase == touch_phase::began) {
            began(rt, t.finger_id, t.position);
            continue;
        }
        auto it = pointers_.find(t.finger_id);
        // A touch whose start was not seen here has no targets and is passed over.
        if (it == pointers_.end()) continue;
        pointer& p = it->second;
        if (t.phase == touch_phase::moved || t.phase == touch_phase::stationary) {
            if (object* d = p.drag.get()) {
                // Measured from the press position, not per frame: moves of 6 and then 5 pixels in
                // one direction reach 11 and start the drag.
                if (!p.dragging && enabled_ && distance(t.position, p.press_position) >= drag_threshold) {
                    p.dragging = true;
                    // When one object takes both press and drag, as a slider does, the press stays
                    // and its release arrives when the finger lifts.
                    if (p.press.get() != d) {
                        // A drag taken by a parent ends the press (and the click) on the child.
                        deliver(p.press.get(), ui_events::down,
                                [&](ui_handler& h) { h.on_ui_pointer_up(e); });
                        p.press.reset();
                        p.click.reset();
                    }
                    deliver(d, ui_events::drag, [&](ui_handler& h) { h.on_ui_begin_drag(e); });
                }
                // The handle is read again because on_ui_begin_drag may have destroyed the object.
                // The first drag event can follow in the same frame.
                if (p.dragging && t.phase == touch_phase::moved)
                    deliver(p.drag.get(), ui_events::drag, [&](ui_handler& h) { h.on_ui_drag(e); });
            }
            if (t.finger_id == 0) world_call(p.world.get(), &component::on_pointer_drag);
            continue;
        }
        // Ended or cancelled.
        deliver(p.press.get(), ui_events::down, [&](ui_handler& h) { h.on_ui_pointer_up(e); });
        // A cancelled touch releases the press but makes no click. For an ended one the hit is
        // looked up afresh, and its click handler must be the one found at the press, so lifting
        // over another child of the same button still counts. Handlers thus see the release first,
        // then the click, then the end of the drag.
        if (enabled_ && t.phase == touch_phase::ended && p.click) {
            object* hit = raycast(rt, t.position);
            if (hit && handler_object(hit, ui_events::click) == p.click.get())
                deliver(p.click.get(), ui_events::click, [&](ui_handler& h) { h.on_ui_click(e); });
        }
        if (p.dragging) deliver(p.drag.get(), ui_events::drag, [&](ui_handler& h) { h.on_ui_end_drag(e); });
        if (t.finger_id == 0) {
            if (object* w = p.world.get()) {
                world_call(w, &component::on_pointer_up);
                // The object is checked again since on_pointer_up may have destroyed it; without
                // that, a null pick would equal a null handle.
                if (t.phase == touch_phase::ended && picker_ && p.world.get() &&
                    picker_(rt, t.position) == p.world.get())
                    world_call(p.world.get(), &component::on_pointer_up_as_button);
            }
        }
        // world and on_ui are left alone, so pressed_object and pressed_on_ui keep answering until
        // the record is erased.
        p.press.reset();
        p.click.reset();
        p.drag.reset();
        p.dragging = false;
    }
}

void ui_event_router::scene_unloading(runtime&) {
    pointers_.clear();
    canvases_.clear();
}

}  // namespace engine
