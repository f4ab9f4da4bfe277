// Stage_64: a zone of level 64. An item tagged "correctPos" entering counts up on the level (and lets it
// check); leaving counts down.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/levels/zones/Level_64.h"

class Stage_64 : public engine::component {
public:
    engine::handle<::Level_64> Level_64;

    void on_trigger_enter(const engine::contact& c) override;
    void on_trigger_exit(const engine::contact& c) override;
};
