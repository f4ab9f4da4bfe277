// CompareLists_Stages: a level in several panels. Level scripts count with UpdateCounter (the next
// button appears at the eighth) and UpdatePenCounter (the label shows the pens left); a panel's pad
// moves on with CallChangePanelWithDelay, which blocks UI input for a second and then shows the next
// panel. It gives no verdict itself: the pads on its panels do.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class CompareLists_Stages : public BaseStage {
public:
    engine::handle<engine::ui_text> penCounterText;
    int pensToRemove = 4;
    int currentPanel = 0;
    std::vector<engine::handle<engine::object>> panels;
    int counter = 0;
    int maxCount = 8;  // not consulted: the next button appears at the eighth count
    engine::handle<engine::object> nextBtn;

    static constexpr int next_button_count = 8;
    static constexpr double panel_change_seconds = 1;

    void UpdateCounter();
    void UpdatePenCounter();
    void CallChangePanelWithDelay();
    void ChangePanel();

    void awake() override;
};
