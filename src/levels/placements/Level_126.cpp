/*
 * Shows the equation's progress from two flags and wins when both are set.
 */
#include "src/levels/placements/Level_126.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_126::show_equation(const std::string& text) {
    if (engine::ui_text* t = equationText.get()) t->set_text(text);
}

void Level_126::CheckAnswer() {
    // With neither number placed, there is no sound and no change of text.
    if (!xReplaced && !yReplaced) return;
    mindbend::drop::play_once(audioSource.get(), clip);
    if (xReplaced && yReplaced) {
        show_equation("12 + 55 - 6 = 61");
        AnswerRight();
    } else if (xReplaced) {
        show_equation("12 + 55 - Y = 61");
    } else {
        show_equation("X + 55 - 6 = 61");
    }
}
