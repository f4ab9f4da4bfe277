/*
 * Runs the click listeners, but only if the button is interactable at that moment.
 */
#include "engine/ui/button.h"

namespace engine {

void button::press() {
    if (is_interactable()) on_click.invoke();
}

}  // namespace engine
