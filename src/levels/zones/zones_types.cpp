/*
 * Publishes the zone scripts to the engine's registry under string names. Each entry ties a name
 * to a type, the levels also naming BaseStage as their base, and then chains the members that can
 * be reached by name. The strings are what templates refer to, so renaming one here breaks
 * templates that still use the old name. Counters and game-over flags are left out, because the
 * scripts change them during play.
 */
#include "src/levels/zones/zones_types.h"

#include "src/levels/zones/Level_30.h"
#include "src/levels/zones/Level_51.h"
#include "src/levels/zones/Level_64.h"
#include "src/levels/zones/Level_69.h"
#include "src/levels/zones/Level_71.h"
#include "src/levels/zones/OnCollisionLevel75.h"
#include "src/levels/zones/OnCollisionLvl71.h"
#include "src/levels/zones/OnCollission69.h"
#include "src/levels/zones/OnTrigger_lvl30.h"
#include "src/levels/zones/Stage_64.h"

namespace mindbend {

void register_zones_types(engine::registry& types) {
    types.add<Level_30, BaseStage>("Level_30")
        .field("dragInput1", &Level_30::dragInput1)
        .field("dragInput2", &Level_30::dragInput2)
        .op("CheckAnswer", &Level_30::CheckAnswer)
        .op("WrongAnswer", &Level_30::WrongAnswer);
    types.add<OnTrigger_lvl30>("OnTrigger_lvl30")
        .field("mainLevel", &OnTrigger_lvl30::mainLevel)
        .field("itemID", &OnTrigger_lvl30::itemID)
        .field("clip", &OnTrigger_lvl30::clip);

    // The template button reaches CheckAnswer through this op; the limit of four and the half
    // second are constants and cannot be set from here.
    types.add<Level_51, BaseStage>("Level_51")
        .field("clip", &Level_51::clip)
        .op("CheckAnswer", &Level_51::CheckAnswer);

    // maxCounter and delay are exposed, so the defaults of 2 items and 2.5 seconds can be
    // overridden per level.
    types.add<Level_64, BaseStage>("Level_64")
        .field("objectsToEnable", &Level_64::objectsToEnable)
        .field("objectsToDisable", &Level_64::objectsToDisable)
        .field("maxCounter", &Level_64::maxCounter)
        .field("delay", &Level_64::delay)
        .op("IncrementCounter", &Level_64::IncrementCounter)
        .op("CheckAnswer", &Level_64::CheckAnswer);
    // The member has the same name as its type, which is why Stage_64 writes ::Level_64 when it
    // means the class.
    types.add<Stage_64>("Stage_64").field("Level_64", &Stage_64::Level_64);

    // The ten targets are a compile-time constant, so a level with another number needs a code
    // change.
    types.add<Level_69, BaseStage>("Level_69")
        .field("boyHappy", &Level_69::boyHappy)
        .field("boySad", &Level_69::boySad)
        .op("CheckAnswer", &Level_69::CheckAnswer);
    types.add<OnCollission69>("OnCollission69")
        .field("mainLevel", &OnCollission69::mainLevel)
        .field("clip", &OnCollission69::clip);

    types.add<Level_71, BaseStage>("Level_71").op("CheckAnswer", &Level_71::CheckAnswer);
    // currentDragObject and the timer state are absent because the collision callbacks fill them.
    types.add<OnCollisionLvl71>("OnCollisionLvl71")
        .field("itemID", &OnCollisionLvl71::itemID)
        .field("mainLevel", &OnCollisionLvl71::mainLevel)
        .field("objectPlaced", &OnCollisionLvl71::objectPlaced);

    // chocolate is absent because start() takes it from the object itself.
    types.add<OnCollisionLevel75>("OnCollisionLevel75")
        .field("chocoBar1", &OnCollisionLevel75::chocoBar1)
        .field("chocoBar2", &OnCollisionLevel75::chocoBar2)
        .field("chocoBar3", &OnCollisionLevel75::chocoBar3)
        .field("mainLevel", &OnCollisionLevel75::mainLevel);
}

}  // namespace mindbend
