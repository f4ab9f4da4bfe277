/*
 * Moves the bunny by reading the flags of the holes and then rewriting them to match its new
 * place. The timed first hop and each tool hit go through the same `Hop`, which either finds a
 * free hole or ends the level.
 */
#include "src/levels/chance_games/Mole.h"

#include <algorithm>

#include "src/levels/drop_counter/drop_support.h"

void Mole::on_enable() {
    start_routine(first_hop());
}

engine::routine Mole::first_hop() {
    co_await engine::wait_seconds(first_hop_seconds);
    Hop();
}

void Mole::on_collision_enter(const engine::contact& c) {
    if (c.other_tag == mindbend::drop::tool_tag) Hop();
}

void Mole::Hop() {
    // The shorter list sets the limit, so every index is valid in both.
    const std::size_t n = std::min(holes.size(), allHoles.size());
    // Valid indexes stop at n - 1, so n itself stands for no free hole.
    std::size_t free = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (const Level_33* hole = allHoles[i].get(); hole && hole->isHoleAvailable) {
            free = i;
            break;
        }
    }
    if (free == n) {
        squash();
        return;
    }
    if (engine::object* spot = holes[free].get()) {
        // Only x and y come from the hole; the bunny keeps its own depth.
        const engine::vec3 at = spot->transform().position();
        transform().set_position({at.x, at.y, transform().position().z});
    }
    // The hole it left is released here, unless a tool covers it. With the bunny in 0 and a stone
    // on 1, it hops to 2, hole 0 becomes free and hole 1 stays taken.
    for (std::size_t i = 0; i < n; ++i) {
        Level_33* hole = allHoles[i].get();
        if (!hole) continue;
        if (i == free) {
            hole->isHoleAvailable = false;
            hole->bunnyInHole = true;
            continue;
        }
        hole->bunnyInHole = false;
        if (!hole->stoneOrHammerOnHole) hole->isHoleAvailable = true;
    }
}

void Mole::squash() {
    transform().local_scale = {transform().local_scale.x, squash_scale_y, 0};
    AnswerRight();
    mindbend::drop::play_stage_clip(*this, 0);
}
