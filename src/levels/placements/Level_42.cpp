/*
 * Pours dragged items into the bowl and settles the result after a pause: a contact locks the
 * draggables, `pour` picks the animation and sets a flag, and `check` unlocks what is left or
 * gives the win.
 */
#include "src/levels/placements/Level_42.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_42::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    // Dragging stays off until `check` turns it on again, so pours come one at a time.
    for (const auto& d : dragObjects)
        if (DragInput* drag = d.get()) drag->set_enabled(false);
    pour(*item);
}

void Level_42::play(const char* state) {
    if (engine::animator* a = anime.get()) a->play(state);
}

void Level_42::pour(engine::object& item) {
    mindbend::drop::hide(&item);
    // The flags are tested before the name: after "Milk" has set `milkFill`, the next item sets
    // `porridgeFill` whatever it is called.
    if (milkFill) {
        play("AfterMilk");
        porridgeFill = true;
    } else if (porridgeFill) {
        play("AfterPorridge");
        milkFill = true;
    } else if (item.name == "Milk") {
        play("Milk Fill");
        milkFill = true;
    } else if (item.name == "Porridge") {
        play("Porridge Fill");
        porridgeFill = true;
    }
    // Also runs for an item of another name, which would otherwise leave the draggables locked.
    start_routine(check_later());
}

engine::routine Level_42::check_later() {
    co_await engine::wait_seconds(check_delay_seconds);
    check();
}

void Level_42::check() {
    // All are unlocked first, then the poured ones are locked again below.
    for (const auto& d : dragObjects)
        if (DragInput* drag = d.get()) drag->set_enabled(true);
    DragInput* milk = !dragObjects.empty() ? dragObjects[0].get() : nullptr;
    DragInput* porridge = dragObjects.size() > 1 ? dragObjects[1].get() : nullptr;
    if (milkFill && milk) {
        milk->set_enabled(false);
        engine::object& bottle = milk->game_object();
        if (!bottle.children().empty()) bottle.children().front()->set_active(false);
        bottle.set_active(true);
    }
    if (porridgeFill && porridge) {
        porridge->set_enabled(false);
        porridge->game_object().set_active(true);
    }
    if (milkFill && porridgeFill) {
        mindbend::drop::toggle(ObjectsToEnable, ObjectsToDisable);
        AnswerRight();
    }
}
