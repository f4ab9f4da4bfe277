/*
 * Publishes the race, goal-mover and timed-level classes to templates under fixed names. What is
 * listed can be set or bound by a template; members left out, such as the isGameOver flags, keep
 * their C++ defaults and change during play.
 */
#include "src/levels/timed_runs/timed_runs_types.h"

#include "src/levels/Stage_1.h"
#include "src/levels/timed_runs/Level_155.h"
#include "src/levels/timed_runs/Level_43.h"
#include "src/levels/timed_runs/Level_74.h"
#include "src/levels/timed_runs/Move.h"
#include "src/levels/timed_runs/OnCollisionLevel83.h"
#include "src/levels/timed_runs/Stage_43.h"
#include "src/levels/timed_runs/TimeController.h"
#include "src/mechanics/drag/DragInput.h"

namespace mindbend {

void register_timed_runs_types(engine::registry& types) {
    // speed is a field here, but OnCollisionLevel83 overwrites it at pick-up.
    types.add<Move, BaseStage>("Move")
        .field("delay", &Move::delay)
        .field("ObjsToEnable", &Move::ObjsToEnable)
        .field("ObjsToDisable", &Move::ObjsToDisable)
        .field("mainLevel", &Move::mainLevel)
        .field("speed", &Move::speed)
        .field("targetPoint", &Move::targetPoint)
        .field("animClips", &Move::animClips);

    // currentTime is not listed, so the first run starts from the member default of 3 and later
    // runs from run_seconds.
    types.add<TimeController>("TimeController")
        .field("timeText", &TimeController::timeText)
        .field("targetStartPos", &TimeController::targetStartPos)
        .field("finishLinePos", &TimeController::finishLinePos)
        .field("finishLineStartPos", &TimeController::finishLineStartPos)
        .field("timerCanvas", &TimeController::timerCanvas)
        .field("_bike", &TimeController::_bike)
        .field("_bikelevel", &TimeController::_bikelevel);

    // The clock length is not a field: it is the default of currentTime, 3.
    types.add<Level_155>("Level_155")
        .field("timeText", &Level_155::timeText)
        .field("timerCanvas", &Level_155::timerCanvas)
        .field("cageRB", &Level_155::cageRB);

    // counter, correctVanPos and schoolCar are left out because the triggers write them.
    // CheckAnswer is open to templates as well as being called directly by Stage_43.
    types.add<Level_43, BaseStage>("Level_43")
        .field("thisObjectId", &Level_43::thisObjectId)
        .field("correctVan", &Level_43::correctVan)
        .field("timeText", &Level_43::timeText)
        .field("carDrags", &Level_43::carDrags)
        .field("carsStartPos", &Level_43::carsStartPos)
        .op("CheckAnswer", &Level_43::CheckAnswer);
    // correctVan is a separate handle from the one in Level_43, so each has to be set.
    types.add<Stage_43>("Stage_43")
        .field("Level_43", &Stage_43::Level_43)
        .field("correctVan", &Stage_43::correctVan);

    // The speed after pick-up is a class constant and cannot be set from a template.
    types.add<OnCollisionLevel83>("OnCollisionLevel83")
        .field("source", &OnCollisionLevel83::source)
        .field("sourceclip", &OnCollisionLevel83::sourceclip);

    // Level_74 does not call CheckAnswer itself; this op lets a template bind it.
    types.add<Level_74, BaseStage>("Level_74")
        .field("bikeMove", &Level_74::bikeMove)
        .field("bikeMoveClip", &Level_74::bikeMoveClip)
        .field("bikeCollider", &Level_74::bikeCollider)
        .field("bikeAnimation", &Level_74::bikeAnimation)
        .op("CheckAnswer", &Level_74::CheckAnswer);
}

}  // namespace mindbend
