/*
 * Both sides end in decide(), which closes the stage; isGameOver then drops later contacts, so a
 * bounce onto the other side cannot change the answer.
 */
#include "src/mechanics/collisions/CollisionLevel.h"

#include "src/core/hud/game_calls.h"
#include "src/mechanics/drag/DragInput.h"

void CollisionLevel::awake() {
    BaseStage::awake();
    isClickAble = true;
}

void CollisionLevel::on_collision_enter(const engine::contact& c) {
    if (isGameOver) return;
    if (c.other_tag == "Left")
        decide(false, 0);
    else if (c.other_tag == "Right")
        decide(true, 1);
}

void CollisionLevel::decide(bool right, std::size_t clip_index) {
    if (DragInput* drag = game_object().get_component<DragInput>()) drag->set_enabled(false);
    isGameOver = true;
    if (right)
        AnswerRight();
    else
        AnswerWrong();
    mindbend::halt_gameplay();
    // A short _clip costs only the sound: with one entry, index 1 for "Right" fails the size test
    // and the answer still stands.
    if (clip_index < _clip.size() && _clip[clip_index] && audioSource)
        audioSource->play_one_shot(_clip[clip_index]);
}
