/*
 * Counts events for a level and steps through its panels, keeping one index, currentPanel, that
 * moves forward and stops at the last panel.
 */
#include "src/mechanics/pads/CompareLists_Stages.h"

#include <algorithm>
#include <string>

#include "src/mechanics/pads/pad_support.h"

using namespace mindbend;

void CompareLists_Stages::awake() {
    BaseStage::awake();
    isClickAble = true;
}

void CompareLists_Stages::UpdateCounter() {
    ++counter;
    if (counter == next_button_count)
        if (engine::object* b = nextBtn.get()) b->set_active(true);
}

void CompareLists_Stages::UpdatePenCounter() {
    --pensToRemove;
    pads::set_label(penCounterText, std::to_string(pensToRemove));
}

void CompareLists_Stages::CallChangePanelWithDelay() {
    pads::set_ui_input(false);
    // The method is named by a string, so renaming ChangePanel means changing this literal too.
    invoke("ChangePanel", panel_change_seconds);
}

void CompareLists_Stages::ChangePanel() {
    pads::set_ui_input(true);
    if (panels.empty()) return;
    const int last = static_cast<int>(panels.size()) - 1;
    // With 3 panels, index 0 becomes 1 and panel 0 is hidden; at index 2 the clamp keeps 2, so the
    // last panel stays shown.
    currentPanel = std::clamp(currentPanel + 1, 0, last);
    if (engine::object* p = panels[static_cast<std::size_t>(currentPanel)].get()) p->set_active(true);
    // A single panel has no panel before it.
    if (currentPanel >= 1)
        if (engine::object* p = panels[static_cast<std::size_t>(currentPanel - 1)].get())
            p->set_active(false);
}
