// LoadScene: the loading canvas of both scenes. Each time it is enabled its bar fills from empty over
// 3 s of real time; the first step at which the bar reaches 0.98 shows the glow and, 1 s of real time
// later, loads scene `sceneIndex` (2, gameplay, unless the one who shows the canvas aims it elsewhere).
// Hidden, it neither fills nor loads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"

class LoadScene : public engine::component {
public:
    static constexpr float FillSeconds = 3.0f;
    static constexpr float LoadAt = 0.98f;
    static constexpr double LoadDelaySeconds = 1.0;

    float loadingTween = 0;
    engine::handle<engine::ui_image> FillBar;
    engine::handle<engine::object> GlowImages;
    bool sceneLoaded = false;
    int sceneIndex = 2;
    engine::tween_handle tween;

    void LoadScenes();

    void on_enable() override;
    void on_disable() override;

private:
    void filled_a_step();
    engine::routine load_after_delay();
};
