/*
 * Forwards each verdict to the gameplay screen's shared instance; when there is none, the call
 * does nothing.
 */
#include "src/levels/reveals/Level_6_DragColider.h"

#include "src/core/hud/GP_UI_Manager.h"

void Level_6_DragColider::AnswerRight() {
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->LvlCompleteCanvas();
}

void Level_6_DragColider::AnswerWrong() {
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->LvlFailCanvas();
}
