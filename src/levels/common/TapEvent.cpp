/*
 * Forwards a finished tap to the bindings while the component is enabled.
 */
#include "src/levels/common/TapEvent.h"

void TapEvent::on_pointer_up_as_button() {
    if (enabled()) onTap.invoke();
}
