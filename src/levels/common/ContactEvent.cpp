/*
 * Passes both kinds of contact through one filter before the bindings run.
 */
#include "src/levels/common/ContactEvent.h"

#include "engine/core/object.h"

void ContactEvent::touched(const engine::contact& c) {
    const engine::object* other = c.other.get();
    if ((once && fired) || !enabled() || !other || !other->compare_tag(tag)) return;
    // Set before the bindings run, so with `once` a contact they cause is refused.
    fired = true;
    onContact.invoke();
}
