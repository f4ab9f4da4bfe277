/*
 * Collects the numbers of touching blocks as flags and merges the first pair that fits. Each block
 * reports only its own number, so a merge happens on the report that completes a pair.
 */
#include "src/levels/placements/Level_57.h"

#include "src/levels/drop_counter/drop_support.h"

void Level_57::CheckValue(int n) {
    switch (n) {
        case 36:
            number36 = true;
            break;
        case 88:
            number88 = true;
            break;
        case 124:
            number124 = true;
            break;
        case 455:
            number455 = true;
            break;
        case 491:
            number491 = true;
            break;
        case 543:
            number543 = true;
            break;
        default:
            break;
    }
    merge();
}

void Level_57::join(engine::object* first, engine::object* at, engine::object* made) {
    mindbend::drop::hide(first);
    mindbend::drop::hide(at);
    if (!made) return;
    if (at) {
        const engine::vec3 p = at->transform().position();
        // Only x and y are taken over; the made block keeps its own z and so its depth.
        made->transform().set_position({p.x, p.y, made->transform().position().z});
    }
    made->set_active(true);
}

// At most one rule runs per call. Reports of 36 and then 455 show 491 and clear both flags; once
// 491 and 88 have reported too, the fifth rule makes 579 and wins.
void Level_57::merge() {
    if (number36 && number88) {
        join(obj36.get(), obj88.get(), obj124.get());
        // Spent flags are cleared, or this rule would match again on the next report.
        number36 = number88 = false;
    } else if (number36 && number455) {
        join(obj36.get(), obj455.get(), obj491.get());
        number36 = number455 = false;
    } else if (number88 && number455 && !number36) {
        join(obj88.get(), obj455.get(), obj543.get());
        number88 = number455 = false;
    } else if (number124 && number455) {
        join(obj124.get(), obj455.get(), obj579.get());
        AnswerRight();
    } else if (number88 && number491) {
        join(obj88.get(), obj491.get(), obj579.get());
        AnswerRight();
    } else if (number36 && number543) {
        join(obj36.get(), obj543.get(), obj579.get());
        AnswerRight();
    }
}
