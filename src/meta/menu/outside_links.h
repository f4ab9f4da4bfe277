// The ways out of the game that the menu and the panels offer: a link opened in the system browser and
// the share sheet (on the desktop the share text goes to the clipboard and a toast says so).
#pragma once

#include <string>

namespace engine {
class runtime;
}

namespace mindbend {

void open_outside_link(engine::runtime& rt, const std::string& link);
// Shares the game's message; a failure is logged as "Exception : " with the reason.
void share_game(engine::runtime& rt);

}  // namespace mindbend
