// Level_157: a level that brings its own settings-style panel. On its first frame the gameplay pause icon
// goes and `settingCavnas` is bound to the main camera; the panel's buttons decide the answer.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "src/core/stage/BaseStage.h"

class Level_157 : public BaseStage {
public:
    engine::handle<engine::canvas> settingCavnas;

    void start() override;
};
