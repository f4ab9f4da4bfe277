/*
 * Makes the level and slot components of this folder known to the registry by name, with the
 * fields and operations that can be reached through it. A class built on BaseStage names it as the
 * second type argument, while a plain component names none. State that contacts build up during
 * play, such as the placement flags, is left out and starts from its default in the class.
 */
#include "src/levels/placements/placements_types.h"

#include "src/levels/placements/DisableMultiDragOnCollision.h"
#include "src/levels/placements/Level_126.h"
#include "src/levels/placements/Level_138.h"
#include "src/levels/placements/Level_187.h"
#include "src/levels/placements/Level_187_Collison.h"
#include "src/levels/placements/Level_29.h"
#include "src/levels/placements/Level_42.h"
#include "src/levels/placements/Level_57.h"
#include "src/levels/placements/Level_72.h"
#include "src/levels/placements/Level_78.h"
#include "src/levels/placements/Level_85.h"
#include "src/levels/placements/OnCollision150.h"
#include "src/levels/placements/OnCollisionLevel103.h"
#include "src/levels/placements/OnCollisionLevel126.h"
#include "src/levels/placements/OnCollisionLevel138.h"
#include "src/levels/placements/OnCollisionLevel29.h"
#include "src/levels/placements/OnCollisionLevel85.h"
#include "src/levels/placements/OnCollisionLvl57.h"
#include "src/levels/placements/OnCollisionLvl60.h"
#include "src/levels/placements/OnCollisionLvl72.h"
#include "src/levels/placements/OnCollisionlevel53.h"
#include "src/levels/placements/OnTapped_ED.h"

namespace mindbend {

// The strings are separate from the C++ names: renaming a member does not change the string, and
// whatever looks it up by that string depends on it.
void register_placements_types(engine::registry& types) {
    // `eggsInNest` is not registered and starts true, so a check made before any contact fails.
    types.add<Level_29, BaseStage>("Level_29").op("CheckAnswer", &Level_29::CheckAnswer);
    types.add<OnCollisionLevel29>("OnCollisionLevel29").field("mainLevel", &OnCollisionLevel29::mainLevel);

    // The slot calls `CheckAnswer` directly on each matching entry; the operation offers the same
    // check by name.
    types.add<Level_85, BaseStage>("Level_85").op("CheckAnswer", &Level_85::CheckAnswer);
    types.add<OnCollisionLevel85>("OnCollisionLevel85").field("mainLevel", &OnCollisionLevel85::mainLevel);

    // The two tags are constants of the class, so the pieces are told apart by their tags and not
    // by the `triangle1` and `triangle2` handles, which serve only for hiding.
    types.add<OnCollisionLevel103>("OnCollisionLevel103")
        .field("mainLevel", &OnCollisionLevel103::mainLevel)
        .field("triangle1", &OnCollisionLevel103::triangle1)
        .field("triangle2", &OnCollisionLevel103::triangle2)
        .field("triangle3", &OnCollisionLevel103::triangle3)
        .field("whitetriangle", &OnCollisionLevel103::whitetriangle)
        .field("clip", &OnCollisionLevel103::clip);

    // Has nothing to bind: the item is recognised by its tag on contact.
    types.add<Level_72, BaseStage>("Level_72");
    // `counter` starts at 0 and follows the contacts alone, so it is not offered as a field.
    types.add<OnCollisionLvl72>("OnCollisionLvl72")
        .field("staticSnow", &OnCollisionLvl72::staticSnow)
        .field("animatedSnow", &OnCollisionLvl72::animatedSnow);

    // A plain component that gives no verdict. Its touch operations flip a flag, so press and
    // release of a bar must both call the same one, or the flag ends up reversed.
    types.add<Level_78>("Level_78")
        .field("firstBarDragInput", &Level_78::firstBarDragInput)
        .field("secondBarDragInput", &Level_78::secondBarDragInput)
        .op("FirstBarTouchStatus", &Level_78::FirstBarTouchStatus)
        .op("SecondBarTouchStatus", &Level_78::SecondBarTouchStatus);
    types.add<DisableMultiDragOnCollision>("DisableMultiDragOnCollision")
        .field("TruckDragInput", &DisableMultiDragOnCollision::TruckDragInput)
        .field("mainLevel", &DisableMultiDragOnCollision::mainLevel);

    // Either area may stay unbound only as far as the shared show and hide helpers accept it; the
    // spot itself is found by tag.
    types.add<OnCollisionLvl60>("OnCollisionLvl60")
        .field("noParkingArea", &OnCollisionLvl60::noParkingArea)
        .field("parkingArea", &OnCollisionLvl60::parkingArea);

    // `counter` has no field here: it starts at 0 and changes through the two counting operations
    // or the master switch.
    types.add<Level_138, BaseStage>("Level_138")
        .op("IncrementCounter", &Level_138::IncrementCounter)
        .op("DecrementCounter", &Level_138::DecrementCounter)
        .op("CheckAnswer", &Level_138::CheckAnswer);
    types.add<OnCollisionLevel138>("OnCollisionLevel138").field("mainLevel", &OnCollisionLevel138::mainLevel);
    // The starting states are fields because a tap goes by `switchOn` and not by what is visible:
    // a switch that begins lit needs it true, or the first tap turns it on again.
    types.add<OnTapped_ED>("OnTapped_ED")
        .field("mainLevel", &OnTapped_ED::mainLevel)
        .field("switchOn", &OnTapped_ED::switchOn)
        .field("allSwitchesOn", &OnTapped_ED::allSwitchesOn)
        .field("onObjects", &OnTapped_ED::onObjects)
        .field("offObjects", &OnTapped_ED::offObjects)
        .field("switches", &OnTapped_ED::switches)
        .op("SwitchOnOff", &OnTapped_ED::SwitchOnOff)
        .op("AllSwitchesOnOff", &OnTapped_ED::AllSwitchesOnOff);

    // The order of `dragObjects` matters: `check` takes entry 0 for the milk and entry 1 for the
    // porridge, while `pour` goes by the object's name.
    types.add<Level_42, BaseStage>("Level_42")
        .field("anime", &Level_42::anime)
        .field("dragObjects", &Level_42::dragObjects)
        .field("ObjectsToDisable", &Level_42::ObjectsToDisable)
        .field("ObjectsToEnable", &Level_42::ObjectsToEnable);

    // `obj579` serves all three winning rules. If it is unbound, `join` returns early and the win
    // is still given.
    types.add<Level_57, BaseStage>("Level_57")
        .field("obj36", &Level_57::obj36)
        .field("obj88", &Level_57::obj88)
        .field("obj455", &Level_57::obj455)
        .field("obj124", &Level_57::obj124)
        .field("obj491", &Level_57::obj491)
        .field("obj543", &Level_57::obj543)
        .field("obj579", &Level_57::obj579)
        .op("CheckValue", &Level_57::CheckValue);
    // `itemNumber` has to be one of the six numbers `CheckValue` knows; any other, such as the
    // default 0, sets no flag.
    types.add<OnCollisionLvl57, BaseStage>("OnCollisionLvl57")
        .field("itemNumber", &OnCollisionLvl57::itemNumber)
        .field("mainLevel", &OnCollisionLvl57::mainLevel);

    types.add<Level_126, BaseStage>("Level_126")
        .field("equationText", &Level_126::equationText)
        .field("clip", &Level_126::clip)
        .op("CheckAnswer", &Level_126::CheckAnswer);
    // Only the level is bound, as the slot learns whether it is X or Y from its object's name.
    types.add<OnCollisionLevel126>("OnCollisionLevel126").field("mainLevel", &OnCollisionLevel126::mainLevel);

    // `currentIdx` counts from 0, unlike the item ids of the slot below: the second option is
    // index 1 here and id 2 there.
    types.add<Level_187, BaseStage>("Level_187")
        .field("optionsArray", &Level_187::optionsArray)
        .field("currentIdx", &Level_187::currentIdx)
        .field("onObject", &Level_187::onObject);
    // `itemID` is left out because the contact writes it; `delay` replaces the default of half a
    // second.
    types.add<Level_187_Collison>("Level_187_Collison")
        .field("_baseStage", &Level_187_Collison::_baseStage)
        .field("CorrectAnwser", &Level_187_Collison::CorrectAnwser)
        .field("optionsArray", &Level_187_Collison::optionsArray)
        .field("ObjsToDisable", &Level_187_Collison::ObjsToDisable)
        .field("OTD", &Level_187_Collison::OTD)
        .field("delay", &Level_187_Collison::delay);

    // Here `itemID` is the right answer, set beforehand. The first entry of `objsToEnable` should
    // carry the animator and the tween, as the reveal looks for them on that object alone.
    types.add<OnCollisionlevel53, BaseStage>("OnCollisionlevel53")
        .field("itemID", &OnCollisionlevel53::itemID)
        .field("objsToEnable", &OnCollisionlevel53::objsToEnable)
        .field("objsToDisable", &OnCollisionlevel53::objsToDisable)
        .field("text40", &OnCollisionlevel53::text40)
        .field("text25", &OnCollisionlevel53::text25);

    // The angles are compared with whole degrees from 0 to 359, so a full turn must be given as 0;
    // 360 or a negative angle would never match.
    types.add<OnCollision150, BaseStage>("OnCollision150")
        .field("firstAngle", &OnCollision150::firstAngle)
        .field("secondAngle", &OnCollision150::secondAngle)
        .field("thirdAngle", &OnCollision150::thirdAngle)
        .field("fourthAngle", &OnCollision150::fourthAngle)
        .field("isFail", &OnCollision150::isFail)
        .field("objectsToEnable", &OnCollision150::objectsToEnable)
        .field("objectsToDisable", &OnCollision150::objectsToDisable);
}

}  // namespace mindbend
