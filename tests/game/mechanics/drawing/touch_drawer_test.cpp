// TouchDrawer with its stroke template: a stroke drawn at a player's pace counts every checkpoint it
// crosses, once each; the first release judges (all touched, or none to touch, is right); the stroke
// leaving the ship decides at once; after the verdict nothing draws or judges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/shape_colliders.h"
#include "engine/render/line_renderer.h"
#include "src/mechanics/drawing/TouchDrawer.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

class TouchDrawerTest : public mechanics_fixture {
protected:
    void SetUp() override {
        mechanics_fixture::SetUp();
        // The stroke template lives beside the prefabs.
        std::filesystem::copy(
            test_support::asset_dir() / "instantiate objects", assets.path() / "instantiate objects",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    // Checkpoints at the given x on y = 0; a ship box around them when asked.
    TouchDrawer* level(const std::vector<float>& xs, bool ship = false,
                       const std::string& tail = "[[0, 0]]") {
        std::string points, names;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            points += R"(, {"include": "Prefabs/Checkpoint", "name": "C)" + std::to_string(i) +
                      R"(", "position": [)" + std::to_string(xs[i]) + ", 0]}";
            names += (i ? ", " : "") + std::string("\"C") + std::to_string(i) + "\"";
        }
        std::string ship_node =
            ship
                ? R"(, {"name": "Ship", "tag": "Ship", "components": [{"type": "box_collider", "size": [9, 2]}]})"
                : "";
        lvl_ = build("Test/Drawer" + std::to_string(n_++), R"({"name": "Level",
            "components": [{"type": "TouchDrawer", "points": )" +
                                                               tail + R"(, "actualImagePoints": [)" + names +
                                                               R"(]}],
            "children": [{"name": "Spacer"})" + points + ship_node +
                                                               "]}");
        frames(2);
        return lvl_ ? lvl_->get_component<TouchDrawer>() : nullptr;
    }
    // A stroke at a player's pace: 0.02 s frames, `seconds` long, then the release.
    void stroke(engine::vec2 from, engine::vec2 to, float seconds, bool lift = true) {
        int steps = static_cast<int>(seconds / frame_seconds);
        drag_pointer(from, to, steps);
        if (lift) up(0, to);
        frames(2);
    }
    engine::object* lvl_ = nullptr;
    int n_ = 0;
};

TEST_F(TouchDrawerTest, AStrokeAtPlayerSpeedCountsEveryCheckpointItCrosses) {
    struct row {
        const char* name;
        float seconds;
    };
    // 8 units: a slow trace, a player's 0.4 s, a quick 0.2 s flick (0.8 units a frame).
    for (const row& r : {row{"slow", 1.2f}, row{"player", 0.4f}, row{"flick", 0.2f}}) {
        SCOPED_TRACE(r.name);
        SetUp();
        TouchDrawer* d = level({-3, -1.5f, 0, 1.5f, 3});
        ASSERT_NE(d, nullptr);
        stroke({-4, 0}, {4, 0}, r.seconds);
        EXPECT_EQ(d->collidedPoints, 5);
        EXPECT_EQ(d->points.size(), 7u) << "a one-entry tail from the template grows to seven";
        EXPECT_EQ(verdict(), outcome::right);
        EXPECT_FLOAT_EQ(d->accuracyPercentage, 1.0f);
    }
}

TEST_F(TouchDrawerTest, AllButOneCheckpointIsWrong) {
    TouchDrawer* d = level({-3, -1, 1, 3});
    ASSERT_NE(d, nullptr);
    stroke({-4, 0}, {2, 0}, 0.4f);
    EXPECT_EQ(d->collidedPoints, 3);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_FLOAT_EQ(d->accuracyPercentage, 0.75f);
}

TEST_F(TouchDrawerTest, ACheckpointCountsOnceAndTheStrokeStartsFresh) {
    // The template's tail is one point past the far checkpoint: a young stroke that reached back to it
    // would sweep over that checkpoint too.
    TouchDrawer* d = level({0, 3}, false, "[[4, 0], [4, 0], [4, 0], [4, 0], [4, 0], [4, 0], [4, 0]]");
    ASSERT_NE(d, nullptr);
    drag_pointer({-2, 0.2f}, {1, 0.2f}, 10);
    for (int i = 1; i <= 10; ++i) move(0, {1.0f - 2.0f * i / 10.0f, 0.2f});  // back over it again
    EXPECT_EQ(d->collidedPoints, 1);
    EXPECT_GE(d->points.size(), 7u) << "the tail grows to its seven entries";
    up(0, {-1, 0.2f});
    EXPECT_EQ(verdict(), outcome::wrong);
}

TEST_F(TouchDrawerTest, NoCheckpointsIsRightAtTheFirstRelease) {
    TouchDrawer* d = level({});
    ASSERT_NE(d, nullptr);
    stroke({-1, 0}, {1, 0}, 0.2f);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_FLOAT_EQ(d->accuracyPercentage, 1.0f);
}

TEST_F(TouchDrawerTest, LeavingTheShipDecidesAtOnce) {
    TouchDrawer* d = level({-3, 3}, true);
    ASSERT_NE(d, nullptr);
    stroke({-3.5f, 0}, {-3.5f, -3}, 0.3f, false);  // off the ship's edge, finger still down
    EXPECT_TRUE(d->IsGameOver);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_TRUE(d->points.empty()) << "the line is finished";
    up(0, {-3.5f, -3});
}

TEST_F(TouchDrawerTest, APenHeldStillOnTheShipKeepsItsStroke) {
    TouchDrawer* d = level({-3, 3}, true);
    ASSERT_NE(d, nullptr);
    drag_pointer({-3.5f, 0}, {0, 0}, 10);
    frames(60);  // the player stops for a moment, finger down
    EXPECT_FALSE(d->IsGameOver) << "a still pen does not leave the ship";
    const int drawn = d->line->position_count();
    for (int i = 1; i <= 10; ++i) move(0, {0.35f * static_cast<float>(i), 0});
    EXPECT_GT(d->line->position_count(), drawn);
    up(0, {3.5f, 0});
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(TouchDrawerTest, AfterTheVerdictNothingDrawsOrJudges) {
    TouchDrawer* d = level({0});
    ASSERT_NE(d, nullptr);
    stroke({2, 2}, {3, 2}, 0.2f);
    ASSERT_EQ(verdict(), outcome::wrong);
    const auto strokes = [&] {
        int n = 0;
        for (const auto& c : lvl_->children())
            if (c->get_component<engine::line_renderer>()) ++n;
        return n;
    };
    const int before = strokes();
    halt(false);  // even if the halt were lifted, the drawer stays judged
    stroke({-1, 0}, {1, 0}, 0.2f);
    EXPECT_EQ(strokes(), before);
    EXPECT_EQ(d->collidedPoints, 0);
}

}  // namespace
}  // namespace mechanics_test
