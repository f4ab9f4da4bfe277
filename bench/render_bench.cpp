// One rendered frame of a busy scene: 200 sprites (emoji and shapes), 50 falling physics bodies and 20
// running tweens, drawn off-screen by a camera into a 1080 x 1920 render texture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

namespace {

using namespace engine;

// The constructor builds the whole scene, and the benchmark then only steps its runtime. rs and
// cam are plain pointers to things that belong to the runtime, so they are valid only as long as
// rt is.
struct busy_scene {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "mindbend-render-bench";
    std::unique_ptr<runtime> rt;
    render_system* rs = nullptr;
    camera* cam = nullptr;

    busy_scene() {
        runtime_config cfg;
        cfg.asset_root = MINDBEND_ASSET_DIR;
        cfg.data_folder = data;
        // With a fixed seed the positions and colours drawn below repeat from run to run, which
        // keeps results comparable.
        cfg.seed = 1;
        cfg.quiet_log = true;
        rt = std::make_unique<runtime>(cfg);
        register_render_types(rt->types());
        std::string error;
        auto sys = render_system::create(*rt, {}, &error);
        // A constructor has no result to return, so a failed render system is reported as an
        // exception carrying its message.
        if (!sys) throw std::runtime_error(error);
        rs = rt->add_system(std::move(sys));
        rt->add_system(std::make_unique<physics_world>());
        tween_manager& tweens = tween_manager::install(*rt);

        object* c = rt->create_object("Main Camera");
        c->tag = "MainCamera";
        c->transform().local_position = {0, 0, -10};
        cam = c->add_component<camera>();
        cam->background = {0.95f, 0.92f, 0.82f, 1};
        cam->set_target(std::make_shared<render_texture>(1080, 1920));

        const char* glyphs[] = {"🍎", "🐱", "⭐", "🎈", "🚗"};
        engine::random& rng = rt->rng();
        for (int i = 0; i < 200; ++i) {
            object* o = rt->create_object("Sprite " + std::to_string(i));
            o->transform().local_position =
                vec3(rng.range(-5.0f, 5.0f), rng.range(-9.0f, 9.0f), rng.range(0.0f, 1.0f));
            auto* s = o->add_component<sprite_renderer>();
            // Even sprites are emoji, odd ones shapes. Over even i, i % 5 runs 0, 2, 4, 1, 3, so
            // all five glyphs appear; i of 1, 3, 5 gives rounded, circle, solid.
            if (i % 2 == 0)
                s->set_emoji(glyphs[i % 5]);
            else
                s->set_shape(i % 3 == 0   ? sprite_shape::circle
                             : i % 3 == 1 ? sprite_shape::rounded
                                          : sprite_shape::solid);
            s->size = i % 2 == 0 ? vec2{} : vec2{0.8f, 0.8f};
            s->color = color{rng.value(), rng.value(), rng.value(), 1};
            s->order = i % 7;
            // Sprites 0 to 49 get physics bodies and 50 to 69 get endless tweens, so no sprite has
            // both; the other 130 are only drawn.
            if (i < 50) {
                o->add_component<box_collider>()->size = {0.8f, 0.8f};
                o->add_component<rigid_body>();
            }
            if (i >= 50 && i < 70) tweens.rotate(o->transform(), 360, 2).loops(-1);
        }
        object* floor = rt->create_object("Floor");
        floor->transform().local_position = {0, -9.5f, 0};
        // The floor has a collider but no rigid_body. Its width of 12 exceeds the 10 units over
        // which the sprites are scattered.
        floor->add_component<box_collider>()->size = {12, 1};
        // One step before timing keeps the very first frame out of the measurement.
        rt->step(1.0 / 60);
    }
};

void render_one_frame(benchmark::State& state) {
    busy_scene scene;
    for (auto _ : state) scene.rt->step(1.0 / 60);
    // Read after the loop, so the counters describe the last frame and not a sum.
    state.counters["triangles"] = scene.rs->stats().triangles;
    state.counters["items"] = scene.rs->stats().world_items;
}
BENCHMARK(render_one_frame)->Unit(benchmark::kMillisecond);

}  // namespace
