/*
 * Runs one shark's swimming, turning and eating, with the outcome shared through `allSharks`.
 * Walls call `ChangeDirection`, catches raise `fishAte`, and every catch checks the whole list for
 * a shark that has not eaten. An ending sets `isGameOver` on the listed sharks, which stops both
 * their movement and their catches.
 */
#include "src/levels/movers/FishMovement.h"

#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"
#include "src/levels/drop_counter/drop_support.h"

void FishMovement::start() {
    if (TweenAnimation* anime = fishAnime.get()) anime->Play();
    sp = game_object().get_component<engine::sprite_renderer>();
}

void FishMovement::update() {
    if (isGameOver) return;
    // The world's right axis taken in the shark's own frame: along the shark's own right axis.
    engine::transform& t = transform();
    // The sign carries the heading: speed 2 over 0.02 seconds gives -0.04 to the left, 0.04 to the
    // right.
    const float step = sharkSpeed * static_cast<float>(rt().time().delta) * (directionLeft ? -1.0f : 1.0f);
    const float r = t.rotation() * std::numbers::pi_v<float> / 180;
    const engine::vec3 p = t.position();
    t.set_position({p.x + std::cos(r) * step, p.y + std::sin(r) * step, p.z});
}

void FishMovement::ChangeDirection() {
    const bool was_left = directionLeft;
    directionLeft = !directionLeft;
    // The unflipped picture goes with swimming left, so turning right sets the flip.
    if (engine::sprite_renderer* s = sp.get()) s->flip_x = was_left;
}

void FishMovement::RespawnFish() {
    mindbend::drop::show(fish.get());
    if (TweenAnimation* anime = fishAnime.get()) anime->Restart();
}

void FishMovement::stop_all_sharks() {
    for (auto& shark : allSharks)
        if (FishMovement* s = shark.get()) s->isGameOver = true;
    // Set here too, in case the list does not hold this shark.
    isGameOver = true;
}

void FishMovement::on_collision_enter(const engine::contact& c) {
    if (isGameOver || !mindbend::drop::tagged_item(c, "Finish")) return;
    fishAte += 1;
    mindbend::drop::play_stage_clip(*this, 0);
    if (engine::object* f = fish.get()) {
        // The fish is moved home while hidden, so it does not appear to jump there.
        f->set_active(false);
        if (engine::object* home = fishStartPos.get())
            f->transform().set_position(home->transform().position());
        invoke("RespawnFish", respawn_seconds);
    }
    // With a limit of 1, the first catch passes and the second fails.
    if (fishAte > maxFishEatAllowed) {
        stop_all_sharks();
        AnswerWrong();
    }
    // Empty handles are skipped and do not hold back the win.
    bool all_fed = true;
    for (auto& shark : allSharks)
        if (const FishMovement* s = shark.get(); s && s->fishAte == 0) all_fed = false;
    if (all_fed) {
        stop_all_sharks();
        isComplete = true;
        AnswerRight();
    }
}
