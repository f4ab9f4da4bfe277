// DragAndRotateObject: one finger drags the object; a second finger touching down while the first holds it
// switches on stepping, and while both fingers move the object turns by `rotationStep` degrees each time
// the holding finger has moved more than ten times. While stepping, a `Both` drag no longer follows the
// finger; lifting any other finger switches stepping off. `rotationAngle` wraps to 0 only when it lands
// exactly on 360. With `returnStartPos`, an object not held tweens back to `startPos`.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween.h"
#include "src/mechanics/drag/drag_directions.h"

class DragAndRotateObject : public engine::component {
public:
    int itemId = 0;
    engine::vec2 startPos{};
    bool returnStartPos = false;
    DragDirection dragDirection = DragDirection::Both;
    engine::vec3 offset{};
    int rotationStep = 30;
    float dragSpeed = 5;
    bool allowMovement = true;
    bool isaudio = false;
    engine::handle<engine::audio_source> audioSource;
    engine::audio_clip_ptr TapClip;
    engine::handle<engine::audio_source> DaudioSource;
    bool isDragging = false;
    bool isFirstTouchOnObject = false;
    int associatedTouchId = -1;
    bool rotationEnabled = false;
    float rotationAngle = 0;
    int delay = 0;
    engine::vec3 touchPosition{};
    engine::vec3 screenWorldToPointPos{};

    static constexpr float finger_depth = 10;
    static constexpr float return_seconds = 0.25f;

    void update() override;

private:
    void release();
    void touch_ended(const engine::touch& t);
    void touch_moved(const engine::touch& t);
    void touch_began(const engine::touch& t, int fingers_down);
    void follow(const engine::vec3& to);
    void stop_homing();

    std::vector<engine::handle<engine::tween>> homing_;  // glides home still running
};
