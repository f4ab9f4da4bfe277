/*
 * Maps a touching object by its name to one of two level flags, which entry sets and exit clears;
 * only entry asks for a verdict.
 */
#include "src/levels/placements/OnCollisionLevel85.h"

#include "engine/core/object.h"

bool* OnCollisionLevel85::flag_for(const engine::contact& c) const {
    const engine::object* other = c.other.get();
    Level_85* level = mainLevel.get();
    if (!other || !level) return nullptr;
    if (other->name == "1") return &level->firstTringle;
    if (other->name == "2") return &level->secondTringle;
    return nullptr;
}

void OnCollisionLevel85::on_collision_enter(const engine::contact& c) {
    if (bool* flag = flag_for(c)) {
        *flag = true;
        // `mainLevel` is set here, as `flag_for` returns null without it.
        mainLevel->CheckAnswer();
    }
}

void OnCollisionLevel85::on_collision_exit(const engine::contact& c) {
    if (bool* flag = flag_for(c)) *flag = false;
}
