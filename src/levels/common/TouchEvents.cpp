/*
 * Follows fingers by id from press to release and runs the bindings at each change. Every update
 * first releases held fingers the input system no longer knows, then goes through the current
 * touches. `held_` links the two: a finger enters it on an accepted press, and only a finger in it
 * can cause a release or a click.
 */
#include "src/levels/common/TouchEvents.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_event_router.h"
#include "src/mechanics/drag/drag_support.h"

bool TouchEvents::accepting_input() const {
    if (mindbend::drag::gameplay_halted()) return false;
    const engine::ui_event_router* router = engine::ui_event_router::of(rt());
    // Without a UI router there is no switch to consult, so input counts as on.
    return !router || router->input_enabled();
}

void TouchEvents::update() {
    const engine::input_system* in = engine::input_system::of(rt());
    if (!in) return;
    // Fingers that vanished without an end (a scene change, a lost device) count as lifted.
    for (std::size_t i = 0; i < held_.size();) {
        if (in->find_touch(held_[i])) {
            ++i;
            continue;
        }
        // Erasing moves the next finger to index i, so i does not advance here. The finger is gone
        // from `held_` before the bindings run, and the size is read again each round in case they
        // change the list.
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
        pointer_up.invoke();
    }
    // The loop walks its own copy of the touches, so nothing a binding does can disturb it.
    const std::vector<engine::touch> touches = in->touches();
    for (const engine::touch& t : touches) {
        if (!is_active_and_enabled()) return;  // a binding may switch this object off
        const auto held = std::find(held_.begin(), held_.end(), t.finger_id);
        if (t.phase == engine::touch_phase::began) {
            if (held != held_.end() || !accepting_input()) continue;
            if (mindbend::drag::finger_on_ui(rt(), t.finger_id)) continue;
            if (!mindbend::drag::grabs(game_object(), t.position)) continue;
            held_.push_back(t.finger_id);
            pointer_down.invoke();
        } else if (t.phase == engine::touch_phase::ended || t.phase == engine::touch_phase::cancelled) {
            if (held == held_.end()) continue;
            held_.erase(held);
            pointer_up.invoke();
            // The release above ran regardless of the input switch; a click also needs a true end,
            // not a cancel, with input on and the finger still over the object.
            if (t.phase == engine::touch_phase::ended && accepting_input() &&
                mindbend::drag::grabs(game_object(), t.position))
                click.invoke();
        }
    }
}

void TouchEvents::on_disable() {
    // Held fingers are forgotten without running `pointer_up`, so their later lift causes neither
    // a release nor a click.
    held_.clear();
}
