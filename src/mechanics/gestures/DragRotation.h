// DragRotation: one finger turns an object toward the way it has been dragged. The finger that goes down
// on the object owns it until it lifts; while it moves, the object's x axis swings toward the direction
// from the object to (finger now − finger at the grab + object), at `rotationSpeed` per second, with the
// drag sound restarted on every move. With `returnStartPos`, an object not held glides to `startPos`.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigid_body.h"

class DragRotation : public engine::component {
public:
    int itemId = 0;
    engine::vec2 startPos{};
    bool returnStartPos = false;
    float moveSpeed = 5;
    bool allowMovement = true;
    float rotationSpeed = 5;
    engine::handle<engine::audio_source> audioSource;
    engine::audio_clip_ptr clip;
    bool isDragging = false;
    int associatedTouchId = -1;
    engine::vec3 offset{};
    engine::handle<engine::rigid_body> rb;

    static constexpr float finger_depth = 10;

    void start() override;
    void update() override;

private:
    void touch_began(const engine::touch& t);
    void touch_moved(const engine::touch& t);
    void touch_ended();
};
