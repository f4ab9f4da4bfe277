#include "src/levels/chance_games/Level_33.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_33::DisableHole() {
    isHoleAvailable = false;
}

void Level_33::EnableHole() {
    if (!stoneOrHammerOnHole && !bunnyInHole) isHoleAvailable = true;
}

// A contact stays from the step it begins, so the first report covers the hole as well.
void Level_33::on_collision_enter(const engine::contact& c) {
    on_collision_stay(c);
}

void Level_33::on_collision_stay(const engine::contact& c) {
    if (c.other_tag != mindbend::drop::tool_tag) return;
    stoneOrHammerOnHole = true;
    isHoleAvailable = false;
}

void Level_33::on_collision_exit(const engine::contact& c) {
    if (c.other_tag != mindbend::drop::tool_tag || bunnyInHole) return;
    stoneOrHammerOnHole = false;
    isHoleAvailable = true;
}
