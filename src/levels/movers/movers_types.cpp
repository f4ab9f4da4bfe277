/*
 * Registers the moving-object scripts with the fields a template may set and the operations that
 * can be called by name. Judges are added with BaseStage as their base, plain components without
 * one. Some operation names also appear as strings in `invoke` calls, so a rename has to be made
 * in both places.
 */
#include "src/levels/movers/movers_types.h"

#include "src/levels/movers/CarMovement.h"
#include "src/levels/movers/ChangeAngle.h"
#include "src/levels/movers/DirectionSelector.h"
#include "src/levels/movers/FishMovement.h"
#include "src/levels/movers/Level_63.h"
#include "src/levels/movers/MoveOnPoints.h"
#include "src/levels/movers/OnCollisionLevel128.h"
#include "src/levels/movers/OnCollissionFunction.h"

namespace mindbend {

void register_movers_types(engine::registry& types) {
    // `allowMovement` is not a field here, so the car stands still until `StartCar` runs.
    types.add<CarMovement, BaseStage>("CarMovement")
        .field("car", &CarMovement::car)
        .field("carSpeed", &CarMovement::carSpeed)
        .field("carDirection", &CarMovement::carDirection)
        .field("carsound", &CarMovement::carsound)
        .op("StartCar", &CarMovement::StartCar);
    // The four flags are fields as well as operations, so a template can preset a turn.
    types.add<DirectionSelector, BaseStage>("DirectionSelector")
        .field("leftDir", &DirectionSelector::leftDir)
        .field("rightDir", &DirectionSelector::rightDir)
        .field("upDir", &DirectionSelector::upDir)
        .field("downDir", &DirectionSelector::downDir)
        .op("ChangeUpBool", &DirectionSelector::ChangeUpBool)
        .op("ChangeDownBool", &DirectionSelector::ChangeDownBool)
        .op("ChangeLeftBool", &DirectionSelector::ChangeLeftBool)
        .op("ChangeRightBool", &DirectionSelector::ChangeRightBool);

    // Run-time state such as `fishAte` and `isGameOver` is left out and begins at its class
    // default. `RespawnFish` is the name the catch passes to `invoke`.
    types.add<FishMovement, BaseStage>("FishMovement")
        .field("maxFishEatAllowed", &FishMovement::maxFishEatAllowed)
        .field("fish", &FishMovement::fish)
        .field("fishStartPos", &FishMovement::fishStartPos)
        .field("fishAnime", &FishMovement::fishAnime)
        .field("sharkSpeed", &FishMovement::sharkSpeed)
        .field("directionLeft", &FishMovement::directionLeft)
        .field("allSharks", &FishMovement::allSharks)
        .op("ChangeDirection", &FishMovement::ChangeDirection)
        .op("RespawnFish", &FishMovement::RespawnFish);
    types.add<OnCollisionLevel128>("OnCollisionLevel128");

    // `ResetBall` and `RemoveCannon` are the names of the two delayed calls. The ball's start pose
    // is not a field, because `start` reads it from the ball.
    types.add<Level_63, BaseStage>("Level_63")
        .field("cannon", &Level_63::cannon)
        .field("ball", &Level_63::ball)
        .field("cannonParent", &Level_63::cannonParent)
        .field("ballSpeed", &Level_63::ballSpeed)
        .field("targetPos", &Level_63::targetPos)
        .op("ShootCannonBall", &Level_63::ShootCannonBall)
        .op("ResetBall", &Level_63::ResetBall)
        .op("ChangeSign", &Level_63::ChangeSign)
        .op("RemoveCannon", &Level_63::RemoveCannon);
    types.add<OnCollissionFunction>("OnCollissionFunction").field("level63", &OnCollissionFunction::level63);

    // `AngleChange` takes the mirror's index, 1 to 3. `HeatTea` is the delayed call made once the
    // mirrors match.
    types.add<ChangeAngle, BaseStage>("ChangeAngle")
        .field("mirror1", &ChangeAngle::mirror1)
        .field("mirror2", &ChangeAngle::mirror2)
        .field("mirror3", &ChangeAngle::mirror3)
        .field("torchOff", &ChangeAngle::torchOff)
        .field("torchOn", &ChangeAngle::torchOn)
        .field("trailMove", &ChangeAngle::trailMove)
        .field("hotTea", &ChangeAngle::hotTea)
        .op("AngleChange", &ChangeAngle::AngleChange)
        .op("HeatTea", &ChangeAngle::HeatTea);
    // `currentPoint` can begin a trail partway along, counting from 0. `allowTrailMove` is not
    // exposed; ChangeAngle sets it in code.
    types.add<MoveOnPoints>("MoveOnPoints")
        .field("wayPoints", &MoveOnPoints::wayPoints)
        .field("currentPoint", &MoveOnPoints::currentPoint);
}

}  // namespace mindbend
