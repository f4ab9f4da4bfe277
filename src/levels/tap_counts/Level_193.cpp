/*
 * Switches the lists once, at the exact count; later taps only raise the counter.
 */
#include "src/levels/tap_counts/Level_193.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_193::IncrementCounter() {
    counter += 1;
    if (counter == maxCounter) mindbend::drop::toggle(objsToEnable, objsToDisable);
}
