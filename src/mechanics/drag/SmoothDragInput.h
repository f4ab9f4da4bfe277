// SmoothDragInput: one finger at a time glides a level object through its rigid body. The finger that
// goes down on the object owns it until it lifts; its movement sets a target (in a locked direction only
// when that axis dominates, and always inside the play area) and on every frame the body glides toward
// it, at `moveSpeed` units per second or faster the farther behind it is, so it keeps up with any finger.
// Let go, it glides on to where the finger lifted and is dropped there for the targets under it to
// judge. A drag sound plays while the target changes. Released with `returnStartPos`, the object is
// dropped where it is and glides back to where it started. `allowMovement` false keeps it in place while
// everything else goes on.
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
    // How fast the glide closes the gap to the target, as a share of the gap per second.
    static constexpr float catch_up_per_second = 14;

    // Held by a finger, or gliding on to where one let go.
    bool moving() const { return isDragging || gliding_; }

    void start() override;
    void update() override;

private:
    void touch_began(const engine::touch& t);
    void touch_moved(const engine::touch& t);
    void touch_ended();
    void play_drag_sound();
    void glide();

    bool gliding_ = false;
};
