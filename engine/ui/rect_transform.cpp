/*
 * Answers geometry questions by asking the layout for the element's frame on each call, so results
 * follow the current anchors and parents. The frame is optional, and each query has a fallback for
 * when there is none.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/ui_layout.h"

namespace engine {

void rect_transform::stretch() {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    anchored_position = {0, 0};
    size_delta = {0, 0};
}

void rect_transform::awake() {
    frame_of(game_object());
}

vec2 rect_transform::size() {
    auto f = frame_of(game_object());
    // Without a frame there is no anchor box to add, so size_delta stands in for the size.
    return f ? f->rect.size() : size_delta;
}

ui_rect rect_transform::canvas_rect() {
    auto f = frame_of(game_object());
    return f ? bounds(f->to_canvas, f->rect) : ui_rect{};
}

ui_rect rect_transform::screen_rect() {
    auto f = frame_of(game_object());
    return f ? bounds(f->to_screen, f->rect) : ui_rect{};
}

vec2 rect_transform::screen_center() {
    auto f = frame_of(game_object());
    return f ? f->screen_center() : vec2{};
}

bool rect_transform::contains_screen_point(vec2 p) {
    auto f = frame_of(game_object());
    return f && f->contains_screen_point(p);
}

}  // namespace engine
