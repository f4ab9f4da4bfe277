// Small calls the level scripts share: the gameplay halt as the scripts read it, and setting a text that
// may be unset.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"

namespace mindbend::level {

// GameManager.IsGamePlayHalted; false without a gameplay session.
bool halted();

void set_text(const engine::handle<engine::ui_text>& text, const std::string& s);

}  // namespace mindbend::level
