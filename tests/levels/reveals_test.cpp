// The one-shot reveal scripts on their real level templates: each acts once per attempt, swaps what it
// shows, and either reports at once or leaves the verdict to a tween, a button or the template.
#include <gtest/gtest.h>

#include "engine/physics/shape_colliders.h"
#include "engine/render/animator.h"
#include "engine/ui/slider.h"
#include "src/core/save/General_Manager.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "src/levels/common/WorldTap.h"
#include "src/levels/reveals/ImageSizeIncrease.h"
#include "src/levels/reveals/Level_106.h"
#include "src/levels/reveals/Level_109.h"
#include "src/levels/reveals/OnCollision194.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/Multiple_DragInput.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

// Level 6 decides without the stage's ending, straight through the gameplay screen's result panels.
class level_6 : public level_fixture {
protected:
    void SetUp() override { open(6); }
    // Returns the live record by reference, so a test can set the unlock level before it plays and
    // read the result from the same object.
    SaveData& save() { return General_Manager::Instance->SaveData; }
};

TEST_F(level_6, completing_it_at_the_highest_unlocked_level_opens_level_7_at_once) {
    // Makes the level being played the highest open one, so that completing it has to move the
    // record from 6 to exactly 7.
    save().totalUnlockLevel = 6;
    put("Fish", {2.8f, -1.4f});  // into the tank
    frames(1);
    ASSERT_TRUE(GP_UI_Manager::Instance->LevelCompleteCanvas) << "the panel was not created";
    EXPECT_TRUE(GP_UI_Manager::Instance->LevelCompleteCanvas->active_self()) << "no two-second wait";
    EXPECT_FALSE(GP_UI_Manager::Instance->answer()) << "not the stage's ending: no mark, no answer";
    EXPECT_TRUE(GameManager::Instance->IsGamePlayHalted);
    EXPECT_EQ(save().totalUnlockLevel, 7);
    // This level ends in complete, not right as the staged levels do, because the result panel
    // itself decides. The balloon dropped afterwards would fail a running level, as the next test
    // shows, so the missing failed panel proves that the first verdict holds.
    run(6);
    EXPECT_EQ(verdict(), outcome::complete);

    put("Balloon", at("Fish").transform().position().xy());  // a later verdict changes nothing
    EXPECT_FALSE(GP_UI_Manager::Instance->LevelFailedCanvas);
}

TEST_F(level_6, the_balloon_on_the_fish_opens_the_failed_panel_and_unlocks_nothing) {
    save().totalUnlockLevel = 6;
    put("Balloon", at("Fish").transform().position().xy());
    frames(1);
    ASSERT_TRUE(GP_UI_Manager::Instance->LevelFailedCanvas);
    EXPECT_TRUE(GP_UI_Manager::Instance->LevelFailedCanvas->active_self());
    EXPECT_EQ(save().totalUnlockLevel, 6);
    run(6);
    EXPECT_EQ(verdict(), outcome::failed);
}

// Level 106: the slider's value times ten, cut to a whole number, must be exactly 50.
TEST(level_106_percent, the_reading_is_the_value_times_ten_cut_toward_zero) {
    struct row {
        float value;
        int percent;
    };
    // The value is cut, not rounded: 4.99 gives 49.9 and reads 49, 5.05 gives 50.5 and reads 50.
    // 5.1f is stored slightly below 5.1, and its product with ten comes to 51 just when it is
    // rounded to float; computed in double it would stay under 51 and read 50.
    for (const row r : {row{0, 0}, {4.99f, 49}, {5.0f, 50}, {5.05f, 50}, {5.099f, 50}, {5.1f, 51}, {10, 100}})
        EXPECT_EQ(Level_106::percent_of(r.value), r.percent) << r.value;
}

class level_106 : public level_fixture {
protected:
    void SetUp() override { open(106); }
    Level_106& level() { return component<Level_106>("Stage"); }
    // The frame after the change gives the level time to react before the label or currentValue is
    // read.
    void slide_to(float v) {
        component<engine::slider>("Canvas/Slider").set_value(v);
        frames(1);
    }
};

TEST_F(level_106, confirming_at_each_side_of_the_boundary) {
    struct row {
        float value;
        outcome expected;
    };
    // Values from 5.0 up to just below 5.1 read 50 and win; the rows sit on both sides of each
    // end. The label is compared with percent_of as well, so what the player reads and what is
    // judged cannot drift apart. Each row opens the level again because confirming ends the
    // attempt.
    for (const row r : {row{4.99f, outcome::wrong},
                        {5.0f, outcome::right},
                        {5.099f, outcome::right},
                        {5.1f, outcome::wrong}}) {
        SCOPED_TRACE(r.value);
        open(106);
        slide_to(r.value);
        EXPECT_EQ(at("Canvas/Percent").get_component<engine::ui_text>()->text,
                  std::to_string(Level_106::percent_of(r.value)) + "%");
        level().CheckAnswer();
        EXPECT_EQ(verdict(), r.expected);
    }
}

TEST_F(level_106, confirming_before_the_slider_moves_compares_the_templates_value) {
    EXPECT_EQ(at("Canvas/Percent").get_component<engine::ui_text>()->text, "20%");
    // currentValue holds the percentage, not the slider's raw value, and must be filled from the
    // template without any slider movement. Confirming then gives a wrong answer instead of being
    // ignored.
    EXPECT_EQ(level().currentValue, 20);
    level().CheckAnswer();
    EXPECT_EQ(verdict(), outcome::wrong);
}

// Level 109: one photo per attempt, and the print can be dragged only two seconds later.
TEST_F(level_fixture, level_109_takes_one_photo_and_frees_the_print_after_two_seconds) {
    open(109);
    DragInput& print = component<DragInput>("Photo");
    // The frame is where the finished print goes later. The camera touching it must neither take
    // the photo nor use up the single shot.
    put("Camera", at("Frame").transform().position().xy());
    EXPECT_FALSE(shown("Photo")) << "the frame is not what the camera photographs";
    EXPECT_EQ(verdict(), outcome::playing);

    put("Camera", {-2.2f, -1.2f});  // facing the man
    EXPECT_TRUE(component<Level_109>().picTaken);
    EXPECT_TRUE(shown("Photo") && shown("Camera/Flash"));
    EXPECT_FALSE(component<DragInput>("Camera").enabled());
    EXPECT_FALSE(print.enabled());
    // 1.8 s and then 0.3 s bracket the two-second print time: at 1.8 the print is still locked and
    // its animator runs, at 2.1 both have switched over. The print must be free before the drop on
    // the frame below.
    run(1.8);
    EXPECT_FALSE(print.enabled()) << "still printing";
    EXPECT_TRUE(component<engine::animator>("Photo").enabled());
    run(0.3);
    EXPECT_TRUE(print.enabled());
    EXPECT_FALSE(component<engine::animator>("Photo").enabled());

    put("Photo", at("Frame").transform().position().xy());
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("Frame/WithMan") && shown("ManStanding"));
    EXPECT_FALSE(shown("Frame/BodyBuilder") || shown("Sofa/Man") || shown("Photo"));
}

// Level 101: the cheese baits the trap once; the mouse's arrival wins.
TEST_F(level_fixture, level_101_baits_the_trap_once_and_wins_when_the_mouse_arrives) {
    open(101);
    const engine::vec2 trap = at("Trap").transform().position().xy();
    // A wrong item leaves the trap unbaited and still open to contacts; otherwise the cheese that
    // follows could not bait it.
    put("Apple", trap);
    EXPECT_FALSE(shown("Trap/Bait"));
    put("Cheese", trap);
    EXPECT_FALSE(shown("Cheese"));
    EXPECT_TRUE(shown("Trap/Bait"));
    EXPECT_FALSE(component<engine::box_collider>("Trap").enabled()) << "a second contact must find it closed";
    EXPECT_FALSE(rt().find("EventSystem")->active_self()) << "input waits for the mouse";
    EXPECT_EQ(verdict(), outcome::playing) << "the mouse is still on its way";
    // The verdict waits for the mouse, which must have arrived within these 1.4 s. The trap's
    // pictures change with the arrival: Open and Bait go, Shut comes.
    run(1.4);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("Trap/Shut"));
    EXPECT_FALSE(shown("Trap/Open") || shown("Trap/Bait"));
}

// Levels decided by the first tool on the target (76, 107): wrong items change nothing.
TEST_F(level_fixture, level_76_only_the_banana_feeds_the_monkey_and_then_nothing_drags) {
    open(76);
    const engine::vec2 monkey = at("Monkey").transform().position().xy();
    put("Moon", monkey);
    EXPECT_EQ(verdict(), outcome::playing);
    put("Banana", monkey);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_FALSE(shown("Banana"));
    // The win locks the unused Moon too, not just the item that was fed, and the monkey's collider
    // is closed so that no later contact can report again.
    EXPECT_FALSE(component<DragInput>("Moon").enabled() || component<DragInput>("Banana").enabled());
    EXPECT_FALSE(component<engine::box_collider>("Monkey").enabled());
}

TEST_F(level_fixture, level_107_the_bone_changes_the_question_and_wins) {
    open(107);
    const engine::vec2 dog = at("Dog").transform().position().xy();
    put("Ball", dog);
    EXPECT_EQ(verdict(), outcome::playing);
    put("Bone", dog);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_FALSE(shown("Bone"));
    // Compared with the level's own changedQuestion rather than a fixed text, so rewording the
    // question in the template does not break the test.
    EXPECT_EQ(GP_UI_Manager::Instance->Question_Text->text, component<LvlInfo>().changedQuestion);
}

// Level 119: only the painted cat is a tiger to tap.
TEST_F(level_fixture, level_119_the_brush_turns_the_cat_into_the_tiger_to_tap) {
    open(119);
    EXPECT_FALSE(shown("Tiger"));
    put("Brush", at("Lion").transform().position().xy());
    EXPECT_FALSE(shown("Tiger")) << "only the cat takes the stripes";
    EXPECT_TRUE(shown("Brush"));
    put("Brush", at("Cat").transform().position().xy());
    EXPECT_TRUE(shown("Tiger"));
    EXPECT_FALSE(shown("Brush"));
    EXPECT_EQ(verdict(), outcome::playing) << "the tiger still has to be tapped";
    // Fires the tap event directly, so this checks what the tap is wired to, not whether a finger
    // hits the tiger.
    component<WorldTap>("Tiger").onTap.invoke();
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_fixture, level_157_hides_the_gameplay_pause_icon) {
    open(157);
    frames(1);
    EXPECT_FALSE(GP_UI_Manager::Instance->pauseIcon->active_self());
}

// The snowball grows with each flake; the third throws it, and the throw's end wins.
TEST_F(level_fixture, snowball_grows_per_flake_and_the_third_is_thrown) {
    open(67);
    ImageSizeIncrease& hand = component<ImageSizeIncrease>("Hand");
    const engine::vec2 at_hand = at("Hand").transform().position().xy();
    // The scale starts at 0.3 and grows by 0.25 per flake: 0.55, 0.8, 1.05. The tolerance allows
    // for float error in the repeated steps. The ball has its starting size while still hidden and
    // is shown with the first flake.
    EXPECT_NEAR(at("Snowball").transform().local_scale.x, 0.3f, 1e-5f);
    // "Ice" is no flake: it must neither raise currentStep nor show the ball, or the throw would
    // come one flake early.
    put("Ice", at_hand);
    EXPECT_EQ(hand.currentStep, 0);
    EXPECT_FALSE(shown("Snowball"));
    put("FlakeA", at_hand);
    EXPECT_TRUE(shown("Snowball"));
    EXPECT_NEAR(at("Snowball").transform().local_scale.x, 0.55f, 1e-5f);
    put("FlakeB", at_hand);
    EXPECT_EQ(hand.currentStep, 2);
    EXPECT_EQ(verdict(), outcome::playing);
    put("FlakeC", at_hand);
    EXPECT_NEAR(at("Snowball").transform().local_scale.x, 1.05f, 1e-5f);
    EXPECT_EQ(verdict(), outcome::playing) << "the ball is in the air";
    // The third flake starts the throw, and the win is reported at its end, so the verdict must
    // still be open before this run.
    run(1);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 194: the plane on the runway stops dragging and blocks input; the roll's end wins.
TEST_F(level_fixture, level_194_lands_once_and_wins_when_the_roll_ends) {
    open(194);
    put("Plane", at("Runway").transform().position().xy());
    // Contact locks the plane, closes the runway's collider and turns input off in one step, so
    // the landing cannot start twice while the roll is under way. The verdict follows within the
    // 1.6 s below.
    EXPECT_FALSE(component<Multiple_DragInput>("Plane").enabled());
    EXPECT_FALSE(component<engine::box_collider>("Runway").enabled());
    EXPECT_FALSE(rt().find("EventSystem")->active_self());
    EXPECT_EQ(verdict(), outcome::playing);
    run(1.6);
    EXPECT_EQ(verdict(), outcome::right);
}

}  // namespace
}  // namespace levels_test
