/*
 * Uses one drop counter both as the index of the next picture and as the trigger of the finale.
 */
#include "src/levels/drop_counter/OnCollisionLevel91.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel91::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    mindbend::drop::hide(item);
    counter += 1;
    // The first drop shows element 1, the second element 2; the bound check covers a shorter list.
    if (static_cast<std::size_t>(counter) < animations.size())
        if (TweenAnimation* shown = animations[static_cast<std::size_t>(counter)].get())
            mindbend::drop::show(&shown->game_object());
    if (counter != finale) return;
    DisableEventSystem();
    for (const auto& a : animations)
        if (TweenAnimation* tween = a.get()) tween->Restart();
}
