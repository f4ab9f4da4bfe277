/*
 * Runs the tap bindings only while the component and the input switch are on, and just once if
 * `once` is set.
 */
#include "src/levels/common/WorldTap.h"

#include "engine/ui/ui_event_router.h"

void WorldTap::on_pointer_up_as_button() {
    if (!enabled()) return;
    const engine::ui_event_router* router = engine::ui_event_router::of(rt());
    if (router && !router->input_enabled()) return;
    // Checked after the input switch, so a tap refused there does not use up the single one.
    if (once && tapped_) return;
    tapped_ = true;
    onTap.invoke();
}
