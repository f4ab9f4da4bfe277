/*
 * Scales the object from the distance between exactly two touches. A finger going down records the
 * starting distance and scale, and later moved frames step the scale up or down from there. The
 * pinch lasts until the touch count changes or a finger lifts.
 */
#include "src/mechanics/gestures/MultiTouchScaler.h"

#include <algorithm>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "src/mechanics/drag/drag_support.h"

namespace {

bool lifted(const engine::touch& t) {
    return t.phase == engine::touch_phase::ended || t.phase == engine::touch_phase::cancelled;
}

}  // namespace

void MultiTouchScaler::update() {
    engine::input_system* in = engine::input_system::of(rt());
    if (!in) return;
    const std::vector<engine::touch>& touches = in->touches();
    // A third finger also ends the pinch, and it resumes only when a finger goes down again with
    // exactly two touches listed.
    if (touches.size() != 2) {
        isScaling = false;
        return;
    }
    const engine::touch& a = touches[0];
    const engine::touch& b = touches[1];
    auto any = [&](engine::touch_phase p) { return a.phase == p || b.phase == p; };
    // Tested before movement, so a frame in which one finger lands while the other moves only
    // records the start and does not scale.
    if (any(engine::touch_phase::began)) {
        if (mindbend::drag::grabs(game_object(), a.position) &&
            mindbend::drag::grabs(game_object(), b.position)) {
            initialDistance = (a.position - b.position).length();
            isScaling = true;
            // Starts from the present scale, so a new pinch continues from the size the object has
            // now.
            newScale = transform().local_scale;
        }
    } else if (any(engine::touch_phase::moved)) {
        engine::audio_source* source = audioSource.get();
        if (isAudio && source && audioClip) source->play_one_shot(audioClip);
        if (!isScaling) return;
        currentDistance = (a.position - b.position).length();
        const bool grow = scaleMode != ScaleMode::Decrease;
        const bool shrink = scaleMode != ScaleMode::Increase;
        // Only the direction of the change matters: going from 200 to 210 or to 300 adds the same
        // single step. The bounds are tested on x alone, while all three axes take the step.
        if (grow && currentDistance > initialDistance && newScale.x < maxScale)
            newScale = newScale + engine::vec3{1, 1, 1} * scaleSpeed;
        else if (shrink && currentDistance < initialDistance && newScale.x > minScale)
            newScale = newScale - engine::vec3{1, 1, 1} * scaleSpeed;
        transform().local_scale = newScale;
        // Moving the baseline along lets a reversal act at once: 200, 210, 205 grows and then
        // shrinks, though 205 is still wider than the start.
        initialDistance = currentDistance;
    } else if (lifted(a) || lifted(b)) {
        isScaling = false;
    }
}
