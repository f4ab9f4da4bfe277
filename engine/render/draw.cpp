/*
 * Builds a quad as two triangles sharing the diagonal from corner 0 to corner 2; a flip swaps
 * texture coordinates and leaves the positions alone, so the outline and winding do not change.
 */
#include "engine/render/draw.h"

#include <utility>

namespace engine {

draw_item make_quad(picture source, const vec2 (&corners)[4], color tint, draw_space space, bool flip_x,
                    bool flip_y) {
    float u0 = flip_x ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float v0 = flip_y ? 1.0f : 0.0f, v1 = 1.0f - v0;
    draw_item item;
    item.source = std::move(source);
    item.space = space;
    item.vertices = {{corners[0], tint, {u0, v0}},
                     {corners[1], tint, {u1, v0}},
                     {corners[2], tint, {u1, v1}},
                     {corners[3], tint, {u0, v1}}};
    item.indices = {0, 1, 2, 0, 2, 3};
    return item;
}

}  // namespace engine
