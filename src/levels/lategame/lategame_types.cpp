/*
 * Binds the late-game classes to the names and fields that templates use. Three of them are
 * registered with BaseStage as their base, while ShownLevelAnswer is a plain component.
 */
#include "src/levels/lategame/lategame_types.h"

#include "src/levels/common/TouchEvents.h"
#include "src/levels/lategame/HoldTogether.h"
#include "src/levels/lategame/PhaseStage.h"
#include "src/levels/lategame/ShownLevelAnswer.h"
#include "src/levels/lategame/TurnStage.h"

namespace mindbend {

void register_lategame_types(engine::registry& types) {
    types.add<TurnStage, BaseStage>("TurnStage")
        .field("objsToEnable", &TurnStage::objsToEnable)
        .field("objsToDisable", &TurnStage::objsToDisable)
        .field("clip", &TurnStage::clip)
        .field("side", &TurnStage::side)
        .field("alsoSide", &TurnStage::alsoSide)
        .field("wrongSide", &TurnStage::wrongSide);

    // `isPassed` is not registered, so a phase begins with it false.
    types.add<PhaseStage, BaseStage>("PhaseStage")
        .field("phaseObjects", &PhaseStage::phaseObjects)
        .field("nextPhase", &PhaseStage::nextPhase)
        .field("nextQuestion", &PhaseStage::nextQuestion);

    types.add<HoldTogether, BaseStage>("HoldTogether").field("spots", &HoldTogether::spots);

    // Only the offset comes from the template; the level number is read at start.
    types.add<ShownLevelAnswer>("ShownLevelAnswer").field("offset", &ShownLevelAnswer::offset);
}

}  // namespace mindbend
