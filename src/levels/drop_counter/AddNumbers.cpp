/*
 * Judges after every addition: with CorrectAnswer 10, 4 then 6 wins, while 4 then 7 loses.
 */
#include "src/levels/drop_counter/AddNumbers.h"

void AddNumbers::AddNumber(int number) {
    sum += number;
    if (sum == CorrectAnswer)
        AnswerRight();
    else if (sum > CorrectAnswer)
        AnswerWrong();
}
