// Scales its object from 1 to `peak` with OutBack, over and over: the benchmark scene's looping tweens.
#pragma once

#include "engine/core/component.h"

namespace mindbend {

class BenchPulse : public engine::component {
public:
    float peak = 1.25f;
    float duration = 0.5f;

    void start() override;
};

}  // namespace mindbend
