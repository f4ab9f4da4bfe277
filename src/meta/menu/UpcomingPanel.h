// UpcomingPanel: a panel whose feature this build does not have yet. It pops in with a card that says
// what will be there and closes with Back: in the main menu through the menu's Back, in the gameplay
// scene (the coin shop) by shrinking away and handing play back to the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class UpcomingPanel : public engine::component {
public:
    engine::handle<engine::object> panel;
    engine::vec3 overScale{1.25f, 1.15f, 1.15f};

    void Close();

    void on_enable() override;
};
