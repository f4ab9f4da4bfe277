/*
 * Binds each script class of these games to the names a level template uses for it, its fields and
 * its operations. Stage judges are added with `BaseStage` as a second type, while plain components
 * such as `Level_33` are added alone. State that a script works out for itself is left
 * unregistered.
 */
#include "src/levels/chance_games/chance_games_types.h"

#include "src/levels/chance_games/DiceRoller.h"
#include "src/levels/chance_games/GunMovement2D.h"
#include "src/levels/chance_games/HidePeekController.h"
#include "src/levels/chance_games/Level_190.h"
#include "src/levels/chance_games/Level_33.h"
#include "src/levels/chance_games/Level_49.h"
#include "src/levels/chance_games/Level_62.h"
#include "src/levels/chance_games/Level_88.h"
#include "src/levels/chance_games/Mole.h"
#include "src/levels/chance_games/OnCollissionLevel88.h"

namespace mindbend {

// The strings are the contract with the templates: a C++ member can be renamed freely if its
// string stays, but changing a string breaks each template that uses it.
void register_chance_games_types(engine::registry& types) {
    // The three flags depend on each other, so a template that starts a hole covered should set
    // `stoneOrHammerOnHole` to true and `isHoleAvailable` to false together.
    types.add<Level_33>("Level_33")
        .field("isHoleAvailable", &Level_33::isHoleAvailable)
        .field("bunnyInHole", &Level_33::bunnyInHole)
        .field("stoneOrHammerOnHole", &Level_33::stoneOrHammerOnHole)
        .op("DisableHole", &Level_33::DisableHole)
        .op("EnableHole", &Level_33::EnableHole);
    // `Mole` pairs the two lists by index, so a template must give the places and the hole scripts
    // in the same order; surplus entries in the longer list are ignored.
    types.add<Mole, BaseStage>("Mole").field("holes", &Mole::holes).field("allHoles", &Mole::allHoles);

    types.add<DiceRoller>("DiceRoller")
        .field("DiceAnim", &DiceRoller::DiceAnim)
        .field("allDice", &DiceRoller::allDice)
        .field("minRandomNumber", &DiceRoller::minRandomNumber)
        .field("maxRandomNumber", &DiceRoller::maxRandomNumber)
        .field("BS", &DiceRoller::BS)
        .field("clip", &DiceRoller::clip)
        .op("IncrementDice", &DiceRoller::IncrementDice)
        .op("NextDice", &DiceRoller::NextDice)
        .op("RollDice", &DiceRoller::RollDice);
    // `sumAllDices` is not offered, since `start` and the delayed check both compute it from the
    // dice.
    types.add<Level_49, BaseStage>("Level_49")
        .field("diceRoller", &Level_49::diceRoller)
        .op("CheckAnswer", &Level_49::CheckAnswer);

    types.add<HidePeekController>("HidePeekController")
        .field("allPositions", &HidePeekController::allPositions)
        .field("hidePeekSpeed", &HidePeekController::hidePeekSpeed)
        .field("target", &HidePeekController::target)
        .field("hostage", &HidePeekController::hostage)
        .field("gun", &HidePeekController::gun)
        .field("crossHair", &HidePeekController::crossHair)
        .field("currentLevel", &HidePeekController::currentLevel)
        .op("Die", &HidePeekController::Die);
    // The hit count and `isGameover` are running state and keep their defaults from the class, 0
    // and false.
    types.add<Level_62, BaseStage>("Level_62")
        .field("targets", &Level_62::targets)
        .field("hostages", &Level_62::hostages)
        .field("hostagesAlive", &Level_62::hostagesAlive)
        .field("hostagesToSave", &Level_62::hostagesToSave)
        .field("targetsToKill", &Level_62::targetsToKill);
    types.add<GunMovement2D>("GunMovement2D")
        .field("gun", &GunMovement2D::gun)
        .field("crossHair", &GunMovement2D::crossHair)
        .op("ClickEvent", &GunMovement2D::ClickEvent);

    types.add<Level_190, BaseStage>("Level_190")
        .field("Ball", &Level_190::Ball)
        .field("glassAnim", &Level_190::glassAnim)
        .field("tValues", &Level_190::tValues)
        .field("glasses", &Level_190::glasses)
        .op("Go", &Level_190::Go)
        .op("OnGlassClick", &Level_190::OnGlassClick)
        .op("Yup", &Level_190::Yup);

    // The piece counts and `maxCount` default to 0, so a template has to supply them; with
    // `papers` left at 0 the first check already fails the stage. `counter` is not registered and
    // starts at 0.
    types.add<Level_88, BaseStage>("Level_88")
        .field("rocks", &Level_88::rocks)
        .field("papers", &Level_88::papers)
        .field("scissors", &Level_88::scissors)
        .field("maxCount", &Level_88::maxCount)
        .op("UpdateStatus", &Level_88::UpdateStatus);
    // Each piece needs this link, because a piece without its level ignores every contact.
    types.add<OnCollissionLevel88>("OnCollissionLevel88").field("mainLevel", &OnCollissionLevel88::mainLevel);
}

}  // namespace mindbend
