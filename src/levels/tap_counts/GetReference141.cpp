/*
 * Turns a tap into progress or failure for the shared level. start() looks up the tween and
 * collider on its own object, overwriting whatever those handles held, and PerformTask() uses
 * them.
 */
#include "src/levels/tap_counts/GetReference141.h"

#include "engine/core/object.h"
#include "src/levels/tap_counts/Level_141.h"

void GetReference141::start() {
    anime = game_object().get_component<TweenAnimation>();
    _collider2D = game_object().get_component<engine::box_collider>();
}

void GetReference141::PerformTask() {
    // Switched off before the level is told, so one object cannot count twice.
    if (engine::box_collider* box = _collider2D.get()) box->set_enabled(false);
    if (TweenAnimation* t = anime.get()) t->Restart();
    Level_141* level = mainLevel.get();
    if (!level) return;
    if (isUpdateCounter)
        level->UpdateCounter();
    else
        level->AnswerWrong();
}
