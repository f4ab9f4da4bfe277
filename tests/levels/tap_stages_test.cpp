// The timed tap-stage scripts on their real templates: stage counts against the clock, wrong objects,
// extra taps, the pause between stages, the go phases of level 164, the tap cool-down of level 182 and
// the count-up of level 111.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "src/core/session/GameManager.h"
#include "src/levels/tap_stages/Level_111.h"
#include "src/levels/tap_stages/Level_162.h"
#include "src/levels/tap_stages/Level_164.h"
#include "src/levels/tap_stages/Level_182.h"
#include "src/levels/tap_stages/Level_66.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

std::string text_of(const engine::handle<engine::ui_text>& t) {
    return t ? t->text : std::string();
}

// The halt flag lives on the GameManager singleton, so a level must be open before this is called.
// It stays set until cleared, and each test that raises it lowers it again.
void set_halt(bool on) {
    GameManager::Instance->IsGamePlayHalted = on;
}

// Level 66 with the stages needing 2, 0 and 1 taps and no pause between stages.
class level_66 : public level_fixture {
protected:
    void SetUp() override {
        open(66);
        Level_66& l = level();
        // These values are written after open has loaded the template, so they replace its own.
        // With the delay off, a stage change happens inside the IncrementTap call and can be
        // checked without running any time.
        l.delayInStages = false;
        l.totalStages[0].tapsNeed = 2;
        l.totalStages[1].tapsNeed = 0;
        l.totalStages[2].tapsNeed = 1;
    }
    Level_66& level() { return component<Level_66>(); }
};

TEST_F(level_66, taps_move_on_at_once_a_zero_stage_passes_by_the_clock_and_the_last_tap_wins) {
    level().IncrementTap();
    level().IncrementTap();
    EXPECT_EQ(level().currentStage, 1) << "the second tap completes the first stage at once";
    EXPECT_TRUE(shown("Ghosts"));
    EXPECT_FALSE(shown("Sizes"));
    EXPECT_EQ(text_of(level().timerText), "00:02") << "later stages start one second short";

    // The stage has two seconds. At 1.5 s it is still waiting, and by 2.5 s its clock has ended
    // with 0 taps against 0 needed, which counts as passed.
    run(1.5);
    EXPECT_EQ(level().currentStage, 1) << "the untouched stage waits for its clock";
    run(1.0);
    EXPECT_EQ(level().currentStage, 2);
    EXPECT_EQ(verdict(), outcome::playing);

    level().IncrementTap();
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_EQ(text_of(level().timerText), "00:00");
}

TEST_F(level_66, a_third_tap_on_a_stage_needing_two_counts_in_the_next_stage) {
    // The fixture's need of 0 would make the third tap one too many for the second stage. A need
    // of 2 leaves it as an ordinary partial count of 1.
    level().totalStages[1].tapsNeed = 2;
    for (int i = 0; i < 3; ++i) level().IncrementTap();
    EXPECT_EQ(level().currentStage, 1);
    EXPECT_EQ(level().tapCount, 1);
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_66, taps_beyond_the_last_stages_count_do_nothing_at_once_and_the_clock_then_fails) {
    struct row {
        int need, taps;
        outcome at_once;
    };
    // In the second row the first tap has already won and the extra one changes nothing. In the
    // third the count goes from 0 to 1 and so misses the needed 0, which leaves the decision to
    // the clock.
    const row rows[] = {{1, 1, outcome::right}, {1, 2, outcome::right}, {0, 1, outcome::playing}};
    for (const row& r : rows) {
        SetUp();
        // Setting the index jumps over the earlier stages. The clock is still the one that started
        // at 3 with the level, so the wait below has to be longer than three seconds.
        level().currentStage = 2;
        level().totalStages[2].tapsNeed = r.need;
        for (int i = 0; i < r.taps; ++i) level().IncrementTap();
        EXPECT_EQ(verdict(), r.at_once) << r.taps << " taps on a last stage needing " << r.need;
        if (r.at_once != outcome::playing) continue;
        run(3.2);
        EXPECT_EQ(verdict(), outcome::wrong) << "the clock finds a count other than the one wanted";
    }
}

TEST_F(level_66, the_clock_ending_with_another_count_fails_the_stage) {
    level().IncrementTap();  // one of the two taps
    // One tap of two is not judged while time remains: the verdict is open at 2.5 s and wrong by
    // 3.2 s, on either side of the three-second end.
    run(2.5);
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.7);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_EQ(text_of(level().timerText), "00:00");
    EXPECT_EQ(level().currentStage, 0);
}

TEST_F(level_66, a_wrong_object_fails_at_once_marks_the_object_and_stops_the_clock) {
    level().WrongObjectTapped(&at("Sizes/Mouse").transform());
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_TRUE(level().isGamerOver);
    // The text is read after the failure, so the test holds whatever time was left. The 3.5 s that
    // follow are longer than the full clock, so one still running would have to show a change.
    const std::string frozen = text_of(level().timerText);
    run(3.5);
    EXPECT_EQ(text_of(level().timerText), frozen) << "the stopped clock never ticks again";
    EXPECT_EQ(level().currentStage, 0);
}

TEST_F(level_66, the_pause_between_stages_freezes_the_clock_and_the_next_question_follows) {
    level().delayInStages = true;
    // Half a second puts the next tick, due at 1.0 s, in the middle of the pause. A clock that
    // kept running would change its text during the 0.8 s wait below.
    run(0.5);
    level().IncrementTap();
    level().IncrementTap();
    const std::string before = text_of(level().timerText);
    run(0.8);
    EXPECT_EQ(level().currentStage, 0) << "still in the one-second pause";
    EXPECT_EQ(text_of(level().timerText), before);
    // The pause has now lasted 0.8 + 0.3 = 1.1 s, just over its one second.
    run(0.3);
    EXPECT_EQ(level().currentStage, 1);
    EXPECT_EQ(text_of(GP_UI_Manager::Instance->Question_Text), level().questions[1]);
}

TEST_F(level_66, a_paused_game_freezes_the_clock) {
    run(0.5);
    set_halt(true);
    // Four halted seconds would run the whole three-second clock out if they counted.
    run(4);
    EXPECT_EQ(level().currenTime, 3);
    set_halt(false);
    // Only 0.5 + 1.2 = 1.7 s of unpaused time have gone by, enough for a single tick from 3 to 2.
    run(1.2);
    EXPECT_EQ(level().currenTime, 2);
}

// Level 162 ends on a stage that wants no taps: waiting it out wins instead of reading past the list.
TEST_F(level_fixture, level_162_a_last_stage_wanting_no_taps_ends_the_level_right_when_its_clock_runs_out) {
    open(162);
    Level_162& l = component<Level_162>();
    l.IncrementTap();
    l.IncrementTap();
    l.IncrementTap();
    // The rest of the test is about the last stage, so it stops here if three taps did not get
    // through the first two.
    ASSERT_EQ(l.currentStage, 2);
    EXPECT_TRUE(shown("Stage3"));
    // The verdict is read at 1.5 s and at 2.7 s in total, before and after the last stage's clock
    // ends.
    run(1.5);
    EXPECT_EQ(verdict(), outcome::playing);
    run(1.2);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_EQ(l.currentStage, 2) << "the stage index stays on the list";
    EXPECT_EQ(text_of(l.timerText), "00:00");
    EXPECT_TRUE(shown("Stage3"));
}

TEST_F(level_fixture, level_162_a_wrong_object_stops_the_clock_at_00_00) {
    open(162);
    Level_162& l = component<Level_162>();
    l.WrongObjectTapped(&at("Stage1/Bee").transform());
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_EQ(text_of(l.timerText), "00:00");
    l.IncrementTap();
    l.IncrementTap();
    EXPECT_EQ(l.currentStage, 0) << "a level that is over takes no more taps";
}

// Level 164: taps are judged by the go phase they fall in; the tapReq-th tap decides.
TEST_F(level_fixture, level_164_the_third_tap_decides_by_the_go_phases) {
    struct row {
        std::vector<bool> go;  // the phase of each tap
        outcome expected;
    };
    // One tap in the wrong phase spoils the result whether it comes first or last. Two good taps
    // decide nothing, because the level waits for the third.
    const row rows[] = {{{true, true, true}, outcome::right},
                        {{true, true, false}, outcome::wrong},
                        {{false, true, true}, outcome::wrong},
                        {{true, true}, outcome::playing}};
    for (const row& r : rows) {
        open(164);
        Level_164& l = component<Level_164>();
        for (bool go : r.go) {
            // The phase is set by hand and no frame runs between taps, so neither the level's own
            // phase changes nor its clock can influence a row.
            go ? l.True() : l.False();
            l.CheckIFClick(&component<engine::sprite_renderer>("Road/Stripe1/Step"));
        }
        EXPECT_EQ(verdict(), r.expected) << r.go.size() << " taps";
        // The two counters must add up to the number of taps, so a tap that was dropped or counted
        // in both would show here, even in the undecided row.
        EXPECT_EQ(l.greenCounter + l.redCounter, static_cast<int>(r.go.size()));
    }
}

TEST_F(level_fixture, level_164_shows_each_taps_phase_and_the_clock_fails_after_three_seconds) {
    open(164);
    Level_164& l = component<Level_164>();
    l.True();
    l.CheckIFClick(&component<engine::sprite_renderer>("Road/Stripe1/Step"));
    EXPECT_EQ(component<engine::sprite_renderer>("Road/Stripe1/Step").current_picture().key, "✅");
    l.False();
    l.CheckIFClick(&component<engine::sprite_renderer>("Road/Stripe2/Step"));
    EXPECT_EQ(component<engine::sprite_renderer>("Road/Stripe2/Step").current_picture().key, "❌");
    // This clock writes its seconds without padding, "00:3", where level 66 writes "00:02".
    EXPECT_EQ(text_of(l.timerText), "00:3");
    run(2.5);
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.7);
    EXPECT_EQ(verdict(), outcome::wrong) << "two taps when the clock ran out";
}

// Level 182: the pointer on the crown drops an apple; the next tap waits a second.
class level_182 : public level_fixture {
protected:
    void SetUp() override { open(182); }
    // The tap goes in as a real pointer press and release, so hit testing and the script's own
    // guards apply to it. It takes two frames.
    void tap_world(engine::vec2 w) {
        const engine::vec2 s = engine::camera::main(rt())->world_to_screen(w);
        auto* in = engine::input_system::of(rt());
        in->feed_touch_down(0, s);
        frames(1);
        in->feed_touch_up(0, s);
        frames(1);
    }
    int apples() {
        // A destroyed object can still be listed among the children for a while, so apples on
        // their way out are left out of the count.
        int n = 0;
        for (auto& c : root().children())
            if (c->name == "FallingApple" && !c->is_destroying()) ++n;
        return n;
    }
};

TEST_F(level_182, a_second_tap_within_a_second_drops_nothing_and_two_caught_apples_win) {
    tap_world({2.9f, 0.6f});
    EXPECT_EQ(apples(), 1);
    run(0.5);
    tap_world({2.9f, 0.6f});
    EXPECT_EQ(apples(), 1) << "the tap came during the cool-down";
    // About 1.1 s have passed since the first tap: the cool-down is over and the first apple has
    // been caught.
    run(0.6);
    EXPECT_EQ(component<Level_182>("Crown").points, 1);
    tap_world({2.9f, 0.6f});
    // One second is enough for the second apple to fall. The whole test takes little more than two
    // seconds, so the level's clock does not fail it first.
    run(1.0);
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_182, behind_a_panel_taps_drop_nothing_and_a_catch_made_meanwhile_wins_on_resume) {
    tap_world({2.9f, 0.6f});
    run(1.1);
    tap_world({2.9f, 0.6f});
    set_halt(true);  // paused while the second apple falls
    tap_world({2.9f, 0.6f});
    // The apple keeps falling during the halt and its catch is counted, but the win is held back.
    run(1.0);
    EXPECT_EQ(component<Level_182>("Crown").points, 2);
    EXPECT_EQ(apples(), 0) << "no apple from the tap behind the panel";
    EXPECT_EQ(verdict(), outcome::playing);
    set_halt(false);
    // Nothing new is caught after the resume, so the win comes from looking at the points again
    // and not from the catch itself.
    frames(2);
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_182, a_tap_beside_the_crown_drops_nothing_and_the_clock_fails) {
    tap_world({-4.8f, -2.0f});
    EXPECT_EQ(apples(), 0);
    run(3.2);
    EXPECT_EQ(verdict(), outcome::wrong);
}

// Level 111 counts whole seconds and wins at seven, even though nothing was tapped.
TEST_F(level_fixture, level_111_counts_to_seven_even_while_paused_and_a_halted_seventh_second_is_refused) {
    open(111);
    Level_111& l = component<Level_111>();
    // The halt begins at 6.5 s, between the sixth and the seventh count, so exactly the winning
    // second falls inside it.
    run(6.5);
    EXPECT_EQ(l.Counter, 6);
    set_halt(true);  // a panel is open over the seventh second
    run(1.0);
    EXPECT_EQ(l.Counter, 7) << "the count-up ignores the pause";
    EXPECT_EQ(verdict(), outcome::playing) << "the right answer was refused";
    EXPECT_TRUE(shown("Night")) << "the lists switched all the same";
    set_halt(false);
    // A refused win is not offered again here: the count ended at seven, so resuming leaves the
    // level undecided, unlike level 182.
    run(2);
    EXPECT_EQ(l.Counter, 7) << "the count has ended";
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_fixture, level_111_stopping_the_count_keeps_it_from_ever_winning) {
    open(111);
    Level_111& l = component<Level_111>();
    run(3.1);
    l.StopCounter();
    // The count is stopped just after its third second. Running on to 9.1 s goes well past the
    // seventh, where it would otherwise have won.
    run(6);
    EXPECT_EQ(l.Counter, 3);
    EXPECT_EQ(verdict(), outcome::playing);
}

}  // namespace
}  // namespace levels_test
