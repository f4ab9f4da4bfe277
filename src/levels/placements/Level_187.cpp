/*
 * Gives the win first and then swaps the picture, and does neither once the verdict is closed.
 */
#include "src/levels/placements/Level_187.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_187::AnswerRight() {
    if (!verdict_open()) return;
    BaseStage::AnswerRight();
    mindbend::drop::hide(onObject.get());
    // An index outside the list shows nothing.
    if (currentIdx >= 0 && static_cast<std::size_t>(currentIdx) < optionsArray.size())
        mindbend::drop::show(optionsArray[static_cast<std::size_t>(currentIdx)].get());
}
