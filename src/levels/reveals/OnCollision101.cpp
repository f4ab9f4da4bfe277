/*
 * Runs the trap in two phases: the contact baits it and starts the mouse tween, then
 * MouseTrapped() swaps the trap objects and reports the win.
 */
#include "src/levels/reveals/OnCollision101.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollision101::on_collision_enter(const engine::contact& c) {
    if (!mindbend::drop::tagged_item(c, "Correct_Item")) return;
    mindbend::drop::hide(cheeze.get());
    mindbend::drop::show(cheezeInTrap.get());
    // With the box off, a further contact on it cannot start the tween again.
    if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
    DisableEventSystem();
    if (TweenAnimation* anime = mouseAnime.get()) anime->Play();
}

void OnCollision101::MouseTrapped() {
    mindbend::drop::play_stage_clip(*this, 0);
    mindbend::drop::hide(cheezeInTrap.get());
    mindbend::drop::hide(trap1.get());
    mindbend::drop::show(trap2.get());
    AnswerRight();
}
