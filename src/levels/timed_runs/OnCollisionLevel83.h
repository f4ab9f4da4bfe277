// OnCollisionLevel83: a mover that stands still until it picks up its "Correct" object: on touching it
// the pick-up sound plays, the object goes and the Move on this object sets off at speed 2.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class OnCollisionLevel83 : public engine::component {
public:
    engine::handle<engine::audio_source> source;
    engine::audio_clip_ptr sourceclip;

    static constexpr const char* pickup_tag = "Correct";
    static constexpr float speed_after_pickup = 2;

    void on_collision_enter(const engine::contact& c) override { touched(c); }
    void on_trigger_enter(const engine::contact& c) override { touched(c); }

private:
    void touched(const engine::contact& c);
};
