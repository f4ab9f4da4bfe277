/*
 * Gives an input script two lookups that turn a target into screen pixels. Both end in on_screen,
 * which turns a point outside the screen into an error, so a returned point lies within it.
 * Objects and the camera are looked up at each call, so the hooks follow scene changes. Failure is
 * an empty optional, with the reason written only if the caller passed an error string.
 */
#include "engine/ui/script_targets.h"

#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_layout.h"

namespace engine {

namespace {

std::string point_text(vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
    return buf;
}

std::optional<vec2> on_screen(runtime& rt, vec2 p, const std::string& what, std::string* error) {
    const screen_info& s = rt.screen();
    // The far edges count as on screen: x equal to the width is accepted.
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(s.width) || p.y > static_cast<float>(s.height)) {
        if (error) *error = what + " is off screen at " + point_text(p);
        return std::nullopt;
    }
    return p;
}

}  // namespace

void use_scene_targets(script_hooks& hooks, runtime& rt) {
    // The hooks keep this pointer, so the runtime must outlive them.
    runtime* r = &rt;
    hooks.object_point = [r](std::string_view path, std::string* error) -> std::optional<vec2> {
        std::string name = "\"" + std::string(path) + "\"";
        object* o = r->find(path);
        if (!o) {
            if (error) *error = "no object at " + name;
            return std::nullopt;
        }
        if (!o->active_in_hierarchy()) {
            if (error) *error = name + " is not active";
            return std::nullopt;
        }
        // Having a layout frame is what marks an object as UI; one without a frame is placed by
        // its world position through the main camera.
        if (auto f = frame_of(*o)) return on_screen(*r, f->screen_center(), name, error);
        camera* cam = camera::main(*r);
        if (!cam) {
            if (error) *error = name + " is a world object and there is no camera";
            return std::nullopt;
        }
        return on_screen(*r, cam->world_to_screen(o->transform().position().xy()), name, error);
    };
    hooks.world_point = [r](vec2 world, std::string* error) -> std::optional<vec2> {
        camera* cam = camera::main(*r);
        if (!cam) {
            if (error) *error = "no camera to place world points";
            return std::nullopt;
        }
        return on_screen(*r, cam->world_to_screen(world), "world point " + point_text(world), error);
    };
}

}  // namespace engine
