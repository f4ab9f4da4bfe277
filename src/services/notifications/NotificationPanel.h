// NotificationPanel: the reward pop-up's own behaviour. Each time the pop-up is shown its coins burst out
// one after another, 0.1 s apart: each grows, dips below its place, spins about its upright axis and
// flies to the coin counter (`targetPos`, a sibling of the coins placed over the counter), where it
// shrinks away. HidePanel closes the pop-up. The screens that open it set its texts and pop it in.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"

class NotificationPanel : public engine::component {
public:
    std::vector<engine::handle<engine::rect_transform>> coinsPos;
    // The coins' local positions, recorded on the first frame.
    std::vector<engine::vec2> coinsStartPos;
    engine::handle<engine::object> targetPos;
    float delay = 0;
    engine::handle<engine::object> notification_Panel;
    engine::handle<engine::object> notification_Canvas;

    void HidePanel();

    void on_enable() override;
    void start() override;

private:
    engine::routine burst_after(double seconds);
    void coin_burst();
    void record_start_positions();

    // Each coin's turn about its upright axis (degrees) and its width when upright.
    std::vector<float> turn_;
    std::vector<float> upright_width_;
    bool recorded_ = false;
};
