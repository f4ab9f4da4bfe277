/*
 * Binds the tap-stage classes, their data members and their callable methods to the names that
 * templates use. The strings are separate from the C++ identifiers, so renaming a member here
 * leaves templates working, while changing a string breaks those that use it.
 */
#include "src/levels/tap_stages/tap_stages_types.h"

#include "src/levels/tap_stages/Level_111.h"
#include "src/levels/tap_stages/Level_162.h"
#include "src/levels/tap_stages/Level_164.h"
#include "src/levels/tap_stages/Level_182.h"
#include "src/levels/tap_stages/Level_182_Collison.h"
#include "src/levels/tap_stages/Level_66.h"

namespace mindbend {

void register_tap_stages_types(engine::registry& types) {
    // Carries two switches, isMultiQuestions and isTimer, that no other class in this list
    // exposes.
    types.add<Level_66, BaseStage>("Level_66")
        .field("totalStages", &Level_66::totalStages)
        .field("questions", &Level_66::questions)
        .field("delayInStages", &Level_66::delayInStages)
        .field("timerText", &Level_66::timerText)
        .field("maxTime", &Level_66::maxTime)
        .field("isMultiQuestions", &Level_66::isMultiQuestions)
        .field("isTimer", &Level_66::isTimer)
        .op("IncrementTap", &Level_66::IncrementTap)
        .op("WrongObjectTapped", &Level_66::WrongObjectTapped)
        .op("NextStage", &Level_66::NextStage);

    // Offers the same three ops as Level_66, but no questions, delay or switches.
    types.add<Level_162, BaseStage>("Level_162")
        .field("totalStages", &Level_162::totalStages)
        .field("timerText", &Level_162::timerText)
        .field("maxTime", &Level_162::maxTime)
        .op("IncrementTap", &Level_162::IncrementTap)
        .op("WrongObjectTapped", &Level_162::WrongObjectTapped)
        .op("NextStage", &Level_162::NextStage);

    // CheckIFClick and CheckISClick differ by one letter and are separate ops, so a template must
    // spell the one it means exactly.
    types.add<Level_164, BaseStage>("Level_164")
        .field("redImage", &Level_164::redImage)
        .field("greenImage", &Level_164::greenImage)
        .field("tapReq", &Level_164::tapReq)
        .field("timerText", &Level_164::timerText)
        .field("maxTime", &Level_164::maxTime)
        .field("green", &Level_164::green)
        .op("CheckIFClick", &Level_164::CheckIFClick)
        .op("CheckISClick", &Level_164::CheckISClick)
        .op("True", &Level_164::True)
        .op("False", &Level_164::False)
        .op("NextStage", &Level_164::NextStage);

    // Exposes data only: with no op listed, a template has no method of this class to bind by
    // name.
    types.add<Level_182, BaseStage>("Level_182")
        .field("objectToSpawn", &Level_182::objectToSpawn)
        .field("totalPoints", &Level_182::totalPoints)
        .field("timerText", &Level_182::timerText)
        .field("maxTime", &Level_182::maxTime);
    // Added without BaseStage, unlike the other five types here.
    types.add<Level_182_Collison>("Level_182_Collison")
        .field("ref182", &Level_182_Collison::ref182)
        .field("score", &Level_182_Collison::score);

    // Has no timerText or maxTime entry, and StopCounter is its one op.
    types.add<Level_111, BaseStage>("Level_111")
        .field("objectsToEnable", &Level_111::objectsToEnable)
        .field("objectsToDisable", &Level_111::objectsToDisable)
        .op("StopCounter", &Level_111::StopCounter);
}

}  // namespace mindbend
