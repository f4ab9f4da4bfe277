// OnCollisionLevel137: a draggable judge. Items 1, 2 and 3 (DragInput ids, tagged "DargTool") dropped on
// it are hidden and show `ball1`..`ball3` on it; after the third it becomes draggable itself (its own
// DragInput, off until then), and taking it to an object tagged "Finish" wins the level with stage clip 0.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drag/DragInput.h"

class OnCollisionLevel137 : public BaseStage {
public:
    engine::handle<engine::object> ball1;
    engine::handle<engine::object> ball2;
    engine::handle<engine::object> ball3;
    engine::handle<DragInput> _dragInput;
    int counter = 0;

    static constexpr const char* finish_tag = "Finish";
    static constexpr int needed = 3;

    void start() override;
    void on_collision_enter(const engine::contact& c) override;

private:
    engine::object* ball_for(int id) const;
};
