// OnCollisionLevel103: a slot that wants two pieces at once, the ones tagged "Correct_Item" and
// "Correct". With both in, the clip sounds, the two pieces and `triangle3` give way to `whitetriangle`
// and the level is won. A piece that leaves clears its flag.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BaseStage;

class OnCollisionLevel103 : public engine::component {
public:
    engine::handle<BaseStage> mainLevel;
    bool triangle1InPlace = false;
    bool triangle2InPlace = false;
    engine::handle<engine::object> triangle1;
    engine::handle<engine::object> triangle2;
    engine::handle<engine::object> triangle3;
    engine::handle<engine::object> whitetriangle;
    engine::audio_clip_ptr clip;

    static constexpr const char* first_tag = "Correct_Item";
    static constexpr const char* second_tag = "Correct";

    void on_collision_enter(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;
};
