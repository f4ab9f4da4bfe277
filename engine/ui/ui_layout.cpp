/*
 * Computes rectangles and maps by composing them from the root canvas down, one child_frame step
 * per level. frame_of does this along one object's parent chain, walk_canvas for a whole active
 * tree. Laying out also writes: for an object with a rect_transform, child_frame stores the
 * computed position in the transform and remembers it, so the next pass can tell when other code
 * has moved the object.
 */
#include "engine/ui/ui_layout.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct ui_layout_access {
    static std::optional<vec2>& written(rect_transform& r) { return r.written_; }
};

canvas* root_canvas_of(const object& o) {
    canvas* found = nullptr;
    // The climb goes on after a match, so an outer canvas replaces a nested one.
    for (const object* p = &o; p; p = p->parent())
        if (auto* c = p->get_component<canvas>()) found = c;
    return found;
}

ui_frame canvas_frame(const canvas& c) {
    float s = c.scale_factor();
    vec2 size = c.size();
    return {{0, 0, size.x, size.y}, affine2::scaling({s, s}), affine2{}};
}

ui_frame child_frame(const ui_frame& parent, object& child) {
    class transform& t = child.transform();
    const ui_rect& p = parent.rect;
    vec2 local_position = t.local_position.xy();
    vec2 size, pivot{0.5f, 0.5f}, pivot_at;
    if (auto* r = child.get_component<rect_transform>()) {
        auto& written = ui_layout_access::written(*r);
        // A local position that differs from the one last written was changed elsewhere. The
        // difference moves into anchored_position, or the assignment below would wipe it out:
        // written x 100 and a local x of 110 add 10. On the first pass nothing is remembered, and
        // the local position is simply replaced.
        if (written && !(local_position == *written)) r->anchored_position += local_position - *written;
        vec2 lo{lerp(p.x0, p.x1, r->anchor_min.x), lerp(p.y0, p.y1, r->anchor_min.y)};
        vec2 hi{lerp(p.x0, p.x1, r->anchor_max.x), lerp(p.y0, p.y1, r->anchor_max.y)};
        // size_delta is added to the span between the anchors: anchors 0 and 1 in a parent 400
        // wide with a delta of -20 give 380. With equal anchors the span is 0 and the delta is the
        // size.
        size = hi - lo + r->size_delta;
        pivot = r->pivot;
        pivot_at = vec2{lerp(lo.x, hi.x, pivot.x), lerp(lo.y, hi.y, pivot.y)} + r->anchored_position;
        t.local_position.x = pivot_at.x;
        t.local_position.y = pivot_at.y;
        written = pivot_at;
    } else {
        size = p.size();
        pivot_at = p.center() + local_position;
    }
    // Applied from right to left: scale and turn happen around the pivot, which is the local
    // origin, and only then is the pivot moved into place.
    affine2 local = affine2::translation(pivot_at) * affine2::rotation(t.local_rotation) *
                    affine2::scaling({t.local_scale.x, t.local_scale.y});
    ui_frame f;
    // The origin is the pivot, so a width of 100 with pivot 0.25 runs from -25 to 75.
    f.rect = {-size.x * pivot.x, -size.y * pivot.y, size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
    f.to_screen = parent.to_screen * local;
    f.to_canvas = parent.to_canvas * local;
    return f;
}

std::optional<ui_frame> frame_of(object& o) {
    canvas* root = root_canvas_of(o);
    if (!root) return std::nullopt;
    std::vector<object*> chain;
    // The root canvas sits on this object or on an ancestor, so the climb meets it before the
    // parents run out.
    for (object* p = &o; p != &root->game_object(); p = p->parent()) chain.push_back(p);
    ui_frame f = canvas_frame(*root);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = child_frame(f, **it);
    return f;
}

namespace {
void walk(object& o, const ui_frame& f, const std::function<void(object&, const ui_frame&)>& visit) {
    visit(o, f);
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        object& c = *o.children()[i];
        // Skipping a child skips its whole subtree, and its layout is not updated either.
        if (!c.active_in_hierarchy() || c.is_destroying()) continue;
        walk(c, child_frame(f, c), visit);
    }
}
}  // namespace

void walk_canvas(canvas& c, const std::function<void(object&, const ui_frame&)>& visit) {
    object& root = c.game_object();
    if (!root.active_in_hierarchy()) return;
    // Starts from the canvas's own frame and ignores everything above it, so c should be a root
    // canvas.
    walk(root, canvas_frame(c), visit);
}

}  // namespace engine
