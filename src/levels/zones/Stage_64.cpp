/*
 * Forwards contacts to the level: an entry goes through IncrementCounter and is checked, while an
 * exit only lowers the counter, with no check.
 */
#include "src/levels/zones/Stage_64.h"

#include "src/levels/drop_counter/drop_support.h"

void Stage_64::on_trigger_enter(const engine::contact& c) {
    ::Level_64* level = Level_64.get();
    if (level && mindbend::drop::tagged_item(c, "correctPos")) level->IncrementCounter();
}

void Stage_64::on_trigger_exit(const engine::contact& c) {
    ::Level_64* level = Level_64.get();
    if (level && mindbend::drop::tagged_item(c, "correctPos")) level->counter -= 1;
}
