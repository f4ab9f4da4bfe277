/*
 * Turns a right answer into a one-time swap from one phase's objects to the next, without closing
 * the attempt.
 */
#include "src/levels/lategame/PhaseStage.h"

#include "engine/ui/ui_text.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/game_calls.h"

void PhaseStage::AnswerRight() {
    if (isPassed || !verdict_open()) return;
    isPassed = true;
    // Hiding comes before showing, so an object in both lists ends up shown.
    for (auto& o : phaseObjects)
        if (engine::object* obj = o.get()) obj->set_active(false);
    for (auto& o : nextPhase)
        if (engine::object* obj = o.get()) obj->set_active(true);
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (!nextQuestion.empty() && ui && ui->Question_Text) ui->Question_Text->set_text(nextQuestion);
    mindbend::play_sfx(1);
}
