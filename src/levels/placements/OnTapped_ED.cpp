/*
 * Shows a switch by swapping its two object lists and keeps the level's count in step, by one for
 * a tap or set outright for the master.
 */
#include "src/levels/placements/OnTapped_ED.h"

#include "src/levels/drop_counter/drop_support.h"

void OnTapped_ED::show_state(bool on) {
    if (on)
        mindbend::drop::toggle(onObjects, offObjects);
    else
        mindbend::drop::toggle(offObjects, onObjects);
    switchOn = on;
}

void OnTapped_ED::SwitchOnOff() {
    Level_138* level = mainLevel.get();
    if (switchOn) {
        for (const auto& o : onObjects) mindbend::drop::hide(o.get());
        for (const auto& o : offObjects) mindbend::drop::show(o.get());
        switchOn = false;
        if (level) level->DecrementCounter();
        return;
    }
    mindbend::drop::toggle(onObjects, offObjects);
    switchOn = true;
    if (level) level->IncrementCounter();
}

void OnTapped_ED::AllSwitchesOnOff() {
    Level_138* level = mainLevel.get();
    const bool on = !allSwitchesOn;
    if (on)
        mindbend::drop::toggle(onObjects, offObjects);
    else
        mindbend::drop::toggle(offObjects, onObjects);
    // `show_state` does not touch the count, so the total is written once, below, instead of step
    // by step.
    for (const auto& s : switches)
        if (OnTapped_ED* other = s.get()) other->show_state(on);
    allSwitchesOn = on;
    if (!level) return;
    // Set and not added: turning all on gives 3 however many were on before, and turning all off
    // gives 0.
    level->counter = on ? Level_138::switches_needed : 0;
    if (on && level->lastLightRemoved) level->AnswerRight();
}
