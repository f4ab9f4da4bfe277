/*
 * Both helpers look their target up at the moment of the call and treat a missing one as a normal
 * case.
 */
#include "src/levels/common/level_support.h"

#include "src/core/hud/game_calls.h"
#include "src/core/session/GameManager.h"

namespace mindbend::level {

bool halted() {
    const GameManager* gm = game_manager();
    return gm && gm->IsGamePlayHalted;
}

void set_text(const engine::handle<engine::ui_text>& text, const std::string& s) {
    if (engine::ui_text* t = text.get()) t->set_text(s);
}

}  // namespace mindbend::level
