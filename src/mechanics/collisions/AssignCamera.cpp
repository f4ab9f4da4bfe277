/*
 * Looks up canvas and camera once, in start(); without a canvas it does nothing.
 */
#include "src/mechanics/collisions/AssignCamera.h"

#include "engine/render/camera.h"

void AssignCamera::start() {
    _canvas = game_object().get_component<engine::canvas>();
    if (engine::canvas* c = _canvas.get()) c->world_camera = engine::camera::main(rt());
}
