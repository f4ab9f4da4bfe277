/*
 * Moves a rigid body from held direction flags and keeps it within the screen. The button methods
 * only record the flags and, on release, may turn the sprite; the pushing happens in
 * fixed_update(), while update() clamps the position and handles the sound. A missing body makes
 * the push, the turn and the clamp do nothing.
 */
#include "src/mechanics/gestures/Move_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void Move_controller::push(engine::vec2 direction) {
    if (engine::rigid_body* body = player.get()) body->add_force(direction * speed);
}

void Move_controller::MoveLeft() {
    push({-1, 0});
}
void Move_controller::MoveRight() {
    push({1, 0});
}
void Move_controller::MoveUp() {
    push({0, 1});
}
void Move_controller::MoveDown() {
    push({0, -1});
}

// Sets both the mirroring and the angle each time, so nothing of the previous facing is left. Left
// is a mirrored sprite at 0 degrees, which, unlike a turn of 180, does not put it upside down.
void Move_controller::face(bool mirrored, float degrees) {
    engine::rigid_body* body = player.get();
    if (!body) return;
    if (auto* sprite = body->game_object().get_component<engine::sprite_renderer>())
        sprite->flip_x = mirrored;
    body->transform().local_rotation = degrees;
}

void Move_controller::LeftMove(bool held) {
    IsLeftMove = held;
    if (isRotating && !held) face(true, 0);
}
void Move_controller::RightMove(bool held) {
    IsRightMove = held;
    if (isRotating && !held) face(false, 0);
}
void Move_controller::UpMove(bool held) {
    IsUpMove = held;
    if (isRotating && !held) face(false, 90);
}
void Move_controller::DownMove(bool held) {
    IsDownMove = held;
    if (isRotating && !held) face(false, 270);
}

void Move_controller::ClampPosition() {
    engine::rigid_body* body = player.get();
    engine::camera* cam = engine::camera::main(rt());
    if (!body || !cam) return;
    const engine::screen_info& screen = rt().screen();
    const float h = cam->orthographic_size;
    // Half the view's width, from its half height and the screen's aspect: a size of 5 on 1920 by
    // 1080 gives about 8.89. The lower limit of 1 avoids dividing by a zero height.
    const float w = h * static_cast<float>(screen.width) / static_cast<float>(std::max(1, screen.height));
    engine::vec3 p = body->transform().position();
    const engine::vec3 clamped{std::clamp(p.x, -w, w), std::clamp(p.y, -h, h), p.z};
    // Writes the position only when the clamp changed it, so a body inside the limits is left to
    // the physics.
    if (!(clamped == p)) body->transform().set_position(clamped);
}

void Move_controller::update() {
    ClampPosition();
    engine::audio_source* source = audioSource.get();
    if (source && (IsLeftMove || IsRightMove || IsUpMove || IsDownMove)) source->play();
}

// Held buttons push once per physics step, so the push does not grow with the frame rate.
void Move_controller::fixed_update() {
    // The flags are tested independently, so opposite buttons cancel out, and right with up at
    // speed 5 gives a diagonal push of about 7.07.
    if (IsLeftMove) MoveLeft();
    if (IsRightMove) MoveRight();
    if (IsUpMove) MoveUp();
    if (IsDownMove) MoveDown();
}
