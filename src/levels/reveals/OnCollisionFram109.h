// OnCollisionFram109: the picture frame of level 109. The printed photo (tagged "DargTool") put into it
// replaces the frame's old picture with the photo of the man, who gets up from the sofa; the level is won.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/levels/reveals/Level_109.h"

class OnCollisionFram109 : public engine::component {
public:
    engine::handle<engine::object> frameWithBodyBuilder;
    engine::handle<engine::object> frameWithMan;
    engine::handle<engine::object> manOnSofa;
    engine::handle<engine::object> manStanding;
    engine::handle<Level_109> mainLevel;

    void on_collision_enter(const engine::contact& c) override;
};
