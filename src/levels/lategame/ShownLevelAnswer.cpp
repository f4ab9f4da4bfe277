/*
 * Writes the pad's expected answer as text when the component starts.
 */
#include "src/levels/lategame/ShownLevelAnswer.h"

#include <string>

#include "src/core/hud/game_calls.h"
#include "src/mechanics/pads/NumPad.h"

void ShownLevelAnswer::start() {
    const int shown = mindbend::current_level();
    NumPad* pad = game_object().get_component<NumPad>();
    if (!pad || shown <= 0) return;
    // Level 12 with offset 3 gives "15"; a missing pad leaves nothing to write.
    pad->CorrectAns = std::to_string(answer_for(shown, offset));
}
