/*
 * Binds the names used in templates to the members of the rendering components. Each add call
 * opens one type, then chains its fields, which are data members, and its ops, which are actions
 * called by name. The three types that draw also name drawable as their base; camera and animator
 * stand alone.
 */
#include "engine/render/render_types.h"

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

// The strings are what templates refer to, separate from the C++ identifiers: renaming a member
// needs only its pointer changed here, while changing a string breaks the templates that use it.
void register_render_types(registry& types) {
    // Registered ahead of the sprite, line and particle types, which name it as their base.
    types.add<drawable>("drawable");

    types.add<camera>("camera")
        .field("orthographic_size", &camera::orthographic_size)
        .field("background", &camera::background)
        .field("depth", &camera::depth)
        .field("clear", &camera::clear)
        .field("culling_mask", &camera::culling_mask)
        .field("target_size", &camera::target_size);

    // The two ops go through set_picture, which clears the other picture sources first. Writing a
    // field does not: setting image while emoji is filled still shows the emoji, and shape shows
    // only when both strings are empty.
    types.add<sprite_renderer, drawable>("sprite_renderer")
        .field("emoji", &sprite_renderer::emoji)
        .field("image", &sprite_renderer::image)
        .field("shape", &sprite_renderer::shape)
        .field("corner_radius", &sprite_renderer::corner_radius)
        .field("size", &sprite_renderer::size)
        .field("color", &sprite_renderer::color)
        .field("flip_x", &sprite_renderer::flip_x)
        .field("flip_y", &sprite_renderer::flip_y)
        .field("sorting_layer", &sprite_renderer::sorting_layer)
        .field("order", &sprite_renderer::order)
        .op("set_emoji", &sprite_renderer::set_emoji)
        .op("set_image", &sprite_renderer::set_image);

    // clear_points is bound straight to the member function, with no wrapper to unpack an
    // argument.
    types.add<line_renderer, drawable>("line_renderer")
        .field("points", &line_renderer::points)
        .field("use_world_space", &line_renderer::use_world_space)
        .field("width", &line_renderer::width)
        .field("start_color", &line_renderer::start_color)
        .field("end_color", &line_renderer::end_color)
        .field("color", &line_renderer::color)
        .field("join", &line_renderer::join)
        .field("cap", &line_renderer::cap)
        .field("loop", &line_renderer::loop)
        .field("sorting_layer", &line_renderer::sorting_layer)
        .field("order", &line_renderer::order)
        .op("clear_points", &line_renderer::clear_points);

    // The fields hold the emitter's settings, while the four ops act on a running system and take
    // no argument kind here.
    types.add<particle_system, drawable>("particle_system")
        .field("emoji", &particle_system::emoji)
        .field("duration", &particle_system::duration)
        .field("looping", &particle_system::looping)
        .field("play_on_awake", &particle_system::play_on_awake)
        .field("emission_enabled", &particle_system::emission_enabled)
        .field("rate_over_time", &particle_system::rate_over_time)
        .field("bursts", &particle_system::bursts)
        .field("lifetime", &particle_system::lifetime)
        .field("start_speed", &particle_system::start_speed)
        .field("start_size", &particle_system::start_size)
        .field("start_rotation", &particle_system::start_rotation)
        .field("angular_speed", &particle_system::angular_speed)
        .field("gravity", &particle_system::gravity)
        .field("start_color", &particle_system::start_color)
        .field("random_colors", &particle_system::random_colors)
        .field("fade", &particle_system::fade)
        .field("angle", &particle_system::angle)
        .field("spread", &particle_system::spread)
        .field("radius", &particle_system::radius)
        .field("max_particles", &particle_system::max_particles)
        .field("sorting_layer", &particle_system::sorting_layer)
        .field("order", &particle_system::order)
        .op("play", &particle_system::play)
        .op("stop", &particle_system::stop)
        .op("clear", &particle_system::clear)
        .op("restart", &particle_system::restart);

    // These ops declare a text argument, so each lambda takes the op_arg and passes its string,
    // arg.s, to the animator. A new op with a text argument can follow the same pattern.
    types.add<animator>("animator")
        .field("states", &animator::states)
        .field("default_state", &animator::default_state)
        .field("speed", &animator::speed)
        .op("play", arg_kind::text, [](animator& a, const op_arg& arg) { a.play(arg.s); })
        .op("set_trigger", arg_kind::text, [](animator& a, const op_arg& arg) { a.set_trigger(arg.s); })
        .op("reset_trigger", arg_kind::text, [](animator& a, const op_arg& arg) { a.reset_trigger(arg.s); });
}

}  // namespace engine
