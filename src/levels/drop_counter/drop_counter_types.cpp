/*
 * Tells the engine registry about each level script under a string name, with the fields a
 * template may fill and the methods it may call by name. A stage script is paired here with the
 * targets that point at it through handles such as `mainLevel`. State that the scripts keep for
 * themselves, such as the `counter` of Level_144 or Level_200, is not listed.
 */
#include "src/levels/drop_counter/drop_counter_types.h"

#include "src/levels/drop_counter/AddNumbers.h"
#include "src/levels/drop_counter/Level_11.h"
#include "src/levels/drop_counter/Level_113.h"
#include "src/levels/drop_counter/Level_139.h"
#include "src/levels/drop_counter/Level_144.h"
#include "src/levels/drop_counter/Level_175.h"
#include "src/levels/drop_counter/Level_183_Dist.h"
#include "src/levels/drop_counter/Level_200.h"
#include "src/levels/drop_counter/Lvl_183CollisionStay.h"
#include "src/levels/drop_counter/OnCollision144.h"
#include "src/levels/drop_counter/OnCollision175.h"
#include "src/levels/drop_counter/OnCollision177.h"
#include "src/levels/drop_counter/OnCollision192.h"
#include "src/levels/drop_counter/OnCollision200.h"
#include "src/levels/drop_counter/OnCollisionLevel113.h"
#include "src/levels/drop_counter/OnCollisionLevel127.h"
#include "src/levels/drop_counter/OnCollisionLevel137.h"
#include "src/levels/drop_counter/OnCollisionLevel139.h"
#include "src/levels/drop_counter/OnCollisionLevel140.h"
#include "src/levels/drop_counter/OnCollisionLevel91.h"
#include "src/levels/drop_counter/Stage_11.h"

namespace mindbend {

// The quoted names are what templates use, so renaming a C++ member must leave its string alone. A
// new script needs its include above and an entry here.
void register_drop_counter_types(engine::registry& types) {
    types.add<Level_11, BaseStage>("Level_11").op("IsCounter", &Level_11::IsCounter);
    // `collisionObjectId` and `collissionDetection` are left out because the target sets both
    // while it runs.
    types.add<Stage_11>("Stage_11")
        .field("Level_11", &Stage_11::Level_11)
        .field("thisObjectId", &Stage_11::thisObjectId);

    types.add<Level_113>("Level_113")
        .field("maxCounter", &Level_113::maxCounter)
        .field("correctBtn", &Level_113::correctBtn)
        .field("wrongBtn", &Level_113::wrongBtn)
        .op("IncrementCounter", &Level_113::IncrementCounter);
    types.add<OnCollisionLevel113>("OnCollisionLevel113").field("mainLevel", &OnCollisionLevel113::mainLevel);

    // Target and judge in one, so it has no `mainLevel` to fill.
    types.add<OnCollisionLevel127, BaseStage>("OnCollisionLevel127")
        .field("maxCounter", &OnCollisionLevel127::maxCounter)
        .field("clip", &OnCollisionLevel127::clip);

    types.add<Level_139>("Level_139")
        .field("rock", &Level_139::rock)
        .field("pin", &Level_139::pin)
        .field("fish", &Level_139::fish)
        .field("objectsToEnable", &Level_139::objectsToEnable)
        .field("objectsToDisable", &Level_139::objectsToDisable)
        .field("audioSource", &Level_139::audioSource)
        .field("clip", &Level_139::clip);
    // `defaultScale` is left out, as start() overwrites it with the object's own scale.
    types.add<OnCollisionLevel139>("OnCollisionLevel139")
        .field("itemID", &OnCollisionLevel139::itemID)
        .field("glassScale", &OnCollisionLevel139::glassScale);

    types.add<AddNumbers, BaseStage>("AddNumbers").op("AddNumber", &AddNumbers::AddNumber);
    // `nextObject` may stay unset: drop::show ignores null.
    types.add<OnCollisionLevel140>("OnCollisionLevel140")
        .field("mainLevel", &OnCollisionLevel140::mainLevel)
        .field("objectsToEnable", &OnCollisionLevel140::objectsToEnable)
        .field("nextObject", &OnCollisionLevel140::nextObject);

    types.add<Level_144, BaseStage>("Level_144")
        .field("maxCounter", &Level_144::maxCounter)
        .op("UpdateCounter", &Level_144::UpdateCounter);
    // `itemID` is compared with the `itemId` of the item's DragInput, so the two must agree for a
    // delivery to count.
    types.add<OnCollision144>("OnCollision144")
        .field("itemID", &OnCollision144::itemID)
        .field("mainLevel", &OnCollision144::mainLevel)
        .field("objsToEnable", &OnCollision144::objsToEnable)
        .field("objsToDisable", &OnCollision144::objsToDisable);

    // `maxCounter` has to match the number of OnCollision177 targets that can be served, since
    // each one closes after its delivery.
    types.add<Level_175, BaseStage>("Level_175")
        .field("maxCounter", &Level_175::maxCounter)
        .op("IncrementCounter", &Level_175::IncrementCounter)
        .op("CheckAnswer", &Level_175::CheckAnswer);
    // The order of `objsToEnable` matters: its first object also marks the place where a wrong
    // item is put.
    types.add<OnCollision177>("OnCollision177")
        .field("itemID", &OnCollision177::itemID)
        .field("mainLevel", &OnCollision177::mainLevel)
        .field("objsToEnable", &OnCollision177::objsToEnable)
        .field("objsToDisable", &OnCollision177::objsToDisable);
    // The op is needed besides the field, because the script names "EnableBoy" in its delayed
    // call.
    types.add<OnCollision175>("OnCollision175")
        .field("boy2", &OnCollision175::boy2)
        .op("EnableBoy", &OnCollision175::EnableBoy);

    // The two lists are used once, when the taps reach `tapsNeed`; `cigratte` may stay empty, and
    // then no object is retagged.
    types.add<Level_200, BaseStage>("Level_200")
        .field("tapsNeed", &Level_200::tapsNeed)
        .field("maxCounter", &Level_200::maxCounter)
        .field("objsToEnable", &Level_200::objsToEnable)
        .field("objsToDisable", &Level_200::objsToDisable)
        .field("cigratte", &Level_200::cigratte)
        .op("IncrementTaps", &Level_200::IncrementTaps)
        .op("IncrementCounter", &Level_200::IncrementCounter);
    // Both zones should point at the same Level_200, because the first one's taps prepare what the
    // second one counts.
    types.add<OnCollision192>("OnCollision192").field("mainLevel", &OnCollision192::mainLevel);
    types.add<OnCollision200>("OnCollision200").field("mainLevel", &OnCollision200::mainLevel);

    // The order is the order of showing: element 0 is not shown by any drop, element 1 appears on
    // the first.
    types.add<OnCollisionLevel91, BaseStage>("OnCollisionLevel91")
        .field("animations", &OnCollisionLevel91::animations);

    // Each number matches an item id, so an item with id 2 shows `ball2`. `_dragInput` is left out
    // because start() finds it on the object itself.
    types.add<OnCollisionLevel137, BaseStage>("OnCollisionLevel137")
        .field("ball1", &OnCollisionLevel137::ball1)
        .field("ball2", &OnCollisionLevel137::ball2)
        .field("ball3", &OnCollisionLevel137::ball3);

    // Without `stage` a contact does nothing at all; the other four are checked one by one and may
    // stay empty.
    types.add<Lvl_183CollisionStay>("Lvl_183CollisionStay")
        .field("stage", &Lvl_183CollisionStay::stage)
        .field("eye", &Lvl_183CollisionStay::eye)
        .field("eyeBrow", &Lvl_183CollisionStay::eyeBrow)
        .field("OffeyeBrow", &Lvl_183CollisionStay::OffeyeBrow)
        .field("audioSource", &Lvl_183CollisionStay::audioSource);
    types.add<Level_183_Dist, BaseStage>("Level_183_Dist");
}

}  // namespace mindbend
