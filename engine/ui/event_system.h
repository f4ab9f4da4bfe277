// The switch of all UI input: while no event_system is active and enabled in the scene, no button,
// toggle, scrollbar, text field or event trigger reacts (UI still hides the world below it from presses,
// and presses that began before the switch went off still get their release).
#pragma once

#include "engine/core/component.h"

namespace engine {

class event_system : public component {};

}  // namespace engine
