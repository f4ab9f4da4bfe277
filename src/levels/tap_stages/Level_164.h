// Level_164: tap `tapReq` times before the clock ends, each tap only while the go phase lasts. The
// template's animation opens and closes the go phases (True, False) and tints its signal for the phase
// (CheckISClick); each tapped object shows whether its tap fell in a go phase (green) or not (red). The
// `tapReq`-th tap decides: right when every tap was green. The clock ending first fails.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/picture_field.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class Level_164 : public BaseStage {
public:
    bool isClicked = false;
    engine::picture redImage;
    engine::picture greenImage;
    int redCounter = 0;
    int greenCounter = 0;
    int tapReq = 0;
    int nooftap = 0;
    engine::handle<engine::ui_text> timerText;
    int maxTime = 3;
    int currenTime = 0;
    engine::color green{0.2f, 0.76f, 0.5f, 1};

    void CheckIFClick(engine::sprite_renderer* r);
    void CheckISClick(engine::sprite_renderer* r);
    void True();
    void False();
    void NextStage();

    void start() override;

private:
    engine::routine countdown();

    engine::routine_id countdown_ = 0;
};
