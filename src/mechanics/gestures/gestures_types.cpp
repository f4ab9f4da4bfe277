/*
 * Registers the gesture components under string names, with the members that can be set or called
 * through the registry. State that the components manage while running, such as held flags, finger
 * ids and offsets, is not registered. A new setting needs a line here as well as its member before
 * it can be reached by name.
 */
#include "src/mechanics/gestures/gestures_types.h"

#include "src/mechanics/gestures/CheckMobileRotation.h"
#include "src/mechanics/gestures/DragAndRotateObject.h"
#include "src/mechanics/gestures/DragRotation.h"
#include "src/mechanics/gestures/Move_controller.h"
#include "src/mechanics/gestures/MultiTouchScaler.h"
#include "src/mechanics/gestures/multipleTouch.h"

namespace mindbend {

void register_gestures_types(engine::registry& types) {
    // The rigid body handle is left out because start() fills it from the component's own object.
    types.add<DragRotation>("DragRotation")
        .field("itemId", &DragRotation::itemId)
        .field("startPos", &DragRotation::startPos)
        .field("returnStartPos", &DragRotation::returnStartPos)
        .field("moveSpeed", &DragRotation::moveSpeed)
        .field("allowMovement", &DragRotation::allowMovement)
        .field("rotationSpeed", &DragRotation::rotationSpeed)
        .field("audioSource", &DragRotation::audioSource)
        .field("clip", &DragRotation::clip);

    // The finger depth and the glide's duration are compile-time constants of the class, so they
    // cannot be set here. There are two separate sound sources: audioSource plays TapClip when
    // stepping starts, and DaudioSource sounds during the drag.
    types.add<DragAndRotateObject>("DragAndRotateObject")
        .field("itemId", &DragAndRotateObject::itemId)
        .field("startPos", &DragAndRotateObject::startPos)
        .field("returnStartPos", &DragAndRotateObject::returnStartPos)
        .field("dragDirection", &DragAndRotateObject::dragDirection)
        .field("rotationStep", &DragAndRotateObject::rotationStep)
        .field("dragSpeed", &DragAndRotateObject::dragSpeed)
        .field("allowMovement", &DragAndRotateObject::allowMovement)
        .field("isaudio", &DragAndRotateObject::isaudio)
        .field("audioSource", &DragAndRotateObject::audioSource)
        .field("TapClip", &DragAndRotateObject::TapClip)
        .field("DaudioSource", &DragAndRotateObject::DaudioSource);

    // The names listed for ScaleMode beside its definition follow the order of the enumerators, so
    // a new mode needs its name at the matching place.
    types.add<MultiTouchScaler>("MultiTouchScaler")
        .field("scaleMode", &MultiTouchScaler::scaleMode)
        .field("minScale", &MultiTouchScaler::minScale)
        .field("maxScale", &MultiTouchScaler::maxScale)
        .field("scaleSpeed", &MultiTouchScaler::scaleSpeed)
        .field("audioSource", &MultiTouchScaler::audioSource)
        .field("audioClip", &MultiTouchScaler::audioClip)
        .field("isAudio", &MultiTouchScaler::isAudio);

    // BaseStage is given as a second type here, while the other gesture types are registered
    // alone.
    types.add<multipleTouch, BaseStage>("multipleTouch")
        .field("touchActive", &multipleTouch::touchActive)
        .field("circle", &multipleTouch::circle)
        .field("clip", &multipleTouch::clip)
        .field("numberofTouches", &multipleTouch::numberofTouches);

    // The two sets of ops differ: MoveLeft and its like push once per call, while LeftMove(true)
    // pushes on every physics step until LeftMove(false). A button tied to the second set must
    // therefore report its release too.
    types.add<Move_controller>("Move_controller")
        .field("player", &Move_controller::player)
        .field("speed", &Move_controller::speed)
        .field("isRotating", &Move_controller::isRotating)
        .field("audioSource", &Move_controller::audioSource)
        .op("MoveLeft", &Move_controller::MoveLeft)
        .op("MoveRight", &Move_controller::MoveRight)
        .op("MoveUp", &Move_controller::MoveUp)
        .op("MoveDown", &Move_controller::MoveDown)
        .op("LeftMove", &Move_controller::LeftMove)
        .op("RightMove", &Move_controller::RightMove)
        .op("UpMove", &Move_controller::UpMove)
        .op("DownMove", &Move_controller::DownMove)
        .op("ClampPosition", &Move_controller::ClampPosition);

    // Has no fields: the polling delay is a compile-time constant and the rest is static state
    // that subscribers reach through the class.
    types.add<CheckMobileRotation>("CheckMobileRotation");
}

}  // namespace mindbend
