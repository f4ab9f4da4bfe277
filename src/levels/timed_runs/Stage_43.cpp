/*
 * Reports cars entering and leaving a parking spot to the owning level, and briefly locks the
 * van's drag if the van enters instead.
 */
#include "src/levels/timed_runs/Stage_43.h"

#include "engine/core/object.h"
#include "src/levels/timed_runs/Level_43.h"
#include "src/mechanics/drag/DragInput.h"

void Stage_43::on_trigger_enter(const engine::contact& c) {
    const engine::object* other = c.other.get();
    if (!other) return;
    if (other->compare_tag(car_tag)) {
        // The leading :: is needed because the member handle Level_43 hides the class of the same
        // name.
        if (::Level_43* owner = Level_43.get()) {
            owner->counter += 1;
            // Counting comes before the check, so the second car is seen as 2.
            owner->CheckAnswer();
        }
    }
    if (other->name == van_name)
        if (DragInput* van = correctVan.get()) {
            van->set_enabled(false);
            start_routine(unlock_van());
        }
}

void Stage_43::on_trigger_exit(const engine::contact& c) {
    const engine::object* other = c.other.get();
    if (other && other->compare_tag(car_tag))
        if (::Level_43* owner = Level_43.get()) owner->counter -= 1;
}

engine::routine Stage_43::unlock_van() {
    co_await engine::wait_seconds(van_lock_seconds);
    if (DragInput* van = correctVan.get()) van->set_enabled(true);
}
