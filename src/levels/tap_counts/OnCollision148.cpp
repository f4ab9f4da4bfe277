/*
 * Latches a dot as touched once a contact carries the line's tag.
 */
#include "src/levels/tap_counts/OnCollision148.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollision148::touched(const engine::contact& c) {
    // The flag is only ever raised here, so later contacts with other objects leave it true.
    if (mindbend::drop::tagged_item(c, line_tag)) isCollide = true;
}
