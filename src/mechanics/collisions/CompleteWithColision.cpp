/*
 * Wins once: IsGameOver drops later contacts, and a missing clip or audio source skips only the
 * sound, not the answer.
 */
#include "src/mechanics/collisions/CompleteWithColision.h"

void CompleteWithColision::awake() {
    BaseStage::awake();
    isClickAble = true;
}

void CompleteWithColision::on_collision_enter(const engine::contact& c) {
    if (IsGameOver || c.other_tag != "Correct_Item") return;
    if (!_clip.empty() && _clip[0] && audioSource) audioSource->play_one_shot(_clip[0]);
    IsGameOver = true;
    AnswerRight();
}
