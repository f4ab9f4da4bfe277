// Registers the main menu's component types: the menu controller, the loading canvas, the quit panel,
// the panels' button handler and the stand-in of panels still to come.
#pragma once

#include "engine/core/registry.h"

namespace mindbend {

void register_menu_types(engine::registry& types);

}  // namespace mindbend
