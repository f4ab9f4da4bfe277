/*
 * Builds the help canvas out of ordinary UI objects and flips its visibility when the input system
 * reports the help toggle. The toggle goes through set_shown, which builds the tree on the first
 * request to show it and afterwards only switches the root object on and off. Visibility is read
 * back from that object and not kept in a flag, so the two cannot disagree.
 */
#include "engine/ui/controls_overlay.h"

#include "engine/core/runtime.h"
#include "engine/input/desktop_controls.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {
rect_transform* place(object& o, vec2 anchor_min, vec2 anchor_max, vec2 pivot, vec2 position, vec2 size) {
    auto* r = o.add_component<rect_transform>();
    r->anchor_min = anchor_min;
    r->anchor_max = anchor_max;
    r->pivot = pivot;
    r->anchored_position = position;
    r->size_delta = size;
    return r;
}

ui_text* label(runtime& rt, object& parent, const char* name, std::string text, int size, text_anchor align) {
    object* o = rt.create_object(name, &parent);
    auto* t = o->add_component<ui_text>();
    t->text = std::move(text);
    t->font_size = size;
    t->alignment = align;
    t->color = color::white();
    return t;
}
}  // namespace

bool controls_overlay::shown() const {
    object* r = root_.get();
    return r && r->active_self();
}

object* controls_overlay::build(runtime& rt) {
    object* root = rt.create_object("Controls_Overlay");
    rt.dont_destroy_on_load(root);
    root->add_component<canvas>()->sorting_order = sorting_order;

    object* panel = rt.create_object("Panel", root);
    // Anchors span the whole canvas, so the negative size delta becomes a margin: 40 units left
    // and right, 80 above and below.
    place(*panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -160});
    auto* back = panel->add_component<ui_image>();
    back->sprite = picture::rounded(0.04f);
    back->color = {0.05f, 0.07f, 0.12f, 0.92f};

    auto* title = label(rt, *panel, "Title", "Controls", 72, text_anchor::upper_center);
    title->bold = true;
    // Hangs from the panel's top edge: starts 60 units down and is 100 high, so it ends at 160.
    place(title->game_object(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {-80, 100});

    std::string lines;
    for (const control_line& c : desktop_controls()) {
        if (!lines.empty()) lines += "\n";
        lines += "<color=#FFD54A><b>" + std::string(c.keys) + "</b></color>   " + std::string(c.action);
    }
    auto* list = label(rt, *panel, "List", lines, 38, text_anchor::upper_left);
    list->line_spacing = 1.3f;
    // The top sits 200 units down, 40 below the title. The height is the panel's less 320, which
    // leaves 120 units free at the bottom.
    place(list->game_object(), {0, 0}, {1, 1}, {0.5f, 0}, {0, 200}, {-120, -320});

    auto* footer = label(rt, *panel, "Footer", "F1 closes this help", 36, text_anchor::lower_center);
    footer->color = {0.7f, 0.75f, 0.85f, 1};
    // The bottom edge is 50 units above the panel's and the height is 60, so it fits inside those
    // 120 units.
    place(footer->game_object(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-80, 60});
    return root;
}

void controls_overlay::set_shown(runtime& rt, bool show) {
    object* r = root_.get();
    if (!r) {
        // Hiding an overlay that was never built must not create one.
        if (!show) return;
        r = build(rt);
        root_ = r;
    }
    r->set_active(show);
}

void controls_overlay::before_update(runtime& rt) {
    auto* in = input_system::of(rt);
    if (in && in->help_toggled()) set_shown(rt, !shown());
}

}  // namespace engine
