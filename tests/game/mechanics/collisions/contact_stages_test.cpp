// The checks that decide a level once: balloons popped in order (GetCurrentObjectRefrence), a dragged
// stage touching a side (CollisionLevel) or the right item (CompleteWithColision), a piece touching a
// wrong spot (OnCollisionFail); and AssignCamera binding a level's canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "src/core/stage/BaseStage.h"
#include "src/mechanics/collisions/CollisionLevel.h"
#include "src/mechanics/collisions/OnCollisionFail.h"
#include "src/mechanics/drag/DragInput.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Each test builds a level from a JSON template, drags a piece through the real pointer and
// physics path, and reads the verdict that the contact produced. The pieces are DragTool prefabs
// with no lift and no return home, so a piece lies under the finger and stays where it is let go,
// and the next drag must start there. Tests with several rows call SetUp again for each one, since
// a verdict would otherwise carry over. Where a check must answer on contact, the verdict is read
// before the finger is lifted. The canvas test uses no pointer.
class ContactStagesTest : public mechanics_fixture {
protected:
    // Drags what lies at `from` to `to` and lets go.
    void drag(engine::vec2 from, engine::vec2 to, int steps = 6) {
        // drag_pointer leaves the finger down, so the release has to follow here before another
        // drag can press. Tests that look at the state during contact call drag_pointer themselves
        // and lift the finger later.
        drag_pointer(from, to, steps);
        up(0, to);
    }
};

TEST_F(ContactStagesTest, BalloonsPoppedInOrder) {
    struct row {
        std::vector<int> pops;
        outcome expected;
    };
    // RightOrder is 1, 2, 3 for both rows, so the first row fails on its very first pop, yet the
    // verdict may come only after the third.
    const row rows[] = {{{2, 1, 3}, outcome::wrong}, {{1, 2, 3}, outcome::right}};
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(n);
        // The framework has already run SetUp once for this test. Running it again gives each row
        // a new level with an open verdict.
        SetUp();
        // Builds the JSON for one balloon. The id goes both into the name, so the test can find it
        // as B1 to B3, and into the component that reports the pop to the stage on the level root.
        auto balloon = [](int id, float x) {
            return R"({"name": "B)" + std::to_string(id) + R"(", "position": [)" + std::to_string(x) +
                   R"(, -3],
                "components": [{"type": "sprite_renderer", "emoji": "🎈", "size": [1.2, 1.2]},
                               {"type": "box_collider", "size": [1.2, 1.2]},
                               {"type": "GetCurrentObjectRefrence", "id": )" +
                   std::to_string(id) + R"(, "baseStage": ".", "clip": "Audio/pop"}]})";
        };
        engine::object* lvl = build("Test/Balloons" + std::to_string(n++), R"({"name": "Level",
            "components": [{"type": "BaseStage", "RightOrder": [1, 2, 3], "audioSource": "Sound"}],
            "children": [
                {"name": "Sound", "components": [{"type": "audio_source", "play_on_awake": false}]},
                )" + balloon(1, -3) + "," + balloon(2, 0) + "," + balloon(3, 3) +
                                                                               R"(,
                {"name": "Needle", "include": "Prefabs/DragTool", "position": [0, 4],
                 "set": {"DragInput": {"offSet": 0, "returnstartPos": false}}}]})");
        ASSERT_NE(lvl, nullptr);
        BaseStage* stage = lvl->get_component<BaseStage>();
        frames();
        // The needle's current place, which is also where the next press must land to pick it up.
        engine::vec2 at{0, 4};
        for (std::size_t i = 0; i < r.pops.size(); ++i) {
            // Turns an id into the balloon's x: 1 gives -3, 2 gives 0 and 3 gives 3, the same
            // places as in the template. The needle travels along y = -3 after the first pop, so
            // going from 1 to 3 crosses the place of 2. That is harmless in these rows because 2
            // is already popped, but an order such as 1, 3, 2 would pop 2 on the way.
            const engine::vec2 to{3.0f * static_cast<float>(r.pops[i] - 2), -3};
            drag(at, to);
            at = to;
            EXPECT_FALSE(lvl->find("B" + std::to_string(r.pops[i]))->active_self()) << "popped";
            if (i + 1 < r.pops.size()) {
                EXPECT_EQ(verdict(), outcome::playing) << "a short list is not compared";
            }
        }
        // The ids are kept in the order they were popped, even when that order is wrong.
        EXPECT_EQ(stage->OrderList, r.pops);
        EXPECT_EQ(stage->currentIndex, 3);
        EXPECT_EQ(verdict(), r.expected);
    }
}

TEST_F(ContactStagesTest, CollisionLevelTakesOnlyTheFirstSide) {
    struct row {
        const char* first;
        engine::vec2 first_at;
        outcome expected;
    };
    // The tag of the side decides the answer, and the two rows are mirror images at x = -3 and x =
    // 3.
    const row rows[] = {{"Left", {-3, 0}, outcome::wrong}, {"Right", {3, 0}, outcome::right}};
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.first);
        SetUp();
        engine::object* lvl = build("Test/Sides" + std::to_string(n++), R"({"name": "Level",
            "children": [
                {"name": "LeftSide", "tag": "Left", "position": [-3, 0], "components": [{"type": "box_collider"}]},
                {"name": "RightSide", "tag": "Right", "position": [3, 0], "components": [{"type": "box_collider"}]},
                {"name": "Piece", "include": "Prefabs/DragTool", "position": [0, 4],
                 "set": {"DragInput": {"offSet": 0, "returnstartPos": false}},
                 "components": [{"type": "CollisionLevel", "audioSource": "Piece/Sound",
                                 "_clip": ["Audio/answer_wrong", "Audio/answer_right"]}]}]})");
        ASSERT_NE(lvl, nullptr);
        engine::object* piece = lvl->find("Piece");
        frames();
        // The finger is still down when the verdict is read, so this component answers at contact
        // and does not wait for the drop.
        drag_pointer({0, 4}, r.first_at, 6);
        EXPECT_EQ(verdict(), r.expected);
        EXPECT_FALSE(piece->get_component<DragInput>()->enabled()) << "locked";
        EXPECT_TRUE(piece->get_component<CollisionLevel>()->isGameOver);
        EXPECT_TRUE(game_halted());
        EXPECT_TRUE(piece->get_component<CollisionLevel>()->audioSource->is_playing());
        up(0, r.first_at);

        // Pushed onto the other side afterwards: nothing changes.
        piece->transform().set_position({-r.first_at.x, 0, 0});
        // A few steps let physics see the new overlap. In the Left row the piece now lies on the
        // Right side, which would answer right if isGameOver did not hold the first result.
        frames(3);
        EXPECT_EQ(verdict(), r.expected);
    }
}

TEST_F(ContactStagesTest, CompleteWithColisionAnswersRightOnTheCorrectItemOnly) {
    engine::object* lvl = build("Test/Complete", R"({"name": "Level",
        "children": [
            {"name": "Sound", "components": [{"type": "audio_source", "play_on_awake": false}]},
            {"name": "Decoy", "tag": "Wrong", "position": [-3, 0], "components": [{"type": "box_collider"}]},
            {"name": "Key", "tag": "Correct_Item", "position": [3, 0], "components": [{"type": "box_collider"}]},
            {"name": "Piece", "include": "Prefabs/DragTool", "position": [0, 4],
             "set": {"DragInput": {"offSet": 0, "returnstartPos": false}},
             "components": [{"type": "CompleteWithColision", "audioSource": "Sound", "_clip": ["Audio/pop"]}]}]})");
    ASSERT_NE(lvl, nullptr);
    frames();
    // The decoy is tagged Wrong, but this component reacts only to Correct_Item, so touching the
    // decoy neither fails the level nor uses up the answer.
    drag({0, 4}, {-3, 0});
    EXPECT_EQ(verdict(), outcome::playing);
    // Starts from the decoy's place, where the piece was dropped. The same piece can still be
    // dragged and can still win.
    drag({-3, 0}, {3, 0});
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(lvl->find("Sound")->get_component<engine::audio_source>()->is_playing());
}

TEST_F(ContactStagesTest, OnCollisionFailAnswersWrongOnceAndSwitchesItsCollidersOff) {
    engine::object* lvl = build("Test/Fail", R"({"name": "Level",
        "components": [{"type": "BaseStage"}],
        "children": [
            {"name": "Spikes", "include": "Prefabs/WrongZone", "position": [0, -3]},
            {"name": "Piece", "include": "Prefabs/DragTool", "tag": "Untagged", "position": [0, 4],
             "set": {"DragInput": {"offSet": 0, "returnstartPos": false}},
             "components": [{"type": "OnCollisionFail", "baseStage": "."}]}]})");
    ASSERT_NE(lvl, nullptr);
    frames();
    // The finger stays down, so the wrong answer comes from the touch itself. The piece's own
    // collider goes off with it, which leaves nothing to touch the spikes a second time.
    drag_pointer({0, 4}, {0, -3}, 6);
    EXPECT_EQ(verdict(), outcome::wrong);
    engine::object* piece = lvl->find("Piece");
    EXPECT_TRUE(piece->get_component<OnCollisionFail>()->isGameOver);
    EXPECT_FALSE(piece->get_component<engine::box_collider>()->enabled());
    up(0, {0, -3});
}

TEST_F(ContactStagesTest, AssignCameraBindsTheCanvasToTheMainCamera) {
    // The template names no camera for the canvas, so the binding can only come from AssignCamera
    // once the level runs.
    engine::object* o = build("Test/Canvas", R"({"name": "LevelCanvas",
        "components": [{"type": "canvas", "render_mode": "camera"}, {"type": "AssignCamera"}]})");
    ASSERT_NE(o, nullptr);
    frames();
    EXPECT_EQ(o->get_component<engine::canvas>()->world_camera.get(), &camera());
}

}  // namespace
}  // namespace mechanics_test
