/*
 * Adds up the dice through one helper, used both to avoid a solved start and to give the delayed
 * verdict.
 */
#include "src/levels/chance_games/Level_49.h"

#include "src/levels/common/play_switches.h"

int Level_49::dice_sum() const {
    // A die whose handle is empty adds nothing, so the remaining dice still give a sum.
    int sum = 0;
    for (const auto& die : diceRoller)
        if (const DiceRoller* d = die.get()) sum += d->currentDiceValue;
    return sum;
}

void Level_49::start() {
    sumAllDices = dice_sum();
    // With a target of 7 and dice showing 3 and 4, a round rolls every die and adds up again; the
    // first sum other than 7 ends the loop.
    for (int round = 0; round < max_start_rolls && sumAllDices == CorrectAnswer; ++round) {
        for (const auto& die : diceRoller)
            if (DiceRoller* d = die.get()) d->RollDice();
        sumAllDices = dice_sum();
    }
}

void Level_49::CheckAnswer() {
    start_routine(check_later());
}

engine::routine Level_49::check_later() {
    co_await engine::wait_seconds(check_delay_seconds);
    sumAllDices = dice_sum();
    // Input comes back first, so that a right answer's ending can block it again.
    mindbend::play::show_input_switch(true);
    if (sumAllDices == CorrectAnswer) AnswerRight();
}
