/*
 * Plays one shared particle effect at the world position of each pointer press, with a single live
 * instance.
 */
#include "src/core/sound/Click_Particle.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"

engine::handle<Click_Particle> Click_Particle::Instance;

void Click_Particle::awake() {
    if (Instance && Instance.get() != this) {
        // The flag makes update return at once, so a duplicate plays nothing even if it is still
        // updated after the destroy request.
        duplicate_ = true;
        rt().destroy(&game_object());
        return;
    }
    Instance = this;
}

void Click_Particle::update() {
    if (duplicate_) return;
    engine::input_system* input = engine::input_system::of(rt());
    if (!input || !input->pointer_pressed()) return;
    engine::camera* cam = engine::camera::main(rt());
    if (!cam) return;
    pos = cam->screen_to_world(input->pointer_position());
    PlayClickParticles(pos.x, pos.y);
}

void Click_Particle::PlayClickParticles(float x, float y) {
    engine::particle_system* particles = clickParticles.get();
    if (!particles) return;
    particles->transform().set_position({x, y, 0});
    // Stopping first lets a press during a running effect restart it at the new place.
    particles->stop();
    particles->play();
}
