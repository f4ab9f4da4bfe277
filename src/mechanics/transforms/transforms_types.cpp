/*
 * Binds TransformChange to the registry by name, so that template text can fill its settings and
 * call its operations. The strings are the names templates have to use, which makes renaming one a
 * change to the template format.
 */
#include "src/mechanics/transforms/transforms_types.h"

#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/InputThroCol.h"
#include "src/mechanics/transforms/TransformChange.h"

namespace mindbend {

void register_transforms_types(engine::registry& types) {
    // Settings inherited from SubStep are listed here beside the class's own. Running state such
    // as index, timer, isAnimForward and the arrival latches is left out, as is m_PressDelay, so
    // these keep their in-class defaults when a template is read: the first target is index 0,
    // Yoyo begins with isAnimForward false, and taps are spaced by one second. A new setting needs
    // a line here before a template can set it.
    types.add<TransformChange>("TransformChange")
        .field("TimeToComplete", &TransformChange::TimeToComplete)
        .field("CanActivateObjectOnStart", &TransformChange::CanActivateObjectOnStart)
        .field("ObjectToActivate_OnStart", &TransformChange::ObjectToActivate_OnStart)
        .field("CanDisableObjectOnStart", &TransformChange::CanDisableObjectOnStart)
        .field("ObjectToDisable", &TransformChange::ObjectToDisable)
        .field("CanActivateObjectOnComplete", &TransformChange::CanActivateObjectOnComplete)
        .field("ObjectToActivate", &TransformChange::ObjectToActivate)
        .field("CanDisableObjectOnComplete", &TransformChange::CanDisableObjectOnComplete)
        .field("ObjectToDisable_onComplete", &TransformChange::ObjectToDisable_onComplete)
        .field("LastStep", &TransformChange::LastStep)
        .field("inputType", &TransformChange::inputType)
        .field("dragInput", &TransformChange::dragInput)
        .field("dragColInput", &TransformChange::dragColInput)
        .field("multipleClickTime", &TransformChange::multipleClickTime)
        .field("vfxOnHit", &TransformChange::vfxOnHit)
        .field("OperationObject", &TransformChange::OperationObject)
        .field("_anim", &TransformChange::_anim)
        .field("Speed", &TransformChange::Speed)
        .field("Transforms", &TransformChange::Transforms)
        .field("isPositionChange", &TransformChange::isPositionChange)
        .field("isRotationChange", &TransformChange::isRotationChange)
        .field("isScaleChange", &TransformChange::isScaleChange)
        .field("activeObjetOnClick", &TransformChange::activeObjetOnClick)
        .field("indexNo", &TransformChange::indexNo)
        .op("ThingsDoneStart", &TransformChange::ThingsDoneStart)
        .op("SubStepCompleted", &TransformChange::SubStepCompleted)
        .op("DisableEventSystem", &TransformChange::DisableEventSystem)
        .op("ShowParticleEff", &TransformChange::ShowParticleEff)
        .op("HideVfx", &TransformChange::HideVfx)
        .op("PerformCoreOperation", &TransformChange::PerformCoreOperation)
        .op("NoteEachTransForm", &TransformChange::NoteEachTransForm);
}

}  // namespace mindbend
