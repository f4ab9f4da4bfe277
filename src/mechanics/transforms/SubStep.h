// SubStep: one step of a chain of small tasks in a level. When the step starts it switches one set of
// objects off and another on; when it completes it switches two more sets, which usually reveals the next
// step. A `LastStep` blocks all UI input as it starts. Steps are configured entirely in the template;
// TransformChange is the concrete step.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/particle_system.h"

class DragInput;
class InputThroCol;

enum class InputType { Auto, Click, Drag, MClick };

template <>
struct engine::enum_names<InputType> {
    static constexpr std::array names{"Auto", "Click", "Drag", "MClick"};
};

class SubStep : public engine::component {
public:
    float TimeToComplete = 0;
    bool CanActivateObjectOnStart = false;
    std::vector<engine::handle<engine::object>> ObjectToActivate_OnStart;
    bool CanDisableObjectOnStart = false;
    std::vector<engine::handle<engine::object>> ObjectToDisable;
    bool CanActivateObjectOnComplete = false;
    std::vector<engine::handle<engine::object>> ObjectToActivate;
    bool CanDisableObjectOnComplete = false;
    std::vector<engine::handle<engine::object>> ObjectToDisable_onComplete;
    bool LastStep = false;
    InputType inputType = InputType::Auto;
    engine::handle<DragInput> dragInput;
    engine::handle<InputThroCol> dragColInput;
    float multipleClickTime = 0;
    engine::handle<engine::particle_system> vfxOnHit;
    bool isClicked = false;
    bool substepCompleted = false;

    static constexpr double vfx_seconds = 1;

    virtual void ThingsDoneStart();
    virtual void SubStepCompleted();
    void DisableEventSystem();
    void ShowParticleEff(engine::transform* target);
    void HideVfx();

private:
    engine::routine hide_vfx_later();
};
