/*
 * Sorts dropped items by object name: a wanted one is swapped for its placed twin and counted, and
 * other tagged items just cause the sound.
 */
#include "src/levels/drop_counter/Level_139.h"

#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"

engine::object* Level_139::placed_twin(const std::string& name) const {
    if (name == "rock") return rock.get();
    if (name == "pin") return pin.get();
    if (name == "fish") return fish.get();
    return nullptr;
}

void Level_139::on_collision_enter(const engine::contact& c) {
    engine::object* item = mindbend::drop::tagged_item(c, mindbend::drop::tool_tag);
    if (!item) return;
    if (item->name == "rock" || item->name == "pin" || item->name == "fish") {
        // Cleared before hiding, so the drag script no longer has its return to the start position
        // switched on.
        if (auto* drag = item->get_component<DragInput>()) drag->returnstartPos = false;
        mindbend::drop::hide(item);
        mindbend::drop::show(placed_twin(item->name));
        counter += 1;
    }
    // Tested after every tagged drop, so a further item arriving when the count is already three
    // switches the lists again.
    if (counter == needed) mindbend::drop::toggle(objectsToEnable, objectsToDisable);
    mindbend::drop::play_once(audioSource.get(), clip);
}
