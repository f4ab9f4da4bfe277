// OnCollisionLevel75: on each of the three chocolate bars of level 75 and on the fridge ("Fridge
// Trigger"). A bar hidden under something comes into view once a dragged tool (tagged "DargTool") has
// left it: it draws on top and moves to the layer NoCollision. The fridge takes a bar that is in view
// (bar 03 always is), showing it on its shelf; the third bar inside wins.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/stage/BaseStage.h"

class OnCollisionLevel75 : public engine::component {
public:
    engine::handle<engine::sprite_renderer> chocolate;
    engine::handle<engine::object> chocoBar1;
    engine::handle<engine::object> chocoBar2;
    engine::handle<engine::object> chocoBar3;
    bool chocolateInView = false;
    engine::handle<BaseStage> mainLevel;
    int counter = 0;

    static constexpr std::string_view fridge_name = "Fridge Trigger";
    static constexpr std::string_view bar1 = "choclate bar 01";
    static constexpr std::string_view bar2 = "choclate bar 02";
    static constexpr std::string_view bar3 = "choclate bar 03";
    // The physics layer a bar in view moves to.
    static constexpr int NoCollision = 8;
    static constexpr int bars = 3;

    void start() override;
    void on_trigger_exit(const engine::contact& c) override;
    void on_collision_enter(const engine::contact& c) override;
};
