/*
 * Sorts each dragged item by id into a delivery, which Level_175 counts and checks, or a mistake,
 * which fails the level at once.
 */
#include "src/levels/drop_counter/OnCollision177.h"

#include "engine/physics/shape_colliders.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

void OnCollision177::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    DragInput* drag = item ? item->get_component<DragInput>() : nullptr;
    Level_175* level = mainLevel.get();
    if (!drag || !level) return;
    if (drag->itemId == itemID) {
        // With its collider off, this target takes no second item.
        if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
        mindbend::drop::hide(item);
        level->IncrementCounter();
        // Must follow the increment: the third delivery makes the counter 3, which equals the
        // default `maxCounter`.
        level->CheckAnswer();
        // Hiding comes first here, so an object in both lists ends up shown, the reverse of
        // drop::toggle.
        for (const auto& o : objsToDisable) mindbend::drop::hide(o.get());
        for (const auto& o : objsToEnable) mindbend::drop::show(o.get());
        return;
    }
    drag->returnstartPos = false;
    drag->set_enabled(false);
    // With an empty list or a dead first handle, the item stays where it was dropped.
    if (!objsToEnable.empty() && objsToEnable.front())
        item->transform().set_position(objsToEnable.front()->transform().position());
    level->AnswerWrong();
}
