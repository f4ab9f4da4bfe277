// TransformChange: a step that moves, turns and scales `OperationObject` toward a list of target poses,
// visited in order: on its own (`Auto`, completing after `TimeToComplete` seconds; `Click` turns into
// `Auto` on its first frame), while a drag tool drags (`Drag`), or for `multipleClickTime` seconds after
// each tap at least a second apart (`MClick`). Each frame brings every enabled channel a fraction
// `Speed` × frame time closer; once all have arrived it moves on to the next target as `_anim` says. A
// `Drag` or `MClick` task completes when an enabled channel arrives at the last target.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/mechanics/transforms/MyTransform.h"
#include "src/mechanics/transforms/SubStep.h"

enum class AnimType { Once, Yoyo, Repeat };

template <>
struct engine::enum_names<AnimType> {
    static constexpr std::array names{"Once", "Yoyo", "Repeat"};
};

class TransformChange : public SubStep {
public:
    engine::handle<engine::object> OperationObject;
    AnimType _anim = AnimType::Once;
    float Speed = 1;
    std::vector<MyTransform> Transforms;
    bool isPositionChange = false;
    bool isRotationChange = false;
    bool isScaleChange = false;
    int index = 0;
    bool isAnimForward = false;
    float timer = 0;
    bool isCompleted = false;
    engine::handle<engine::object> activeObjetOnClick;
    bool isMClickPressed = false;
    // No tap accepted yet: the first one always counts.
    double m_LastPressTime = -std::numeric_limits<double>::infinity();
    double m_PressDelay = 1;
    bool pos = false, rot = false, scal = false;
    float posDiff = 0, rotDiff = 0, scaleDiff = 0;
    int indexNo = 0;

    static constexpr float arrive_distance = 0.01f;
    static constexpr float arrive_degrees = 1;

    void PerformCoreOperation();
    void SubStepCompleted() override;
    // Authoring: stores this object's current local pose as target `indexNo`.
    void NoteEachTransForm();

    void start() override;
    void update() override;

private:
    bool finished() const;
    void arrive_check(bool& flag, float diff, float limit);
    void advance();
    void press();
    engine::routine click_window();
    engine::routine_id window_{};
};
