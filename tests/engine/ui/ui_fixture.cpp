/*
 * Builds a small engine runtime and drives it the way a player would, one touch and one frame at a
 * time. The constructor starts the systems, the builder helpers create objects through the
 * runtime, and each touch helper feeds one event and then steps a frame, so a test can check the
 * result as soon as the call returns.
 */
#include "tests/engine/ui/ui_fixture.h"

#include <stdlib.h>

#include <stdexcept>

#include "engine/core/registry.h"
#include "engine/render/render_types.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_types.h"

namespace ui_test {

namespace fs = std::filesystem;
using namespace engine;

// Plain shapes report 1 x 1; the 200 x 100 size holds for the remaining kinds only.
vec2 fake_target::picture_size(const picture& p) {
    if (p.type == picture::kind::solid || p.type == picture::kind::circle ||
        p.type == picture::kind::rounded_rect)
        return {1, 1};
    return {200, 100};
}

vec2 fake_target::measure_text(std::string_view text, const text_style& style) {
    float chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "äö" is four bytes but
    // two characters, 20 px wide at size 20.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return {chars * static_cast<float>(style.size) * 0.5f, static_cast<float>(style.size)};
}

ui_fixture::ui_fixture() {
    runtime_config cfg;
    // Both folders are declared before rt, so they exist here and are removed only after the
    // runtime is destroyed.
    cfg.asset_root = assets.path();
    cfg.data_folder = data.path();
    cfg.seed = 5;
    cfg.quiet_log = true;
    rt = std::make_unique<runtime>(cfg);
    register_render_types(rt->types());
    register_ui_types(rt->types());
    rt->types()
        .add<counter>("counter")
        .op("Hit", &counter::Hit)
        .op("Say", &counter::Say)
        .op("Hold", &counter::Hold);
    input = rt->add_system(std::make_unique<input_system>());
    router = rt->add_system(std::make_unique<ui_event_router>());
}

ui_fixture::~ui_fixture() = default;

void ui_fixture::set_screen(int w, int h) {
    rt->screen().width = w;
    rt->screen().height = h;
}

canvas* ui_fixture::make_canvas(const std::string& name, int sorting_order, object* parent) {
    object* o = rt->create_object(name, parent);
    auto* c = o->add_component<canvas>();
    c->sorting_order = sorting_order;
    return c;
}

rect_transform* ui_fixture::make_rect(object* parent, const std::string& name, vec2 anchor_min,
                                      vec2 anchor_max, vec2 pivot, vec2 position, vec2 size) {
    object* o = rt->create_object(name, parent);
    auto* r = o->add_component<rect_transform>();
    r->anchor_min = anchor_min;
    r->anchor_max = anchor_max;
    r->pivot = pivot;
    r->anchored_position = position;
    r->size_delta = size;
    return r;
}

ui_image* ui_fixture::make_image(object* parent, const std::string& name, vec2 position, vec2 size) {
    // With both anchors on one point, size_delta is the whole size and position is an offset from
    // the parent's centre.
    auto* r = make_rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return r->game_object().add_component<ui_image>();
}

object* ui_fixture::make_event_system() {
    object* o = rt->create_object("EventSystem");
    o->add_component<event_system>();
    return o;
}

void ui_fixture::down(vec2 p, int finger) {
    input->feed_touch_down(finger, p);
    frame();
}
void ui_fixture::move(vec2 p, int finger) {
    input->feed_touch_move(finger, p);
    frame();
}
void ui_fixture::up(vec2 p, int finger) {
    input->feed_touch_up(finger, p);
    frame();
}
void ui_fixture::tap(vec2 p, int finger) {
    down(p, finger);
    up(p, finger);
}

std::vector<draw_item> ui_fixture::draw(canvas& c) {
    // The move at the end of the previous call leaves the vector's content unspecified, so it is
    // emptied before drawing.
    target.items.clear();
    c.draw(target);
    return std::move(target.items);
}

}  // namespace ui_test
