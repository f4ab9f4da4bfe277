// Level_51: a zone that swallows up to four items tagged "Correct": each one entering is counted, stops
// touching, plays its own tween and vanishes half a second later with `clip`. A template button calls
// `CheckAnswer`: more than three swallowed wins, fewer fails.
#pragma once

#include "engine/audio/audio_clip.h"
#include "src/core/stage/BaseStage.h"

class Level_51 : public BaseStage {
public:
    int counter = 0;
    engine::audio_clip_ptr clip;

    static constexpr int most_taken = 4;
    static constexpr float swallow_seconds = 0.5f;

    void CheckAnswer();

    void on_trigger_enter(const engine::contact& c) override;
};
