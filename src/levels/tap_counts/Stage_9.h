// Stage_9: a stage whose right answer takes five calls: the fourth shows `Green_Btn`, the fifth is the
// real right answer. Its drag checks fail the level when the object was tapped instead of dragged:
// ChcekIsDraging raises the flag at a drag's start, FsChcekIsDraging lowers it 0.5 s after the drag
// ends (unless another drag starts first), and ifChcekIsDraging (on release) fails 0.2 s later when the
// flag is down.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/core/stage/BaseStage.h"

class Stage_9 : public BaseStage {
public:
    bool isDraging = false;
    engine::handle<engine::object> Green_Btn;
    int count = 0;

    static constexpr int green_at = 4;
    static constexpr int right_at = 5;
    static constexpr double flag_seconds = 0.5;
    static constexpr double check_seconds = 0.2;

    void AnswerRight() override;
    void ChcekIsDraging();
    void FsChcekIsDraging();
    void ifChcekIsDraging();

private:
    engine::routine lower_flag();
    engine::routine check_flag();

    engine::routine_id lowering_ = 0;
};
