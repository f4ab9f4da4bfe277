/*
 * Judges a dropped option at once and leaves the picture swap to a routine that ends `delay`
 * seconds later; `itemID` carries the choice from one to the other.
 */
#include "src/levels/placements/Level_187_Collison.h"

#include "engine/physics/collider.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

void Level_187_Collison::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    const DragInput* drag = item ? item->get_component<DragInput>() : nullptr;
    // One answer per attempt: a second option arriving before the verdict's ending is not taken.
    if (!drag || taken_) return;
    // Nothing in this class clears the flag again, so the slot takes one option in its lifetime.
    taken_ = true;
    itemID = drag->itemId;
    // Started before the stage is looked up, so the reveal runs even when no stage is bound.
    start_routine(reveal_later());
    if (auto* col = item->get_component<engine::collider>()) col->set_enabled(false);
    mindbend::drop::hide(item);
    BaseStage* stage = _baseStage.get();
    if (!stage) return;
    stage->PlaceMark(&transform());
    if (CorrectAnwser == itemID)
        stage->AnswerRight();
    else
        stage->AnswerWrong();
}

engine::routine Level_187_Collison::reveal_later() {
    co_await engine::wait_seconds(delay);
    for (const auto& o : ObjsToDisable) mindbend::drop::hide(o.get());
    // Ids count from 1: id 3 shows entry 2, while id 0 gives -1 and shows nothing.
    const int index = itemID - 1;
    if (index >= 0 && static_cast<std::size_t>(index) < optionsArray.size())
        mindbend::drop::show(optionsArray[static_cast<std::size_t>(index)].get());
    mindbend::drop::hide(OTD.get());
}
