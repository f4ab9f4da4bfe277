/*
 * Judges a traced shape by its geometry. The recorder grows the line frame by frame; when a stroke
 * is finished, judge gathers the marker positions, accuracy resamples the line to the same number
 * of points and counts the close pairs, and the resulting share decides between right and wrong.
 */
#include "src/mechanics/drawing/DrawingLevel.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/drawing/drawing_support.h"

using namespace mindbend;

namespace {

// `n` points spread evenly by length along the polyline `line` (its ends included).
std::vector<engine::vec3> resample(const std::vector<engine::vec3>& line, std::size_t n) {
    std::vector<engine::vec3> out;
    if (line.empty() || n == 0) return out;
    // at[i] is the length of the line from its start to point i, measured in x and y only.
    std::vector<float> at{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        at.push_back(at.back() + engine::distance(line[i - 1].xy(), line[i].xy()));
    const float total = at.back();
    std::size_t seg = 1;
    for (std::size_t k = 0; k < n; ++k) {
        // A line without length, such as a single tap, yields its first point n times, which also
        // avoids dividing by zero.
        if (total <= 0 || line.size() == 1) {
            out.push_back(line.front());
            continue;
        }
        const float want = n == 1 ? 0 : total * static_cast<float>(k) / static_cast<float>(n - 1);
        while (seg + 1 < line.size() && at[seg] < want) ++seg;
        const float span = at[seg] - at[seg - 1];
        // Two equal neighbouring points make a segment of zero length; its start is taken then.
        const float f = span > 0 ? (want - at[seg - 1]) / span : 0;
        out.push_back(engine::lerp(line[seg - 1], line[seg], std::clamp(f, 0.0f, 1.0f)));
    }
    return out;
}

}  // namespace

// Pairs are matched by index, so the direction of drawing counts: a line drawn from the last
// marker to the first is compared in reverse. A distance equal to the tolerance is no match.
float DrawingLevel::accuracy(const std::vector<engine::vec3>& line, const std::vector<engine::vec2>& markers,
                             float tolerance) {
    if (markers.empty() || line.empty()) return 0;
    const std::vector<engine::vec3> spread = resample(line, markers.size());
    int count = 0;
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (engine::distance(spread[i].xy(), markers[i]) < tolerance) ++count;
    return static_cast<float>(count) / static_cast<float>(markers.size());
}

void DrawingLevel::start() {
    if (engine::line_renderer* l = drawnLine.get()) l->clear_points();
}

void DrawingLevel::update() {
    if (engine::line_renderer* l = drawnLine.get(); l && stroke_.step(rt(), *l)) judge();
}

void DrawingLevel::judge() {
    std::vector<engine::vec2> markers;
    // Markers that no longer exist drop out, and the line is then spread over the remaining ones.
    for (auto& m : actualImagePoints)
        if (engine::object* o = m.get()) markers.push_back(o->transform().position().xy());
    accuracyPercentage = accuracy(drawnLine->points, markers, accuracyThreshold);
    rt().log().info("AccuracyPercentage" + std::to_string(accuracyPercentage));
    // With the default 0.9, nine matches out of ten markers pass and eight fail.
    const bool right = accuracyPercentage >= accuracyThreshold;
    rt().log().info(right ? "Level Complete!" : "Level Fail!");
    if (BaseStage* s = stage.get()) {
        if (right)
            s->AnswerRight();
        else
            s->AnswerWrong();
    }
}
