// ImageSizeIncrease: a picture that grows with every dragged tool (tagged "DargTool") brought to this
// object: the tool disappears and `image` grows by `imageIncrementBy`. At `maxSteps` the throw
// (`throwSnowBall`) starts with the sound on its object; the throw's end, bound in the template, decides.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/levels/common/TweenAnimation.h"

class ImageSizeIncrease : public engine::component {
public:
    engine::handle<engine::object> image;
    engine::vec2 imageStartSize{1, 1};
    engine::vec2 imageIncrementBy{0.2f, 0.2f};
    int currentStep = 0;
    int maxSteps = 3;
    engine::handle<TweenAnimation> throwSnowBall;

    void start() override;
    void on_collision_enter(const engine::contact& c) override;
};
