/*
 * Keeps the die's state in currentDiceValue, which is also the index of its picture in allDice.
 * Each roll or step picks a value and has show_face switch on that entry and switch off the
 * others.
 */
#include "src/levels/chance_games/DiceRoller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/common/play_switches.h"
#include "src/levels/drop_counter/drop_support.h"

int DiceRoller::face_count() const {
    // Entry 0 is no face: 7 entries make 6 faces, and an empty list still counts as 1.
    return std::max(1, static_cast<int>(allDice.size()) - 1);
}

void DiceRoller::on_enable() {
    RollDice();
}

void DiceRoller::RollDice() {
    mindbend::drop::hide(DiceAnim.get());
    // With 6 faces and a maximum of 9, top is 6; the range's upper end is exclusive, hence top +
    // 1.
    const int top = std::clamp(maxRandomNumber, 1, face_count());
    const int bottom = std::clamp(minRandomNumber, 1, top);
    currentDiceValue = rt().rng().range(bottom, top + 1);
    show_face(currentDiceValue);
    if (BaseStage* stage = BS.get()) mindbend::drop::play_once(stage->audioSource.get(), clip);
}

void DiceRoller::IncrementDice() {
    mindbend::play::show_input_switch(false);
    if (currentDiceValue >= 0 && static_cast<std::size_t>(currentDiceValue) < allDice.size())
        mindbend::drop::hide(allDice[static_cast<std::size_t>(currentDiceValue)].get());
    mindbend::drop::show(DiceAnim.get());
    start_routine(roll_later());
}

engine::routine DiceRoller::roll_later() {
    co_await engine::wait_seconds(roll_delay_seconds);
    // The die may have been disabled during the wait.
    if (enabled()) RollDice();
}

void DiceRoller::NextDice() {
    mindbend::drop::hide(DiceAnim.get());
    currentDiceValue = currentDiceValue >= face_count() ? 1 : currentDiceValue + 1;
    show_face(currentDiceValue);
}

void DiceRoller::show_face(int value) {
    for (std::size_t i = 0; i < allDice.size(); ++i) {
        if (engine::object* face = allDice[i].get()) face->set_active(static_cast<int>(i) == value);
    }
}
