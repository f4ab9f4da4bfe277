/*
 * Fills a bar with a tween and then changes scene from a routine. Each tween step passes through
 * filled_a_step, which hands over to load_after_delay once per enabling, guarded by `sceneLoaded`.
 */
#include "src/meta/menu/LoadScene.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"

void LoadScene::on_enable() {
    sceneLoaded = false;
    loadingTween = 0;
    if (FillBar) FillBar->set_fill_amount(0);
    if (GlowImages) GlowImages->set_active(false);
    // Stops a tween from an earlier enabling, so that two never drive the same bar.
    if (tween) tween->kill();
    auto* tweens = engine::tween_manager::of(rt());
    if (!tweens) {
        rt().log().warn("LoadScene: no tween manager; loading scene " + std::to_string(sceneIndex) +
                        " at once");
        LoadScenes();
        return;
    }
    tween = &tweens->to(this, &LoadScene::loadingTween, 1.0f, FillSeconds).unscaled().on_step(this, [this] {
        filled_a_step();
    });
}

void LoadScene::on_disable() {
    if (tween) tween->kill();
    tween.reset();
}

void LoadScene::filled_a_step() {
    if (FillBar) FillBar->set_fill_amount(loadingTween);
    const float fill = FillBar ? FillBar->fill_amount : loadingTween;
    if (sceneLoaded || fill < LoadAt) return;
    // Set before the routine starts, because the steps between 0.98 and 1 come through here too
    // and would each start another load.
    sceneLoaded = true;
    if (GlowImages) GlowImages->set_active(true);
    start_routine(load_after_delay());
}

engine::routine LoadScene::load_after_delay() {
    co_await engine::wait_realtime(LoadDelaySeconds);
    LoadScenes();
}

void LoadScene::LoadScenes() {
    // With three scenes the valid indices are 0 to 2; 3 is logged and the current scene stays.
    if (sceneIndex < 0 || sceneIndex >= rt().scene_count()) {
        rt().log().error("LoadScene: there is no scene " + std::to_string(sceneIndex) + " to load");
        return;
    }
    rt().load_scene(sceneIndex);
}
