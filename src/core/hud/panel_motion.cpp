/*
 * Animates a transform's scale from whatever it is at the moment of the call, so a panel caught
 * half open or half closed continues from there.
 */
#include "src/core/hud/panel_motion.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"

namespace mindbend {

namespace {
constexpr float grow_seconds = 0.25f;
constexpr float settle_seconds = 0.25f;
constexpr float shrink_seconds = 0.3f;
}  // namespace

void pop_in(engine::transform& t, engine::vec3 over) {
    auto* tweens = engine::tween_manager::of(t.owner().rt());
    if (!tweens) {
        t.local_scale = {1, 1, 1};
        return;
    }
    // An unfinished pop_out would go on writing the same scale, so it is stopped first.
    tweens->kill_tweens_of(t);
    tweens->sequence()
        .append(tweens->scale(t, over, grow_seconds).ease(engine::ease::OutSine))
        .append(tweens->scale(t, 1.0f, settle_seconds).ease(engine::ease::OutBack));
}

void pop_out(engine::transform& t, const engine::tracked* owner, std::function<void()> done) {
    auto* tweens = engine::tween_manager::of(t.owner().rt());
    if (!tweens) {
        t.local_scale = {0, 0, 0};
        // Here the callback runs before pop_out returns, so callers must not count on a delay.
        if (done) done();
        return;
    }
    tweens->kill_tweens_of(t);
    tweens->scale(t, 0.0f, shrink_seconds).ease(engine::ease::InOutSine).on_complete(owner, std::move(done));
}

}  // namespace mindbend
