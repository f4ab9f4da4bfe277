/*
 * Counting on past maxCounter changes nothing, as the swap happens on the exact match.
 */
#include "src/levels/drop_counter/Level_113.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_113::IncrementCounter() {
    counter += 1;
    if (counter != maxCounter) return;
    mindbend::drop::show(correctBtn.get());
    mindbend::drop::hide(wrongBtn.get());
}
