// Level_57: number blocks that merge when pushed together (OnCollisionLvl57). Each block that touches
// another sets its number's flag; the first rule whose flags are set merges the pair into the block of
// their sum, at the second block's place: 36 + 88 = 124, 36 + 455 = 491, 88 + 455 = 543. A merge that
// makes 579 (124 + 455, 88 + 491, 36 + 543) wins. Flags of pairs that make nothing stay set.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class Level_57 : public BaseStage {
public:
    bool number36 = false, number88 = false, number455 = false;
    bool number124 = false, number491 = false, number543 = false;
    engine::handle<engine::object> obj36, obj88, obj455, obj124, obj491, obj543, obj579;

    void CheckValue(int n);

private:
    void merge();
    // Hides both blocks and shows `made` where `at` was.
    void join(engine::object* first, engine::object* at, engine::object* made);
};
