/*
 * Drives a car by heading and rotation until a collision ends the run. `update` moves it each
 * frame while `allowMovement` is set, and `on_collision_enter` sorts contacts by tag into turns
 * and verdicts. A turn changes heading and rotation together, because `drive_step` needs both to
 * find the world direction.
 */
#include "src/levels/movers/CarMovement.h"

#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/drop_counter/drop_support.h"

namespace {

engine::vec2 rotated(engine::vec2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// The rotation is applied twice, once to build the axis and once to the result, so the angle
// travelled is the heading's base angle plus twice the rotation. Down at 270 takes the up axis (1,
// 0) and turns it into (0, -1), down the screen. Left at 180 negates (-1, 0) to (1, 0), then turns
// it to (-1, 0).
engine::vec2 CarMovement::drive_step(Direction d, float rotation_degrees) {
    // The car's own axes in the world, then that vector taken in the car's own frame.
    const engine::vec2 right_axis = rotated({1, 0}, rotation_degrees);
    const engine::vec2 up_axis = rotated({0, 1}, rotation_degrees);
    engine::vec2 v{};
    switch (d) {
        case Direction::up:
            v = {-up_axis.x, -up_axis.y};
            break;
        case Direction::down:
            v = up_axis;
            break;
        case Direction::left:
            v = {-right_axis.x, -right_axis.y};
            break;
        case Direction::right:
            v = right_axis;
            break;
    }
    return rotated(v, rotation_degrees);
}

void CarMovement::StartCar() {
    allowMovement = true;
    DisableEventSystem();
}

void CarMovement::update() {
    engine::object* o = car.get();
    if (!allowMovement || !o) return;
    engine::transform& t = o->transform();
    // Speed 2 over a 0.02 second frame moves the car 0.04 units.
    const engine::vec2 step =
        drive_step(carDirection, t.rotation()) * (carSpeed * static_cast<float>(rt().time().delta));
    const engine::vec3 p = t.position();
    t.set_position({p.x + step.x, p.y + step.y, p.z});
}

// Each heading is paired with the rotation that makes `drive_step` point that way under an
// unrotated parent: 180 for left, 0 for right, 270 for down. Changing one without the other sends
// the car elsewhere.
void CarMovement::TakeJunction(const DirectionSelector& junction) {
    engine::object* o = car.get();
    if (!o) return;
    if (junction.leftDir) {
        carDirection = Direction::left;
        o->transform().local_rotation = 180;
    } else if (junction.rightDir) {
        carDirection = Direction::right;
        o->transform().local_rotation = 0;
    } else if (junction.downDir) {
        carDirection = Direction::down;
        o->transform().local_rotation = 270;
    }
}

void CarMovement::stop() {
    allowMovement = false;
    if (engine::audio_source* s = carsound.get()) s->stop();
}

void CarMovement::on_collision_enter(const engine::contact& c) {
    engine::object* other = c.other.get();
    if (!other) return;
    if (other->compare_tag("Points")) {
        _directionSelector = other->get_component<DirectionSelector>();
        // A "Points" object without a DirectionSelector leaves heading and rotation alone.
        if (const DirectionSelector* junction = _directionSelector.get()) TakeJunction(*junction);
    } else if (other->compare_tag("Wrong")) {
        stop();
        AnswerWrong();
    } else if (other->compare_tag("Finish")) {
        stop();
        AnswerRight();
    }
}
