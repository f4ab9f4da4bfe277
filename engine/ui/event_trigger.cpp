/*
 * Claims only the bound event kinds.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

unsigned event_trigger::handled_events() const {
    unsigned m = 0;
    // A binding on pointer_up alone must still claim the press, as there is no separate mask bit
    // for the release.
    if (!pointer_down.empty() || !pointer_up.empty()) m |= ui_events::down;
    if (!pointer_click.empty()) m |= ui_events::click;
    if (!begin_drag.empty() || !drag.empty() || !end_drag.empty()) m |= ui_events::drag;
    return m;
}

}  // namespace engine
