// CarMovement: the judge of the car level. `StartCar` (the GO control) blocks input and sets the car
// driving at `carSpeed` in its heading. At each junction (tagged "Points") it takes the turn chosen there:
// left, right or down, in that order of preference; a junction without one keeps the heading. "Finish"
// wins, "Wrong" fails, and either stops the car.
#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/movers/DirectionSelector.h"

enum class Direction : int { up = 0, down = 1, left = 2, right = 3 };

template <>
struct engine::enum_names<Direction> {
    static constexpr std::array names{"up", "down", "left", "right"};
};

class CarMovement : public BaseStage {
public:
    engine::handle<engine::object> car;
    float carSpeed = 2;
    bool allowMovement = false;
    Direction carDirection = Direction::up;
    engine::handle<engine::audio_source> carsound;
    engine::handle<DirectionSelector> _directionSelector;

    void StartCar();
    // Takes the turn chosen at a junction.
    void TakeJunction(const DirectionSelector& junction);
    // Where one frame of driving moves the car, per second of frame time at speed 1, in the world.
    static engine::vec2 drive_step(Direction d, float rotation_degrees);

    void update() override;
    void on_collision_enter(const engine::contact& c) override;

private:
    void stop();
};
