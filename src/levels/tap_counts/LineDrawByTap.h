// LineDrawByTap: a line drawn through the dots the player taps, on a budget of `tapsAvailable` taps.
// Each tap shows the dot's marker, extends the line to the dot and rebuilds the line's edge colliders on
// the owner (tagged "Points"); 1 s after the last tap the level is right when every dot of `allDots` was
// touched by the line, wrong otherwise. Tapping the dot the line already ends on enlarges its marker.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/tap_counts/OnCollision148.h"

class LineDrawByTap : public BaseStage {
public:
    int tapsAvailable = 4;
    engine::handle<engine::line_renderer> lr;
    std::vector<engine::handle<engine::object>> points;  // the tapped dots, in tap order
    std::vector<engine::handle<OnCollision148>> allDots;
    engine::handle<engine::ui_text> tapsCounterText;

    static constexpr double check_seconds = 1;
    static constexpr float repeat_marker_scale = 1.5f;

    void DrawLine(engine::transform* p);
    void CheckAnswer();

    void start() override;

private:
    void show_taps_left();
    void rebuild_colliders();
};
