// The judged drawings and the connect-the-dots line: DrawingLevel spreads the stroke over its markers
// (so the frame rate does not matter), DrawingLevel3 compares within both pictures and guards an empty
// one, and ConnectDots counts down the lines available.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "src/mechanics/drawing/ConnectDots.h"
#include "src/mechanics/drawing/DrawLine.h"
#include "src/mechanics/drawing/DrawingLevel.h"
#include "src/mechanics/drawing/DrawingLevel3.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Checks the judging in two layers. The scoring functions accuracy and compare are called directly
// with tables of small inputs, including empty ones, where a ratio would otherwise divide by zero.
// Whole levels are then built and drawn on with the pointer, and the release triggers the judging
// that reaches the stage as a verdict. The line counter and the free drawing have no verdict, so
// their label text and point counts are read instead.
class JudgedDrawingTest : public mechanics_fixture {};

TEST_F(JudgedDrawingTest, MarkerAccuracyOfAStroke) {
    const std::vector<engine::vec2> line_markers{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // Spreads n points evenly from x = 0 to x = 3 at one height. It divides by n - 1, so n must be
    // at least 2; with n = 4 the points fall on 0, 1, 2 and 3.
    auto straight = [](int n, float y) {
        std::vector<engine::vec3> pts;
        for (int i = 0; i < n; ++i) pts.push_back({3.0f * i / (n - 1), y, 0});
        return pts;
    };
    struct row {
        const char* name;
        std::vector<engine::vec3> line;
        std::vector<engine::vec2> markers;
        float expected;
    };
    // The score is the share of markers that have their matching part of the stroke within the
    // tolerance, and order counts. The backwards line begins 3 away from the first marker, so it
    // scores 0 although it covers the same ground. In the half-way row the stroke is matched at
    // about 0, 0.6, 1.2, 1.8, 2.4 and 3, which is 0, 0.4, 0.8, 1.2, 1.6 and 2 from the markers, so
    // 3 of 6 pass.
    const row rows[] = {
        {"on the markers, few points", straight(4, 0), line_markers, 1},
        {"on the markers, many points", straight(90, 0.2f), line_markers, 1},
        {"too far off", straight(30, 1.5f), line_markers, 0},
        {"backwards", {{3, 0, 0}, {0, 0, 0}}, line_markers, 0},
        // 0 … 3 spread over six markers 0 … 5: the first three lie within 0.9
        {"half the way", straight(30, 0), {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 0.5f},
        {"no markers", straight(4, 0), {}, 0},
        {"no line", {}, line_markers, 0},
        {"a single point", {{0, 0, 0}}, {{0, 0}}, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The tolerance is 0.9 world units, so a stroke 0.2 off its markers still scores in full
        // and one 1.5 off scores nothing.
        EXPECT_FLOAT_EQ(DrawingLevel::accuracy(r.line, r.markers, 0.9f), r.expected);
    }
}

TEST_F(JudgedDrawingTest, DrawingLevelJudgesEachReleaseThroughItsStage) {
    // The markers are plain objects that the board finds by name, and their order in
    // actualImagePoints is the direction in which the stroke must run, here from left to right.
    engine::object* lvl = build("Test/Trace", R"({"name": "Level",
        "components": [{"type": "BaseStage"}],
        "children": [
            {"name": "M0", "position": [-2, 0]}, {"name": "M1", "position": [0, 0]}, {"name": "M2", "position": [2, 0]},
            {"include": "Prefabs/DrawingBoard",
             "set": {"DrawingLevel": {"actualImagePoints": ["M0", "M1", "M2"], "stage": "."}}}]})");
    ASSERT_NE(lvl, nullptr);
    frames(2);
    // The stroke runs from the first marker to the last at a height of 0.1, well within reach of
    // all three. Nothing is judged until the finger goes up on the next line.
    drag_pointer({-2, 0.1f}, {2, 0.1f}, 20);
    up(0, {2, 0.1f});
    auto* d = lvl->find("DrawingBoard")->get_component<DrawingLevel>();
    EXPECT_FLOAT_EQ(d->accuracyPercentage, 1.0f);
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(JudgedDrawingTest, PictureComparisonStaysInsideBothImages) {
    // Makes an image of a single colour. A size of 0 x 0 gives an empty pixel list, which the
    // guard rows below depend on.
    auto image = [](int w, int h, std::uint32_t fill) {
        engine::pixel_image p;
        p.width = w;
        p.height = h;
        p.pixels.assign(static_cast<std::size_t>(w * h), fill);
        return p;
    };
    const std::uint32_t white = engine::pack_rgba(255, 255, 255), ink = engine::pack_rgba(46, 37, 112);
    struct row {
        const char* name;
        engine::pixel_image camera, reference;
        int matching;
        float similarity;
    };
    engine::pixel_image half = image(4, 4, white);
    // Inks the first 8 of the 16 pixels, so exactly half still match a white reference.
    for (int i = 0; i < 8; ++i) half.pixels[static_cast<std::size_t>(i)] = ink;
    // Similarity is the matching pixels as a share of the 4 x 4 camera image, not of the smaller
    // reference: a 2 x 2 reference can match only 4 of 16, which gives 0.25. When either image is
    // empty, the result is 0 matches and a similarity of 0.
    const row rows[] = {
        {"equal", image(4, 4, white), image(4, 4, white), 16, 1},
        {"half drawn", half, image(4, 4, white), 8, 0.5f},
        {"smaller reference", image(4, 4, white), image(2, 2, white), 4, 0.25f},
        {"no camera image", image(0, 0, white), image(2, 2, white), 0, 0},
        {"no reference", image(4, 4, white), image(0, 0, white), 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        DrawingLevel3::comparison c = DrawingLevel3::compare(r.camera, r.reference);
        EXPECT_EQ(c.matching, r.matching);
        EXPECT_FLOAT_EQ(c.similarity, r.similarity);
    }
}

TEST_F(JudgedDrawingTest, ThePictureJudgeGivesTheCameraBackAndAVerdict) {
    engine::object* lvl = build("Test/Picture", R"({"name": "Level",
        "components": [{"type": "BaseStage"}],
        "children": [{"include": "Prefabs/PictureBoard", "set": {"DrawingLevel3": {"stage": "."}}}]})");
    ASSERT_NE(lvl, nullptr);
    frames(2);
    // A short stroke is enough here, because it is the release that starts the comparison. The
    // checks after it look at what the comparison leaves behind, whatever the drawing looks like.
    drag_pointer({-1, 0}, {1, 0}, 5);
    up(0, {1, 0});
    EXPECT_EQ(camera().target(), nullptr) << "the render target lasts for the comparison only";
    // Without a render system nothing can be compared: the ratio is guarded and the level is wrong.
    EXPECT_FLOAT_EQ(lvl->find("PictureBoard")->get_component<DrawingLevel3>()->similarity, 0.0f);
    EXPECT_EQ(verdict(), outcome::wrong);
}

TEST_F(JudgedDrawingTest, ConnectDotsCountsDownTheLinesAvailable) {
    engine::object* lvl = build("Test/Dots", R"({"name": "Level",
        "children": [{"name": "Label", "components": [{"type": "ui_text"}]},
                     {"name": "Line", "components": [{"type": "line_renderer"},
                        {"type": "ConnectDots", "lr": "Line", "lineCounterText": "Label"}]}]})");
    ASSERT_NE(lvl, nullptr);
    auto* dots = lvl->find("Line")->get_component<ConnectDots>();
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        // The counter is called directly, without drawing any lines, and the label is read after
        // each call to catch every text it shows.
        dots->UpdateLineCounter();
        shown.push_back(lvl->find("Label")->get_component<engine::ui_text>()->text);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Lines Available : 3", "Lines Available : 2", "Lines Available : 1",
                                        "Lines Available : 0", "Lines Available : 0"}));
    // The fifth call takes the counter below zero while the label stays at 0, so lineCounter must
    // not be read as the number shown.
    EXPECT_EQ(dots->lineCounter, -1);
}

TEST_F(JudgedDrawingTest, FreeDrawingSkipsRepeatsAndClearsOnAPress) {
    engine::object* o = build("Prefabs/FreeDrawing");
    ASSERT_NE(o, nullptr);
    auto* draw = o->get_component<DrawLine>();
    frames(1);
    down(0, {0, 0});
    // Five frames with the finger at rest must not add the same point again, so the drawing still
    // has its single starting point.
    frames(5);  // held still
    EXPECT_EQ(draw->points().size(), 1u);
    move(0, {1, 0});
    // The renderer has to hold the same two points as the drawing: the press at (0, 0) and the
    // move to (1, 0).
    EXPECT_EQ(draw->lineRenderer()->position_count(), 2);
    up(0, {1, 0});
    // The finished line is kept on release and cleared by the next press. Without the clearing,
    // the new point would be added to the old ones and the count would be above 1.
    down(0, {3, 3});
    EXPECT_EQ(draw->points().size(), 1u) << "a new press starts a new drawing";
    up(0, {3, 3});
}

}  // namespace
}  // namespace mechanics_test
