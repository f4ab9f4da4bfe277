// Lvl_183CollisionStay: the target of level 183 that counts the "Rabbit" objects reaching it on its stage
// (`currentIndex` toward CorrectAnswer). Each arrival opens `eye` a little and, 0.1 s later, stops that
// rabbit being dragged; the last one swaps `OffeyeBrow` for `eyeBrow` and wins the level.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/core/stage/BaseStage.h"

class SmoothDragInput;

class Lvl_183CollisionStay : public engine::component {
public:
    engine::handle<BaseStage> stage;
    engine::handle<engine::object> eye;
    engine::handle<engine::object> eyeBrow;
    engine::handle<engine::object> OffeyeBrow;
    engine::handle<engine::audio_source> audioSource;

    static constexpr const char* rabbit_tag = "Rabbit";
    static constexpr float eye_step = 0.083f;
    static constexpr double lock_delay = 0.1;

    void on_collision_enter(const engine::contact& c) override;

private:
    engine::routine lock_later(engine::handle<SmoothDragInput> drag);
};
