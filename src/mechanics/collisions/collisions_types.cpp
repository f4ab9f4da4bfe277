/*
 * Publishes the collision scripts to the engine's registry under string names, so they can be
 * created and set up by name. Stages name BaseStage as their base; the other scripts are plain
 * components that reach a stage through a handle field. Members the scripts fill in for themselves
 * are mostly left out.
 */
#include "src/mechanics/collisions/collisions_types.h"

#include "src/mechanics/collisions/AssignCamera.h"
#include "src/mechanics/collisions/CollisionLevel.h"
#include "src/mechanics/collisions/CompleteWithColision.h"
#include "src/mechanics/collisions/GetCurrentObjectRefrence.h"
#include "src/mechanics/collisions/OnCollisionExit_ED.h"
#include "src/mechanics/collisions/OnCollisionFail.h"
#include "src/mechanics/collisions/OnCollision_ED.h"

namespace mindbend {

void register_collisions_types(engine::registry& types) {
    // Delay is registered as an op because the script starts it by name through invoke; the string
    // here and the one in those calls must stay the same.
    types.add<OnCollision_ED>("OnCollision_ED")
        .field("itemID", &OnCollision_ED::itemID)
        .field("CorrectAnwser", &OnCollision_ED::CorrectAnwser)
        .field("_baseStage", &OnCollision_ED::_baseStage)
        .field("delay", &OnCollision_ED::delay)
        .field("ObjsToEnable", &OnCollision_ED::ObjsToEnable)
        .field("ObjsToDisable", &OnCollision_ED::ObjsToDisable)
        .field("isCalled", &OnCollision_ED::isCalled)
        .field("isItemId", &OnCollision_ED::isItemId)
        .field("onTouch", &OnCollision_ED::onTouch)
        .field("clip", &OnCollision_ED::clip)
        .op("Delay", &OnCollision_ED::Delay);

    // Has no onTouch or clip, unlike OnCollision_ED: this script judges on leaving and plays no
    // sound.
    types.add<OnCollisionExit_ED>("OnCollisionExit_ED")
        .field("itemID", &OnCollisionExit_ED::itemID)
        .field("CorrectAnwser", &OnCollisionExit_ED::CorrectAnwser)
        .field("_baseStage", &OnCollisionExit_ED::_baseStage)
        .field("delay", &OnCollisionExit_ED::delay)
        .field("ObjsToEnable", &OnCollisionExit_ED::ObjsToEnable)
        .field("ObjsToDisable", &OnCollisionExit_ED::ObjsToDisable)
        .field("isCalled", &OnCollisionExit_ED::isCalled)
        .field("isItemId", &OnCollisionExit_ED::isItemId)
        .field("isGameOver", &OnCollisionExit_ED::isGameOver)
        .op("Delay", &OnCollisionExit_ED::Delay);

    // Only the stage handle needs setting; isGameOver starts false and is raised by the first
    // wrong contact.
    types.add<OnCollisionFail>("OnCollisionFail").field("baseStage", &OnCollisionFail::baseStage);

    // These two stages add no fields of their own: the _clip list and audioSource they play from
    // are inherited from BaseStage.
    types.add<CollisionLevel, BaseStage>("CollisionLevel");
    types.add<CompleteWithColision, BaseStage>("CompleteWithColision");

    // Each target needs its own id, as that is what lands in OrderList; baseStage must be set too,
    // since without a stage a hit is ignored.
    types.add<GetCurrentObjectRefrence>("GetCurrentObjectRefrence")
        .field("id", &GetCurrentObjectRefrence::id)
        .field("baseStage", &GetCurrentObjectRefrence::baseStage)
        .field("isDragToOff", &GetCurrentObjectRefrence::isDragToOff)
        .field("isOppsite", &GetCurrentObjectRefrence::isOppsite)
        .field("clip", &GetCurrentObjectRefrence::clip)
        .field("balloonPopParticle", &GetCurrentObjectRefrence::balloonPopParticle);

    // _canvas is not exposed, because start() overwrites it with the canvas found on the same
    // object.
    types.add<AssignCamera>("AssignCamera");
}

}  // namespace mindbend
