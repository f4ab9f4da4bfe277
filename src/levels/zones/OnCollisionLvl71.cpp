/*
 * Turns contact callbacks into a test of lying still for a second. Entering remembers the item's
 * DragInput, staying starts or cancels the wait depending on whether the item is being dragged,
 * and hold() gives the verdict through the Level_71 the slots report to. Leaving only clears the
 * remembered handle; a wait that ends with no item remembered decides nothing.
 */
#include "src/levels/zones/OnCollisionLvl71.h"

#include "src/core/session/GameManager.h"
#include "src/levels/drop_counter/drop_support.h"

namespace {

bool gameplay_halted() {
    const GameManager* gm = GameManager::Instance.get();
    return gm && gm->IsGamePlayHalted;
}

}  // namespace

void OnCollisionLvl71::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    // A remembered item keeps the slot until it leaves; a second one touching meanwhile is
    // ignored.
    if (!item || currentDragObject) return;
    currentDragObject = item->get_component<DragInput>();
}

void OnCollisionLvl71::on_collision_stay(const engine::contact& c) {
    if (isGameOver || !mindbend::drop::tagged_item(c, mindbend::drop::tool_tag)) return;
    DragInput* item = currentDragObject.get();
    if (!item) return;
    if (item->isDragging) {
        if (holdTimerRunning) stop_hold();
    } else if (!holdTimerRunning && !gameplay_halted()) {
        holdTimerRunning = true;
        holdTimer = start_routine(hold());
    }
}

void OnCollisionLvl71::on_collision_exit(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (isGameOver || !item) return;
    if (currentDragObject && &currentDragObject->game_object() == item) currentDragObject = nullptr;
}

void OnCollisionLvl71::stop_hold() {
    stop_routine(holdTimer);
    holdTimerRunning = false;
}

engine::routine OnCollisionLvl71::hold() {
    co_await engine::wait_seconds(hold_seconds);
    holdTimerRunning = false;
    // Read the handle after the wait, not before, since the item may have left in between.
    DragInput* item = currentDragObject.get();
    Level_71* level = mainLevel.get();
    if (!item || !level) co_return;
    if (item->itemId == itemID) {
        level->counter += 1;
        mindbend::drop::show(objectPlaced.get());
        level->CheckAnswer();
        mindbend::drop::hide(&item->game_object());
        isGameOver = true;
        game_object().set_active(false);
    } else if (!level->IsGameOver) {
        // The level's flag is shared by its slots, so only the first misplaced item fails the
        // level.
        isGameOver = true;
        level->IsGameOver = true;
        level->PlaceMark(&transform());
        level->AnswerWrong();
    }
}
