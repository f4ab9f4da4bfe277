// TransformChange: the order targets are visited in, the Auto timer, Drag and MClick driving, the object
// sets switched at start and completion, and the target list as templates write it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/hud/GP_UI_Manager.h"
#include "src/mechanics/drag/InputThroCol.h"
#include "src/mechanics/transforms/TransformChange.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

// Three targets along x, so the position names the target: A = 1, B = 2, C = 3.
constexpr const char* three_targets = R"([{"position": [1, 0]}, {"position": [2, 0]}, {"position": [3, 0]}])";

// Tests build a task, step frames of 0.02 s and read the result from Thing's position, from the
// task's public state or from which children are active.
class TransformChangeTest : public mechanics_fixture {
protected:
    // A task on "Task" moving its child "Thing"; `settings` adds or overrides TransformChange fields.
    TransformChange* task(const std::string& settings) {
        // The settings text lands straight after the Transforms array, so it has to begin with a
        // comma. A key given again in the settings, as the rotation test does with Transforms,
        // replaces the one written here. OperationObject and the drag inputs are found by the
        // names of the children below.
        engine::object* o = build("Test/Task" + std::to_string(++built_), R"({"name": "Task", "components": [
            {"type": "TransformChange", "OperationObject": "Thing", "Transforms": )" +
                                                                              std::string(three_targets) +
                                                                              settings + R"(}], "children": [
            {"name": "Thing", "components": [{"type": "sprite_renderer", "emoji": "🧽", "size": [1, 1]}]},
            {"name": "Relay", "components": [{"type": "InputThroCol"}]},
            {"name": "Tool", "include": "Prefabs/DragTool", "position": [-3, -3],
             "set": {"DragInput": {"returnstartPos": false}}},
            {"name": "Flash", "active": false},
            {"name": "Shown", "active": false},
            {"name": "Hidden"},
            {"name": "Later", "active": false},
            {"name": "Gone"}]})");
        // A template that fails to build gives null, which the tests catch with ASSERT_NE before
        // they use the task.
        if (!o) return nullptr;
        return o->get_component<TransformChange>();
    }
    // Thing has no position in the template, so it starts at 0 and the first target lies one unit
    // away.
    static float x(TransformChange* t) { return t->OperationObject->transform().local_position.x; }
    static bool active(TransformChange* t, const char* child) {
        return t->game_object().child(child)->active_self();
    }
    // Presses and releases at (4, 4), clear of Thing at the origin and Tool at (-3, -3). It takes
    // two frames, one with the finger down and one after release, and tests that count time have
    // to include them.
    void tap() {
        input().feed_touch_down(0, screen_of({4, 4}));
        frames();
        input().feed_touch_up(0, screen_of({4, 4}));
        frames();
    }

private:
    // Raised before use, so the first template is Test/Task1 and a test that builds several tasks
    // gives each its own asset name.
    int built_ = 0;
};

// Ten frames show the turn at the end of the list. Yoyo stays two frames on an end target before
// it turns back (3, 3, 2), Repeat goes from 3 straight to 1, and Once stays on 3. TimeToComplete
// is 100 s, far beyond the 0.2 s a case takes, so the timer plays no part.
TEST_F(TransformChangeTest, VisitingOrderOfEachAnimType) {
    struct order {
        const char* anim;
        std::vector<float> visits;
    };
    const order cases[] = {
        {"Yoyo", {1, 1, 2, 3, 3, 2, 1, 1, 2, 3}},
        {"Repeat", {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}},
        {"Once", {1, 2, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const order& c : cases) {
        SCOPED_TRACE(c.anim);
        // Speed 100 reaches each target in one 0.02-s frame.
        TransformChange* t = task(std::string(R"(, "_anim": ")") + c.anim +
                                  R"(", "Speed": 100, "isPositionChange": true, "TimeToComplete": 100)");
        ASSERT_NE(t, nullptr);
        std::vector<float> visits;
        for (std::size_t i = 0; i < c.visits.size(); ++i) {
            frames();
            visits.push_back(x(t));
        }
        // The floats are compared exactly, so a target that is overshot or not quite reached fails
        // the case.
        EXPECT_EQ(visits, c.visits);
        rt().destroy(&t->game_object());
        frames();
    }
}

// With nothing to move, a target counts as reached in the frame it is visited. The index starts at
// 0 and is read after the frame, so the first value is 1, and after 2 it wraps to 0.
TEST_F(TransformChangeTest, WithNoChannelTheIndexAdvancesEveryFrame) {
    TransformChange* t = task(R"(, "_anim": "Repeat", "TimeToComplete": 100)");
    ASSERT_NE(t, nullptr);
    std::vector<int> indices;
    for (int i = 0; i < 5; ++i) {
        frames();
        indices.push_back(t->index);
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 0, 1, 2}));
}

TEST_F(TransformChangeTest, AutoCompletesOnItsTimerAndKeepsGliding) {
    // Each of the four object lists has its own Can... flag beside it. Shown and Later start
    // inactive, Hidden and Gone start active, so every switch is a visible change.
    TransformChange* t = task(R"(, "Speed": 0.1, "isPositionChange": true, "TimeToComplete": 2,
        "CanActivateObjectOnStart": true, "ObjectToActivate_OnStart": ["Shown"],
        "CanDisableObjectOnStart": true, "ObjectToDisable": ["Hidden"],
        "CanActivateObjectOnComplete": true, "ObjectToActivate": ["Later"],
        "CanDisableObjectOnComplete": true, "ObjectToDisable_onComplete": ["Gone"])");
    ASSERT_NE(t, nullptr);
    // The start lists are applied by the first frame; the completion lists have to wait for the
    // timer.
    frames();
    EXPECT_TRUE(active(t, "Shown"));
    EXPECT_FALSE(active(t, "Hidden"));
    frames(98);  // 1.98 s
    EXPECT_FALSE(t->substepCompleted);
    EXPECT_FALSE(active(t, "Later"));
    EXPECT_TRUE(active(t, "Gone"));
    // This makes 101 frames in all, one more than the 100 that add up to 2 s, so rounding in the
    // summed time cannot leave the timer just short.
    frames(2);  // 2 s, far from every target
    EXPECT_TRUE(t->substepCompleted);
    EXPECT_TRUE(t->isCompleted);
    EXPECT_TRUE(active(t, "Later"));
    EXPECT_FALSE(active(t, "Gone"));
    // Still less than halfway to the first target at x = 1, which shows that the timer completed
    // the task and not an arrival.
    EXPECT_LT(x(t), 0.5f);
    const float at_completion = x(t);
    frames(10);
    EXPECT_GT(x(t), at_completion) << "it glides on after completing";
}

// The first frame only rewrites inputType from Click to Auto. The second runs as Auto and, at
// speed 100, lands on the first target.
TEST_F(TransformChangeTest, ClickRunsAsAutoFromTheNextFrame) {
    TransformChange* t = task(R"(, "inputType": "Click", "Speed": 100, "isPositionChange": true,
        "TimeToComplete": 100)");
    ASSERT_NE(t, nullptr);
    frames();
    EXPECT_EQ(t->inputType, InputType::Auto);
    EXPECT_FLOAT_EQ(x(t), 0) << "the switching frame does not move it";
    frames();
    EXPECT_FLOAT_EQ(x(t), 1);
}

TEST_F(TransformChangeTest, DragCompletesWithinAHundredthOfTheThirdTarget) {
    TransformChange* t = task(R"(, "inputType": "Drag", "dragColInput": "Relay", "Speed": 5,
        "isPositionChange": true)");
    ASSERT_NE(t, nullptr);
    frames(20);
    EXPECT_FLOAT_EQ(x(t), 0) << "nothing moves while nobody drags";
    EXPECT_FALSE(t->isClicked);
    auto* relay = t->game_object().child("Relay")->get_component<InputThroCol>();
    // The flag is set by hand in place of a real drag on the relay, so the task sees a drag that
    // never ends.
    relay->IsDrag = true;
    int frame = 0;
    // The limit of 2000 frames is 40 s of game time; a task that never completes ends the loop and
    // fails the assertion below instead of hanging.
    while (!t->isCompleted && frame < 2000) {
        frames();
        ++frame;
        if (!t->isCompleted) {
            // Until completion the distance to x = 3 has to stay above 0.01, less a sliver for
            // float rounding. Together with the checks after the loop this pins completion to the
            // first frame inside that distance.
            EXPECT_GT(3 - x(t), 0.01f - 1e-6f);
        }
    }
    ASSERT_TRUE(t->isCompleted);
    EXPECT_TRUE(t->isClicked);
    // The index counts from 0, so 2 is the third target.
    EXPECT_EQ(t->index, 2);
    EXPECT_LE(t->posDiff, 0.01f);
    EXPECT_NEAR(x(t), 3, 0.01f);
}

TEST_F(TransformChangeTest, DragFollowsTheToolsDraggingState) {
    TransformChange* t = task(R"(, "inputType": "Drag", "dragInput": "Tool", "Speed": 5,
        "isPositionChange": true)");
    ASSERT_NE(t, nullptr);
    frames();
    // The pointer starts on the tool, which the template puts at (-3, -3), and stays down
    // afterwards. That is why x is read before the release below.
    drag_pointer({-3, -3}, {-1, -3}, 10);
    const float dragged = x(t);
    EXPECT_GT(dragged, 0.1f) << "the task runs while the tool drags";
    input().feed_touch_up(0, screen_of({-1, -3}));
    frames(10);
    // Ten more frames must not change x at all, as the release ends the tool's dragging state that
    // drives the task.
    EXPECT_FLOAT_EQ(x(t), dragged) << "and stops when it is let go";
}

// A counted tap opens a window of multipleClickTime, here 0.5 s or 25 frames, in which the task
// moves and Flash is shown. Taps less than a second after a counted one are dropped.
TEST_F(TransformChangeTest, MClickTapsGrantWindowsAtMostOncePerSecond) {
    TransformChange* t = task(R"(, "inputType": "MClick", "multipleClickTime": 0.5, "Speed": 1,
        "isPositionChange": true, "activeObjetOnClick": "Flash")");
    ASSERT_NE(t, nullptr);
    frames();
    tap();  // the first tap counts at once, even this early in the level
    EXPECT_TRUE(t->isMClickPressed);
    EXPECT_TRUE(active(t, "Flash"));
    frames(23);  // 0.5 s after the tap, counting its two frames
    tap();       // inside the debounce second: ignored
    frames();
    // The second tap came 0.5 s after the first. Had it counted, its own window would still be
    // open here.
    EXPECT_FALSE(t->isMClickPressed) << "the first window ends on time; the second tap gave none";
    EXPECT_FALSE(active(t, "Flash"));
    const float after_one = x(t);
    EXPECT_GT(after_one, 0.2f);
    frames(30);
    EXPECT_FLOAT_EQ(x(t), after_one) << "no progress outside a window";
    // By now 2 + 23 + 2 + 1 + 30 = 58 frames, or 1.16 s, have passed since the first tap began, so
    // this one counts.
    tap();  // over a second later
    EXPECT_TRUE(t->isMClickPressed);
    // 30 frames are 0.6 s, enough for the 0.5-s window to move Thing and then close.
    frames(30);
    EXPECT_GT(x(t), after_one);
    EXPECT_FALSE(t->isMClickPressed);
}

TEST_F(TransformChangeTest, RotationAndScaleChannelsArrive) {
    // The single target here replaces the three default ones. With isPositionChange left out,
    // completion depends on rotation and scale.
    TransformChange* t = task(R"(, "Transforms": [{"rotation": [0, 0, 270], "scale": [2, 0.5]}],
        "Speed": 5, "isRotationChange": true, "isScaleChange": true, "inputType": "Drag",
        "dragColInput": "Relay")");
    ASSERT_NE(t, nullptr);
    t->game_object().child("Relay")->get_component<InputThroCol>()->IsDrag = true;
    // Five frames stop the turn partway, where its sign shows the direction: the long way round to
    // 270 would give a positive angle.
    frames(5);
    const float part = t->OperationObject->transform().local_rotation;
    EXPECT_LT(part, 0) << "270 is reached the short way round, through -90";
    EXPECT_GT(part, -90);
    frames(200);
    EXPECT_TRUE(t->isCompleted);
    // Rotation counts as arrived within one degree, so the angle need not be exact.
    EXPECT_LE(t->rotDiff, 1);
    EXPECT_NEAR(t->OperationObject->transform().local_scale.x, 2, 0.02f);
    EXPECT_NEAR(t->OperationObject->transform().local_scale.y, 0.5f, 0.02f);
}

TEST_F(TransformChangeTest, LastStepBlocksTheUserInterface) {
    // The object is hooked up before the task is built, so it is there for the task's first frame.
    // It goes inactive after one frame, long before the 5-s timer, so the block belongs to the
    // start and not to completion.
    engine::object* events = rt().create_object("EventSystem");
    GP_UI_Manager::Instance->EventSystem = events;
    TransformChange* t = task(R"(, "LastStep": true, "TimeToComplete": 5)");
    ASSERT_NE(t, nullptr);
    frames();
    EXPECT_FALSE(events->active_self());
}

// indexNo picks the slot, and the pose is taken from the task's own object, not from Thing. A
// rotation of -30 is stored as -30 + 360 = 330.
TEST_F(TransformChangeTest, NoteEachTransFormStoresThePoseInItsSlot) {
    TransformChange* t = task(R"(, "indexNo": 1, "TimeToComplete": 100)");
    ASSERT_NE(t, nullptr);
    t->transform().local_position = {0.5f, -1, 0};
    t->transform().local_rotation = -30;
    t->transform().local_scale = {2, 3, 1};
    t->NoteEachTransForm();
    ASSERT_EQ(t->Transforms.size(), 3u);
    EXPECT_FLOAT_EQ(t->Transforms[1].position.x, 0.5f);
    EXPECT_FLOAT_EQ(t->Transforms[1].position.y, -1);
    EXPECT_FLOAT_EQ(t->Transforms[1].rotation.z, 330) << "brought into 0..360";
    EXPECT_FLOAT_EQ(t->Transforms[1].scale.y, 3);
    EXPECT_FLOAT_EQ(t->Transforms[0].position.x, 1) << "the other slots stay";
}

TEST_F(TransformChangeTest, ABadTargetIsATemplateError) {
    // Three ways to be wrong: a position with one number, a key that is not known, and an entry
    // that is not an object. Each has to stop the whole template, with an error that names the
    // field.
    for (const char* targets : {R"([{"position": [1]}])", R"([{"spin": 3}])", R"([5])"}) {
        SCOPED_TRACE(targets);
        write_asset("Test/Bad", std::string(R"({"name": "Bad", "components": [{"type": "TransformChange",
            "Transforms": )") + targets +
                                    "}]}");
        std::string error;
        EXPECT_EQ(rt().instantiate("Test/Bad", nullptr, &error), nullptr);
        EXPECT_NE(error.find("Transforms"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace mechanics_test
