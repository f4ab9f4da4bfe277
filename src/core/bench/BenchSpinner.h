// Turns its object at a steady rate every frame: the benchmark scene's per-frame transform work.
#pragma once

#include "engine/core/component.h"

namespace mindbend {

class BenchSpinner : public engine::component {
public:
    float degrees_per_second = 57.29578f;  // one radian a second

    void update() override;
};

}  // namespace mindbend
