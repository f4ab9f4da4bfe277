// DragInput: the primary pointer drags a level object, or uses it as a tool. Pressed on its box collider,
// the object scales up a little and, on each physics step the pointer moves, either follows the pointer
// (rising to `offSet` pixels above it as the finger moves, never faster than the finger) or, locked to a
// direction, steps 0.1 world units per physics step while the pointer keeps moving that way. It stays in
// the play area and touches whatever solid collider lies on its way (drag_support); released after a
// drag, it is dropped where it is, for the targets under it to judge. A tool sound plays while it is worked;
// `SmothDrag` keeps the dragging state alive for a second after the last accepted movement. On release it
// scales back and, with `returnstartPos`, goes home. `dragOverride` false makes it a press target that never
// drags. Disabling the component locks the object (level scripts and collision checks do this).
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/shape_colliders.h"
#include "src/mechanics/drag/drag_directions.h"

class InputThroCol;

class DragInput : public engine::component {
public:
    int itemId = 0;
    engine::vec2 startPos{};
    float startScale = 1;
    float endScale = 1;
    engine::vec3 offset{};
    bool Scalefreez = false;
    bool returnstartPos = false;
    bool isDragging = false;
    bool isCollide = false;
    DragDriection dragDriection = DragDriection::Both;
    bool moveObjectWithDrag = true;
    // The pointer at the last moved step, in screen pixels counted from the bottom-left corner (so a
    // positive y delta is a movement up).
    engine::vec3 lastMouseCoordinate{};
    engine::vec3 mouseDelta{};
    engine::handle<engine::box_collider> _collider;
    engine::handle<InputThroCol> InputCol;
    engine::audio_clip_ptr toolMove;
    engine::handle<engine::audio_source> toolSource;
    bool dragOverride = true;
    bool mouse = false;
    engine::vec3 curScreenPoint{};
    float AutodragT = 0;
    bool SmothDrag = false;
    int offSet = -150;
    engine::vec3 Pos{};

private:
    float lift_ = 0;       // world units above the finger, growing toward full_lift_
    float full_lift_ = 0;  // offSet in world units
    engine::vec3 last_finger_{};
    bool dragged_ = false;   // moved since the press
    bool settling_ = false;  // let go short of the finger (stopped at a touch): goes on to curScreenPoint

public:
    // Held by the pointer, or going on to where the pointer let it go.
    bool moving() const { return mouse || settling_; }

public:
    static constexpr float step_length = 0.1f;      // world units per accepted physics step
    static constexpr float smoothing_seconds = 1;   // SmothDrag keeps dragging this long
    static constexpr float press_scale_up = 0.05f;  // added to the scale while pressed
    static constexpr float scale_seconds = 0.25f;
    static constexpr float return_seconds = 0.25f;
    static constexpr float retire_seconds = 1;  // MoveToolToStartPos

    // Goes home in 0.25 s with the collider off on the way.
    void ReturnItemToStartPos();
    // Retires the tool: home in 1 s, no more input, collider off.
    void MoveToolToStartPos();
    void PlayToolSFX();
    void StopToolSFX();
    void ReplayToolSFX();
    void ToolMoveSfx(const engine::audio_clip_ptr& clip);

    void on_enable() override;
    void on_disable() override;
    void fixed_update() override;
    void on_pointer_down() override;
    void on_pointer_up() override;

private:
    void follow();
    void settle();
    void mirror();
    void accept(float now);
    void apply_direction(float now);
    engine::vec3 pointer_coordinate() const;
    void scale_to(float s);
    void tween_home(float seconds);
};
