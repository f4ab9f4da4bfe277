/*
 * Counts a tap, writes the same number to both labels and closes the card at the limit: with
 * maxCounter 6 the sixth tap is the last.
 */
#include "src/levels/tap_counts/CardChanger.h"

#include <string>

#include "engine/core/object.h"
#include "engine/physics/shape_colliders.h"

void CardChanger::UpdateText() {
    counter += 1;
    const std::string shown = std::to_string(counter);
    if (text1) text1->set_text(shown);
    if (text2) text2->set_text(shown);
    if (counter == maxCounter)
        if (auto* box = game_object().get_component<engine::box_collider>()) box->set_enabled(false);
}
