/*
 * Finishes the stage once two fingers are holding targets at the same time. Touches that land on
 * an object with the right tag mark a slot by finger id, and lifting the finger clears it.
 * update() tests the slots before handling the frame's touches, so a finishing touch takes effect
 * on the next update.
 */
#include "src/mechanics/gestures/multipleTouch.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "src/levels/common/TweenAnimation.h"
#include "src/mechanics/drag/drag_support.h"

namespace {

bool lifted(const engine::touch& t) {
    return t.phase == engine::touch_phase::ended || t.phase == engine::touch_phase::cancelled;
}

}  // namespace

void multipleTouch::update() {
    engine::input_system* in = engine::input_system::of(rt());
    if (!in) return;
    const std::vector<engine::touch> touches = in->touches();
    const auto down =
        std::count_if(touches.begin(), touches.end(), [](const engine::touch& t) { return !lifted(t); });
    // The size test comes first because the two slots are read directly. Only fingers 0 and 1
    // count toward the finish.
    const bool both = touchActive.size() >= 2 && touchActive[0] && touchActive[1];
    // isGameFinished makes this happen once, though the fingers may stay down for many frames.
    if (down > 1 && both && !isGameFinished) finish();

    engine::physics_world* world = engine::physics_world::of(rt());
    for (i = 0; i < static_cast<int>(touches.size()); ++i) {
        const engine::touch& t = touches[static_cast<std::size_t>(i)];
        if (t.phase == engine::touch_phase::began) {
            rt().log().info("touch began");
            auto at = mindbend::drag::screen_to_world(rt(), t.position, 0);
            // Skips only the landing touch; lifts still clear their slots when there is no physics
            // world.
            if (!world || !at) continue;
            // The direction is zero, so the ray goes nowhere and tests just the touched point.
            engine::raycast_hit hit = world->raycast(at->xy(), {0, 0});
            if (hit && hit.hit->game_object().compare_tag(right_tag)) {
                rt().log().info(std::to_string(t.finger_id) + "Colliding....");
                mark(t.finger_id, true);
            }
        } else if (lifted(t)) {
            rt().log().info("touch ended");
            mark(t.finger_id, false);
        }
    }
}

// Finger ids without a slot are ignored: with two slots, finger 2 changes nothing.
void multipleTouch::mark(int finger, bool on) {
    if (finger < 0 || finger >= static_cast<int>(touchActive.size())) return;
    touchActive[static_cast<std::size_t>(finger)] = on;
}

void multipleTouch::finish() {
    engine::sprite_renderer* first = game_object().get_component_in_children<engine::sprite_renderer>();
    // The squeeze and its sound belong only to an object whose first sprite has the juicer's name;
    // others go straight to the answer.
    if (first && first->game_object().name == juicer_name) {
        const auto& kids = game_object().children();
        if (!kids.empty())
            if (auto* squeeze = kids.front()->get_component<TweenAnimation>()) squeeze->Play();
        if (engine::audio_source* source = audioSource.get(); source && clip) source->play_one_shot(clip);
    }
    // Set before the answer is given, so the stage already counts as finished while AnswerRight()
    // runs.
    isGameFinished = true;
    AnswerRight();
}
