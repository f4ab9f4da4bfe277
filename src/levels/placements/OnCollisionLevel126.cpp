/*
 * Checks a number against the slot named on its own object. A match sets the level's flag and asks
 * it to check; a mismatch shows the false equation and fails.
 */
#include "src/levels/placements/OnCollisionLevel126.h"

#include "src/levels/drop_counter/drop_support.h"

void OnCollisionLevel126::on_collision_enter(const engine::contact& c) {
    engine::object* item = c.other.get();
    Level_126* level = mainLevel.get();
    if (!item || !level) return;
    const bool is_x = game_object().name == x_slot;
    const bool is_y = game_object().name == y_slot;
    if (!is_x && !is_y) return;
    const bool twelve = c.other_tag == "Left", six = c.other_tag == "Right";
    if (!twelve && !six) return;
    if ((is_x && twelve) || (is_y && six)) {
        (is_x ? level->xReplaced : level->yReplaced) = true;
        level->CheckAnswer();
        mindbend::drop::hide(item);
        mindbend::drop::hide(&game_object());
        return;
    }
    // The 6 put in X leaves Y open, and the 12 put in Y leaves X open.
    level->show_equation(is_x ? "6 + 55 - Y = 61" : "X + 55 - 12 = 61");
    mindbend::drop::hide(item);
    level->AnswerWrong();
}
