// TouchDrawer: a one-stroke level. Each press draws a new stroke from the template
// "instantiate objects/Line"; its edge collider is a short tail (`points`, newest first) that travels
// with the pen tip and counts the checkpoints it touches (colCheck_LR on the stroke); a point is added
// once the pen is `minDistance` past the newest one. The first release judges: right when every
// checkpoint of `actualImagePoints` was touched, wrong otherwise. After that verdict presses draw
// nothing. A press on a UI button starts no stroke.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/line_renderer.h"
#include "src/core/stage/BaseStage.h"

class TouchDrawer : public BaseStage {
public:
    std::vector<engine::vec2> points;
    float minDistance = 0.1f;
    std::vector<engine::handle<engine::object>> actualImagePoints;
    float accuracyThreshold = 0.9f;  // not used by the verdict
    float accuracyPercentage = 0;
    int collidedPoints = 0;
    engine::audio_clip_ptr clip;
    engine::routine_id drawing = 0;
    engine::handle<engine::object> lineObject;
    engine::handle<engine::line_renderer> line;
    engine::handle<engine::edge_collider> edgeCollider;
    engine::vec2 position{};
    bool IsGameOver = false;

    static constexpr int tail_points = 7;
    static constexpr int full_tail_from = 11;  // line points from which the whole tail is the stroke's
    static constexpr const char* line_template = "instantiate objects/Line";

    void CCheckAccuracy();
    void FinishLine();
    void LevelComplete();
    void LevelFail();

    void update() override;

private:
    void start_stroke();
    engine::routine stroke();
    void add_point(engine::vec2 p);
    void stop_sound();
    bool press_was_on_ui_ = false;
};
