#include "src/levels/lategame/lategame_types.h"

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
}

}  // namespace mindbend
