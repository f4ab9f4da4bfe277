// SmoothDragInput: one finger at a time glides a level object through its rigid body. The finger that
// goes down on the object owns it until it lifts; on each frame its movement sets a target (in a locked
// direction only when that axis dominates) and the body moves toward it at `moveSpeed` units per second.
// A drag sound plays while the target changes. Released with `returnStartPos`, the object glides back to
// where it started. `allowMovement` false keeps it in place while everything else goes on.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input_system.h"
#include "engine/physics/rigid_body.h"
#include "src/mechanics/drag/drag_directions.h"

class SmoothDragInput : public engine::component {
public:
    int itemId = 0;
    engine::vec2 startPos{};
    bool returnStartPos = false;
    DragDirection dragDirection = DragDirection::Both;
    float moveSpeed = 5;
    bool allowMovement = true;
    engine::vec3 offset{};
    engine::handle<engine::audio_source> audioSource;
    engine::audio_clip_ptr clip;
    bool isDragging = false;
    int associatedTouchId = -1;
    engine::handle<engine::rigid_body> rb;
    engine::vec3 touchPosition{};
    engine::vec3 targetPosition{};
    engine::vec3 newPosition{};

    // The finger picks up at depth 10 while the grab offset is measured at depth 0.
    static constexpr float finger_depth = 10;

    void start() override;
    void update() override;

private:
    void touch_began(const engine::touch& t);
    void touch_moved(const engine::touch& t);
    void touch_ended();
    void play_drag_sound();
};
