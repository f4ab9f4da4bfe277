/*
 * Publishes the reveal scripts to the type registry: add() ties a class to the string templates
 * use, field() exposes a member they can fill in, and op() exposes a method that can be called by
 * name. Scripts that are stages also name BaseStage as their base. The strings are the contract
 * with the templates, so a member renamed in C++ must keep its old string unless the templates
 * change with it.
 */
#include "src/levels/reveals/reveals_types.h"

#include "src/levels/reveals/ImageSizeIncrease.h"
#include "src/levels/reveals/Level_106.h"
#include "src/levels/reveals/Level_109.h"
#include "src/levels/reveals/Level_157.h"
#include "src/levels/reveals/Level_6_DragColider.h"
#include "src/levels/reveals/OnCollision101.h"
#include "src/levels/reveals/OnCollision194.h"
#include "src/levels/reveals/OnCollisionCamera109.h"
#include "src/levels/reveals/OnCollisionFram109.h"
#include "src/levels/reveals/OnCollisionLevel107.h"
#include "src/levels/reveals/OnCollisionLevel119.h"
#include "src/levels/reveals/OnCollisionLevel76.h"

namespace mindbend {

void register_reveals_types(engine::registry& types) {
    // MouseTrapped is an op because the class never calls it itself; the tween's end reaches it by
    // name.
    types.add<OnCollision101, BaseStage>("OnCollision101")
        .field("mouseAnime", &OnCollision101::mouseAnime)
        .field("cheeze", &OnCollision101::cheeze)
        .field("cheezeInTrap", &OnCollision101::cheezeInTrap)
        .field("trap1", &OnCollision101::trap1)
        .field("trap2", &OnCollision101::trap2)
        .op("MouseTrapped", &OnCollision101::MouseTrapped);

    types.add<OnCollisionLevel107, BaseStage>("OnCollisionLevel107");

    // picTaken is not registered, so it starts from its default, false.
    types.add<Level_109, BaseStage>("Level_109");
    // EnablePicDrag is registered under the same string the class passes to invoke(); keep the two
    // equal.
    types.add<OnCollisionCamera109>("OnCollisionCamera109")
        .field("mainLevel", &OnCollisionCamera109::mainLevel)
        .field("CameraFlash", &OnCollisionCamera109::CameraFlash)
        .field("printerPicture", &OnCollisionCamera109::printerPicture)
        .field("picDrag", &OnCollisionCamera109::picDrag)
        .op("EnablePicDrag", &OnCollisionCamera109::EnablePicDrag);
    types.add<OnCollisionFram109>("OnCollisionFram109")
        .field("frameWithBodyBuilder", &OnCollisionFram109::frameWithBodyBuilder)
        .field("frameWithMan", &OnCollisionFram109::frameWithMan)
        .field("manOnSofa", &OnCollisionFram109::manOnSofa)
        .field("manStanding", &OnCollisionFram109::manStanding)
        .field("mainLevel", &OnCollisionFram109::mainLevel);

    types.add<OnCollisionLevel119>("OnCollisionLevel119").field("tapTiger", &OnCollisionLevel119::tapTiger);

    // currentValue is exposed beside Correctvalue: a value set here is what CheckAnswer() compares
    // until UpdatePercentText() first runs.
    types.add<Level_106, BaseStage>("Level_106")
        .field("slider", &Level_106::slider)
        .field("percentText", &Level_106::percentText)
        .field("currentValue", &Level_106::currentValue)
        .field("Correctvalue", &Level_106::Correctvalue)
        .field("canvas", &Level_106::canvas)
        .op("UpdatePercentText", &Level_106::UpdatePercentText)
        .op("CheckAnswer", &Level_106::CheckAnswer);

    // The key is spelled as the member is, and templates have to match it letter for letter.
    types.add<Level_157, BaseStage>("Level_157").field("settingCavnas", &Level_157::settingCavnas);

    types.add<OnCollisionLevel76, BaseStage>("OnCollisionLevel76")
        .field("dragInput1", &OnCollisionLevel76::dragInput1)
        .field("dragInput2", &OnCollisionLevel76::dragInput2);

    // currentStep can be preset too: starting at 1 with maxSteps 3, two tools start the throw
    // instead of three.
    types.add<ImageSizeIncrease>("ImageSizeIncrease")
        .field("image", &ImageSizeIncrease::image)
        .field("imageStartSize", &ImageSizeIncrease::imageStartSize)
        .field("imageIncrementBy", &ImageSizeIncrease::imageIncrementBy)
        .field("currentStep", &ImageSizeIncrease::currentStep)
        .field("maxSteps", &ImageSizeIncrease::maxSteps)
        .field("throwSnowBall", &ImageSizeIncrease::throwSnowBall);

    types.add<OnCollision194>("OnCollision194")
        .field("anime", &OnCollision194::anime)
        .field("_Drag", &OnCollision194::_Drag)
        .field("col", &OnCollision194::col);

    // These ops share their names with the stage verdicts, but the class is not a BaseStage, so
    // binding them opens the result panels directly.
    types.add<Level_6_DragColider>("Level_6_DragColider")
        .op("AnswerRight", &Level_6_DragColider::AnswerRight)
        .op("AnswerWrong", &Level_6_DragColider::AnswerWrong);
}

}  // namespace mindbend
