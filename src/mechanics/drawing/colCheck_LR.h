// colCheck_LR: sits on a TouchDrawer stroke. Each checkpoint (tagged "Points") it touches counts once
// (its box collider is switched off); the stroke leaving the object tagged "Ship" forces the verdict.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class BaseStage;
class TouchDrawer;

class colCheck_LR : public engine::component {
public:
    engine::handle<BaseStage> stage;  // not used by its logic
    engine::handle<TouchDrawer> touchDrawer;

    void start() override;
    void on_collision_enter(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;
};
