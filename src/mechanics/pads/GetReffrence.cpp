/*
 * Records each tap in the stage's own OrderList and currentIndex, so several targets build one
 * shared answer.
 */
#include "src/mechanics/pads/GetReffrence.h"

#include "src/core/stage/BaseStage.h"

void GetReffrence::Get_Id() {
    BaseStage* stage = Obj_Stage.get();
    if (!stage) return;
    stage->OrderList.push_back(id);
    stage->currentIndex += 1;
    if (tapOrderAuto && stage->currentIndex == static_cast<int>(stage->RightOrder.size()))
        stage->CompareLists();
}
