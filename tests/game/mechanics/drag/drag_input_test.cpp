// DragInput over real input routing, physics steps and tweens: the direction steps, the halt, the return
// home with its collider off, the smoothing window, dragOverride, the pointer lift and the tool sound.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/InputThroCol.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Each test builds one DragTool, feeds it pointer events and reads the state of its DragInput
// after each step. A press sets mouse, the first moved step then sets isDragging, and the object
// itself moves from the following step on. The relay child's IsDrag follows isDragging, and the
// tool sound runs beside both. Tweens and time windows are counted in frames of 0.02 s. A release
// ends the press and, with returnstartPos set, starts the trip home.
class DragInputTest : public mechanics_fixture {
protected:
    // A DragTool at `at` with these DragInput settings (JSON members) and a relay on a child.
    DragInput* tool(const std::string& settings, engine::vec2 at = {0, 0}) {
        // The relay is bound by its name through InputCol. The settings are pasted after a comma
        // and must therefore hold at least one member. A failed build gives null, which the tests
        // check before they go on.
        engine::object* o = build("Test/Tool", R"({
            "include": "Prefabs/DragTool", "position": [)" +
                                                   std::to_string(at.x) + ", " + std::to_string(at.y) + R"(],
            "children": [{"name": "Relay", "components": [{"type": "InputThroCol"}]}],
            "set": {"DragInput": {"InputCol": "Relay", )" +
                                                   settings + R"(}}
        })");
        return o ? o->get_component<DragInput>() : nullptr;
    }
    static bool relay(DragInput* d) { return d->InputCol->IsDrag; }
    static bool sound_playing(DragInput* d) { return d->toolSource->is_playing(); }
    static float y(DragInput* d) { return d->transform().position().y; }
};

TEST_F(DragInputTest, UpStepsOnlyWhileThePointerKeepsMovingUp) {
    DragInput* d = tool(R"("dragDriection": "Up", "returnstartPos": false)");
    ASSERT_NE(d, nullptr);
    down(0, {0, 0});
    ASSERT_TRUE(d->mouse);

    move(0, {0, 0.2f});  // the first moved step accepts; the object moves from the next one on
    EXPECT_TRUE(d->isDragging);
    EXPECT_TRUE(relay(d));
    EXPECT_FLOAT_EQ(y(d), 0);
    // The first step only accepted the drag, so these four steps of 0.1 each make 0.4, while the
    // pointer has already reached y = 1.
    for (int i = 2; i <= 5; ++i) move(0, {0, 0.2f * static_cast<float>(i)});
    EXPECT_NEAR(y(d), 0.4f, 1e-4f) << "0.1 per step, however far the pointer went";
    EXPECT_TRUE(sound_playing(d));

    // Frames without a move end the drag, although the finger is still down and mouse stays set.
    frames(3);  // pointer held still
    EXPECT_NEAR(y(d), 0.4f, 1e-4f);
    EXPECT_FALSE(d->isDragging);
    EXPECT_FALSE(relay(d));
    EXPECT_TRUE(sound_playing(d)) << "without smoothing the sound plays on until release";

    move(0, {0, 1.2f});  // moving again resumes after one accepting step
    // The move to 1.2 only accepts again and the one to 1.4 makes the step, so two moves add 0.1
    // and not 0.2.
    move(0, {0, 1.4f});
    EXPECT_NEAR(y(d), 0.5f, 1e-4f);

    move(0, {0, 1.0f});  // down: the step accepted before still lands, then the drag stops
    EXPECT_FALSE(d->isDragging);
    EXPECT_FLOAT_EQ(d->Pos.y, 0);
    // Taken after the turn, because the step accepted earlier still landed during it. From here
    // on, a downward move must change nothing.
    const float after_turn = y(d);
    for (int i = 1; i <= 3; ++i) move(0, {0, 1.0f - 0.2f * static_cast<float>(i)});
    EXPECT_FLOAT_EQ(y(d), after_turn) << "moving down never moves an Up object";
    EXPECT_FLOAT_EQ(d->transform().position().x, 0);

    up(0, {0, 0.4f});
    EXPECT_FALSE(d->mouse);
    EXPECT_FALSE(sound_playing(d)) << "release pauses the tool sound";
}

TEST_F(DragInputTest, BothFollowsThePointerLiftedByOffSet) {
    DragInput* d = tool(R"("returnstartPos": false)", {0, 0});
    ASSERT_NE(d, nullptr);
    // The positions expected below are worked out from this prefab value, so a change to the
    // prefab stops the test here instead of giving puzzling numbers later.
    ASSERT_EQ(d->offSet, -150);
    down(0, {0, 0});
    frames(2);
    EXPECT_NEAR(where(&d->game_object()).y, 0, 1e-4f) << "the press alone does not lift it";
    // The path to (2, -2) is about 2.83 units long, more than the 1.5 needed for the full lift, so
    // the object ends at y = -2 + 1.5 = -0.5.
    for (int i = 1; i <= 4; ++i) move(0, engine::lerp(engine::vec2{0, 0}, engine::vec2{2, -2}, i / 4.0f));
    // 150 screen pixels are 1.5 world units: once the finger has moved that far, the object rides that
    // far above it.
    EXPECT_NEAR(where(&d->game_object()).x, 2, 1e-4f);
    EXPECT_NEAR(where(&d->game_object()).y, -0.5f, 1e-4f);
    // 0.3 s is enough for the press tween to finish.
    frames(15);
    EXPECT_NEAR(d->transform().local_scale.x, 1.05f, 1e-4f) << "pressed scale";
    up(0, {2, -2});
    frames(15);
    EXPECT_NEAR(d->transform().local_scale.x, 1, 1e-4f);
    EXPECT_NEAR(where(&d->game_object()).x, 2, 1e-4f) << "stays where it was dropped";
}

TEST_F(DragInputTest, PressDuringHaltIsIgnoredButReleaseStillSendsItHome) {
    DragInput* d = tool(R"("offSet": 0, "returnstartPos": false)");
    ASSERT_NE(d, nullptr);
    // The tool is first parked away from home with the return switched off, so that a later trip
    // back can be seen.
    drag_pointer({0, 0}, {2, 1}, 4);
    up(0, {2, 1});
    frames(15);
    ASSERT_NEAR(where(&d->game_object()).x, 2, 1e-4f);

    // Switched on only now, with the tool at (2, 1). It must still go home to (0, 0), the place it
    // started from, and not to where it was parked.
    d->returnstartPos = true;
    halt();
    down(0, {2, 1});
    EXPECT_FALSE(d->mouse);
    move(0, {3, 2});
    frames(15);
    EXPECT_NEAR(where(&d->game_object()).x, 2, 1e-4f) << "no drag while halted";
    EXPECT_NEAR(d->transform().local_scale.x, 1, 1e-4f) << "no press scale-up while halted";

    // The press was refused, so mouse is still false, yet the release sends the tool home. The
    // release therefore depends neither on an accepted press nor on the halt.
    up(0, {3, 2});
    frames(15);
    EXPECT_NEAR(where(&d->game_object()).x, 0, 1e-4f);
    EXPECT_NEAR(where(&d->game_object()).y, 0, 1e-4f);
}

TEST_F(DragInputTest, ColliderIsOffWhileReturningHome) {
    DragInput* d = tool(R"("offSet": 0, "returnstartPos": true)");
    ASSERT_NE(d, nullptr);
    drag_pointer({0, 0}, {2, 0}, 4);
    up(0, {2, 0});
    // The collider goes off with the release itself, before the tween has moved the tool.
    ASSERT_FALSE(d->_collider->enabled());

    frames(5);  // 0.1 s into the 0.25-s tween
    // The range checked next leaves out both ends of the trip from x = 2 to 0, so the overlap and
    // press checks really happen on the way.
    const engine::vec2 mid = where(&d->game_object());
    EXPECT_GT(mid.x, 0.1f);
    EXPECT_LT(mid.x, 1.9f);
    EXPECT_EQ(physics().overlap_point(mid), nullptr) << "nothing to collide with on the way";
    down(0, mid);
    EXPECT_FALSE(d->mouse) << "nothing to grab on the way";
    up(0, mid);

    // With the 0.1 s before and the press and release between, these 0.2 s pass the end of the
    // 0.25 s tween, and the collider must be back on.
    frames(10);
    EXPECT_NEAR(where(&d->game_object()).x, 0, 1e-4f);
    EXPECT_TRUE(d->_collider->enabled());
    EXPECT_NE(physics().overlap_point({0, 0}), nullptr);
}

TEST_F(DragInputTest, SmothDragKeepsDraggingForOneSecondAfterTheLastMove) {
    DragInput* d = tool(R"("offSet": 0, "SmothDrag": true, "returnstartPos": false)");
    ASSERT_NE(d, nullptr);
    drag_pointer({0, 0}, {1, 0}, 3);
    ASSERT_TRUE(d->isDragging);
    const engine::vec2 held = where(&d->game_object());

    // Without SmothDrag the drag would have ended within a few still frames. Here 45 frames make
    // 0.9 s, inside the window, and ten more make 1.1 s, past it.
    frames(45);  // 0.9 s without moving
    EXPECT_TRUE(d->isDragging);
    EXPECT_TRUE(relay(d));
    EXPECT_TRUE(sound_playing(d));
    frames(10);  // past 1 s
    EXPECT_FALSE(d->isDragging);
    EXPECT_FALSE(relay(d));
    // With smoothing the sound stops when the window closes, even though the finger is still down.
    EXPECT_FALSE(sound_playing(d));
    EXPECT_EQ(where(&d->game_object()), held);
}

TEST_F(DragInputTest, WithoutDragOverrideItNeverDrags) {
    DragInput* d = tool(R"("offSet": 0, "dragOverride": false)");
    ASSERT_NE(d, nullptr);
    down(0, {0, 0});
    // Collected over all steps, because a drag that started and stopped again between two of them
    // would not show in a single check at the end.
    bool ever = false;
    for (int i = 1; i <= 6; ++i) {
        move(0, {0.3f * static_cast<float>(i), 0.3f * static_cast<float>(i)});
        ever = ever || d->isDragging || relay(d);
    }
    EXPECT_TRUE(d->mouse) << "still a press target";
    EXPECT_FALSE(d->isCollide);
    EXPECT_FALSE(ever);
    EXPECT_EQ(where(&d->game_object()), (engine::vec2{0, 0}));
    EXPECT_FALSE(sound_playing(d));
}

TEST_F(DragInputTest, MoveToolToStartPosRetiresTheTool) {
    DragInput* d = tool(R"("offSet": 0, "returnstartPos": false)");
    ASSERT_NE(d, nullptr);
    drag_pointer({0, 0}, {2, 2}, 4);
    up(0, {2, 2});
    // returnstartPos is false, so the trip home comes from this call alone. The component, its
    // collider and the relay go off at once, while the tool still has the whole way to go.
    d->MoveToolToStartPos();
    EXPECT_FALSE(d->enabled());
    EXPECT_FALSE(d->_collider->enabled());
    EXPECT_FALSE(relay(d));

    frames(25);  // half way through the 1-s trip home
    EXPECT_GT(where(&d->game_object()).x, 0.1f);
    // 55 frames in all make 1.1 s, past the end of the 1 s trip.
    frames(30);
    EXPECT_NEAR(where(&d->game_object()).x, 0, 1e-4f);
    EXPECT_NEAR(where(&d->game_object()).y, 0, 1e-4f);
    // After an ordinary return the collider comes back on, but here it must stay off.
    EXPECT_FALSE(d->_collider->enabled()) << "a retired tool stays out of play";
}

TEST_F(DragInputTest, ToolMoveSfxBoundByNameSwitchesTheClip) {
    DragInput* d = tool(R"("offSet": 0)");
    ASSERT_NE(d, nullptr);
    std::string error;
    // The method is called by its name as text through the type registry, so this also checks that
    // it is registered with a string argument.
    ASSERT_TRUE(rt().types().call(*d, "ToolMoveSfx", engine::op_arg::of(std::string("Audio/pop")), &error))
        << error;
    ASSERT_TRUE(d->toolSource->clip);
    EXPECT_EQ(d->toolSource->clip->name(), "Audio/pop");
    // There has been no press, so the call itself starts the new clip.
    EXPECT_TRUE(sound_playing(d));

    // The call still succeeds when the clip does not exist. The problem shows up in the log, not
    // in the return value.
    EXPECT_TRUE(rt().types().call(*d, "ToolMoveSfx", engine::op_arg::of(std::string("Audio/none")), &error));
    EXPECT_TRUE(logged("Audio/none")) << "a missing clip is reported";
}

}  // namespace
}  // namespace mechanics_test
