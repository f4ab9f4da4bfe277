// From a level's verdict to its result canvas: the mark and the two seconds, the single verdict, answers
// while a panel halts the game, a stage that disappears during the wait, and the timer running out.
#include "src/core/stage/BaseStage.h"
#include "tests/game/hud/hud_fixture.h"

namespace hud_test {
namespace {

constexpr const char* snail = "Level_1/Canvas/Track/Snail";
constexpr const char* cheetah = "Level_1/Canvas/Track/Cheetah";

class answer_flow : public hud_fixture {
protected:
    // Dereferences the lookup directly, so it may only be called while Level_1 is in the scene,
    // not after a test has destroyed it.
    BaseStage& stage() { return *find("Level_1")->get_component<BaseStage>(); }
    bool input_on() { return active("EventSystem"); }
    bool canvas_shown(const char* name) { return active(name); }
};

TEST_F(answer_flow, a_right_answer_shows_the_check_mark_for_two_seconds_then_the_complete_panel) {
    open_level(1);
    run(0.5);
    tap(snail);
    EXPECT_TRUE(gm().IsGamePlayHalted);
    EXPECT_TRUE(active("Marks_Canvas/Marks/CheckMark"));
    EXPECT_FALSE(active("Marks_Canvas/Marks/CrossMark"));
    EXPECT_FALSE(input_on()) << "screen buttons are off during the wait";
    EXPECT_FALSE(active(snail)) << "Stage_1 swaps its objects";
    EXPECT_TRUE(active("Level_1/Canvas/Track/Zoom"));
    EXPECT_EQ(ui().outcome(), GP_UI_Manager::attempt_outcome::right);

    // Just short of the two seconds nothing has opened yet; the next 0.2 s bring the total to 2.1
    // s and cross the limit.
    run(1.9);
    EXPECT_FALSE(canvas_shown("LevelComplete_Canvas"));
    run(0.2);
    EXPECT_TRUE(canvas_shown("LevelComplete_Canvas"));
    EXPECT_FALSE(active("Marks_Canvas/Marks/CheckMark"));
    EXPECT_TRUE(input_on());
    EXPECT_FALSE(canvas_shown("LevelFailed_Canvas"));
}

TEST_F(answer_flow, a_wrong_answer_shows_the_cross_mark_over_the_item_then_the_failed_panel) {
    open_level(1);
    run(0.5);
    tap(cheetah);
    ASSERT_TRUE(active("Marks_Canvas/Marks/CrossMark"));
    EXPECT_FALSE(active("Marks_Canvas/Marks/CheckMark"));
    // PlaceMark moved the marks over the tapped runner.
    engine::script_hooks hooks;
    // The hooks turn object paths into points, so the mark and the runner can be compared in the
    // same coordinates, to within one unit.
    engine::use_scene_targets(hooks, rt());
    std::string error;
    auto mark_at = hooks.object_point("Marks_Canvas/Marks/CrossMark", &error);
    auto item_at = hooks.object_point(cheetah, &error);
    ASSERT_TRUE(mark_at && item_at) << error;
    EXPECT_NEAR(mark_at->x, item_at->x, 1);
    EXPECT_NEAR(mark_at->y, item_at->y, 1);

    run(2.1);
    EXPECT_TRUE(canvas_shown("LevelFailed_Canvas"));
    EXPECT_FALSE(canvas_shown("LevelComplete_Canvas"));
    EXPECT_TRUE(active(snail)) << "a wrong answer leaves Stage_1's objects alone";
    run(0.1);
    EXPECT_EQ(ui().outcome(), GP_UI_Manager::attempt_outcome::failed);
    EXPECT_TRUE(has_event("LevelFailed_1"));
}

TEST_F(answer_flow, the_first_of_two_answers_in_one_frame_wins) {
    open_level(1);
    run(0.5);
    // Both calls go straight to the stage with no frame run between them. The second finds a
    // verdict already given and must change neither the marks nor the stage's objects.
    stage().AnswerWrong();
    stage().AnswerRight();
    EXPECT_TRUE(active("Marks_Canvas/Marks/CrossMark"));
    EXPECT_FALSE(active("Marks_Canvas/Marks/CheckMark"));
    EXPECT_TRUE(active(snail)) << "the ignored right answer swapped nothing";
    run(2.5);
    EXPECT_TRUE(canvas_shown("LevelFailed_Canvas"));
    EXPECT_FALSE(find("LevelComplete_Canvas"));
}

TEST_F(answer_flow, an_answer_while_the_pause_or_hint_panel_is_open_is_ignored) {
    const struct {
        const char *open, *close;
    } panels[] = {{"Top_Canvas/Safe/Bar/Pause", "Paused_Canvas/Panel/Resume"},
                  {"Bottom_Canvas/Safe/Hint", "Hint_Canvas/Panel/Close"}};
    for (const auto& p : panels) {
        // Each panel starts on a freshly opened level, because the right answer at the end of the
        // loop settles the attempt.
        open_level(1);
        run(0.5);
        tap(p.open);
        ASSERT_TRUE(gm().IsGamePlayHalted) << p.open;
        // Called on the stage itself, so it is the halt that turns the answer away and not a panel
        // covering the runner.
        stage().AnswerRight();
        EXPECT_EQ(ui().outcome(), GP_UI_Manager::attempt_outcome::playing) << p.open;
        EXPECT_FALSE(active("Marks_Canvas/Marks/CheckMark")) << p.open;

        run(0.6);
        tap(p.close);
        run(0.5);
        ASSERT_FALSE(gm().IsGamePlayHalted) << p.close;
        // The refused answer leaves nothing behind: the same call is accepted once the halt is
        // cleared.
        stage().AnswerRight();
        EXPECT_EQ(ui().outcome(), GP_UI_Manager::attempt_outcome::right) << "after " << p.close;
    }
}

TEST_F(answer_flow, the_panel_opens_on_time_even_when_the_level_removes_its_stage_during_the_wait) {
    open_level(1);
    run(0.5);
    tap(snail);
    run(1);
    // The stage goes one second into the wait, and the panel must still open between 1.9 and 2.1 s
    // after the tap. The wait therefore has to run on something that outlives the stage; otherwise
    // input would stay off for good.
    rt().destroy(find("Level_1"));
    run(0.9);
    EXPECT_FALSE(find("LevelComplete_Canvas"));
    run(0.2);
    EXPECT_TRUE(canvas_shown("LevelComplete_Canvas"));
    EXPECT_TRUE(input_on()) << "the screen is not left frozen";
}

TEST_F(answer_flow, closing_a_panel_behind_a_result_neither_restarts_the_timer_nor_takes_a_second_verdict) {
    open_level(1);
    run(0.5);
    tap("Bottom_Canvas/Safe/Hint");
    run(0.6);
    // The result opens while the hint panel still halts the game, so two things have stopped the
    // timer at once.
    ui().LvlFailCanvas();  // as a time-out would
    run(0.1);
    ASSERT_TRUE(canvas_shown("LevelFailed_Canvas"));
    // Hiding the hint panel clears IsGamePlayHalted even though a result is showing. That flag
    // alone can therefore not hold back the timer or a late answer; the settled outcome has to do
    // it.
    find("Hint_Canvas")->get_component<Hints_Manager>()->HidePanel();
    EXPECT_FALSE(gm().IsGamePlayHalted) << "closing the hint panel clears the halt";
    const float left = ui().timer;
    run(1);
    EXPECT_EQ(ui().timer, left) << "the timer stays stopped behind the result";
    stage().AnswerRight();
    EXPECT_FALSE(active("Marks_Canvas/Marks/CheckMark"));
    // Longer than the two-second wait, so an answer wrongly accepted above would have opened its
    // canvas by now.
    run(2.5);
    EXPECT_FALSE(find("LevelComplete_Canvas"));
}

TEST_F(answer_flow, the_timer_counts_down_while_playing_and_fails_the_level_at_zero) {
    open_level(1);
    run(10);
    // The level starts with 180 s, and ten of them are gone.
    EXPECT_NEAR(ui().timer, 170, 0.05);
    tap("Bottom_Canvas/Safe/Hint");
    run(5);
    // The 0.02 s allows for one frame of play around the tap; the five seconds behind the panel
    // cost nothing.
    EXPECT_NEAR(ui().timer, 170 - 0.02, 0.05) << "the timer stops while a panel halts the game";
    find("Hint_Canvas")->get_component<Hints_Manager>()->HidePanel();

    // About 169.98 s were left, so 169 s leave roughly one second and no panel yet. The next 1.2 s
    // run past zero, and the timer must still read exactly 0, not a negative rest.
    run(169);
    EXPECT_FALSE(find("LevelFailed_Canvas"));
    run(1.2);
    EXPECT_TRUE(canvas_shown("LevelFailed_Canvas"));
    EXPECT_FALSE(active("Marks_Canvas/Marks/CrossMark")) << "a time-out has no cross mark and no wait";
    EXPECT_EQ(ui().timer, 0);
    EXPECT_EQ(ui().gpTimer->text, "00:00");
    EXPECT_TRUE(logged("Timer reached!"));
    EXPECT_TRUE(has_event("LF_Level_1_Time0"));
    run(0.1);
    EXPECT_TRUE(has_event("LevelFailed_1"));
}

TEST_F(answer_flow, a_time_out_while_the_level_switched_input_off_leaves_working_buttons) {
    open_level(1);
    run(0.5);
    stage().DisableEventSystem();
    ASSERT_FALSE(input_on());
    // With the 0.5 s already played this passes the 180 s limit. Switching input off does not halt
    // the game, so the timer runs out, and the result has to switch input on again itself.
    run(180);
    ASSERT_TRUE(canvas_shown("LevelFailed_Canvas"));
    EXPECT_TRUE(input_on());
    run(1.5);  // the buttons pop in
    // The gameplay scene is active both before and after a restart, so its index cannot show the
    // reload; the growing scene generation can.
    const int scene_loads = static_cast<int>(rt().scene_generation());
    tap("LevelFailed_Canvas/Panel/Buttons/Restart");
    EXPECT_TRUE(has_event("LF_Restart1"));
    EXPECT_GT(static_cast<int>(rt().scene_generation()), scene_loads) << "restart reloads the gameplay scene";
    EXPECT_EQ(rt().active_scene(), 2);
}

}  // namespace
}  // namespace hud_test
