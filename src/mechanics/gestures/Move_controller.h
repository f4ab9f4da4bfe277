// Move_controller: an on-screen direction pad pushing a 2D body. Each button press or release sets its
// held flag (`LeftMove(true)` ... `DownMove(false)`); every physics step a held direction pushes the player
// with a force of `speed`, and every frame the player is put back inside the camera's view. With
// `isRotating`, releasing a button turns the player's sprite to face that way.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/rigid_body.h"

class Move_controller : public engine::component {
public:
    engine::handle<engine::rigid_body> player;
    float speed = 5;
    bool IsLeftMove = false;
    bool IsRightMove = false;
    bool IsUpMove = false;
    bool IsDownMove = false;
    bool isRotating = false;
    engine::handle<engine::audio_source> audioSource;

    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    void LeftMove(bool held);
    void RightMove(bool held);
    void UpMove(bool held);
    void DownMove(bool held);
    void ClampPosition();

    void update() override;
    void fixed_update() override;

private:
    void push(engine::vec2 direction);
    void face(bool mirrored, float degrees);
};
