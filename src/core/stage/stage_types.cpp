/*
 * Binds BaseStage's configurable fields and its operations to string names in the registry.
 * OrderList, currentIndex, isClickAble and tempScale are not bound: they change while the level is
 * played.
 */
#include "src/core/stage/stage_types.h"

#include "src/core/stage/BaseStage.h"

namespace mindbend {

void register_stage_types(engine::registry& types) {
    // AnswerRight and AnswerWrong are virtual, so calling them through these member pointers on a
    // derived stage runs its override, as with Stage_1::AnswerRight.
    types.add<BaseStage>("BaseStage")
        .field("audioSource", &BaseStage::audioSource)
        .field("RightOrder", &BaseStage::RightOrder)
        .field("CorrectAnswer", &BaseStage::CorrectAnswer)
        .field("collidersArray", &BaseStage::collidersArray)
        .field("_clip", &BaseStage::_clip)
        .op("AnswerRight", &BaseStage::AnswerRight)
        .op("AnswerWrong", &BaseStage::AnswerWrong)
        .op("CompareLists", &BaseStage::CompareLists)
        .op("IsLists", &BaseStage::IsLists)
        .op("ClearList", &BaseStage::ClearList)
        .op("EnableAllColliders", &BaseStage::EnableAllColliders)
        .op("AssignOrderNumber", &BaseStage::AssignOrderNumber)
        .op("ChangeQuestion", &BaseStage::ChangeQuestion)
        .op("PlaceMark", &BaseStage::PlaceMark)
        .op("HideDefaultMarks", &BaseStage::HideDefaultMarks)
        .op("DisableEventSystem", &BaseStage::DisableEventSystem)
        .op("ChangeScale", &BaseStage::ChangeScale)
        .op("ResetScale", &BaseStage::ResetScale)
        .op("SFX", &BaseStage::SFX);
}

}  // namespace mindbend
