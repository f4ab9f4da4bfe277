// MultiTouchScaler: a two-finger pinch on the object grows or shrinks it by `scaleSpeed` per moved frame.
// A pinch counts only when both fingers are on the object at the moment either goes down; every moved
// frame compares the fingers' screen distance with the last frame's. The bounds are tested before each
// step, so the scale may pass `minScale` or `maxScale` by one step and then stops.
#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

enum class ScaleMode { Increase, Decrease, Both };

template <>
struct engine::enum_names<ScaleMode> {
    static constexpr std::array names{"Increase", "Decrease", "Both"};
};

class MultiTouchScaler : public engine::component {
public:
    ScaleMode scaleMode = ScaleMode::Both;
    float minScale = 0.5f;
    float maxScale = 2;
    float scaleSpeed = 0.01f;
    engine::handle<engine::audio_source> audioSource;
    engine::audio_clip_ptr audioClip;
    bool isAudio = false;
    float initialDistance = 0;
    float currentDistance = 0;
    bool isScaling = false;
    engine::vec3 newScale{};

    void update() override;
};
