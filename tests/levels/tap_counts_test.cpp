// The tap-count and tap-budget scripts on their real templates: the five-coin sum, the five-call stage
// and its drag flag, the input pause between knocks, panels of taps, stuck pieces, the line through the
// stars and the card that counts to six.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/tap_counts/CardChanger.h"
#include "src/levels/tap_counts/GetReference141.h"
#include "src/levels/tap_counts/Level_110.h"
#include "src/levels/tap_counts/Level_141.h"
#include "src/levels/tap_counts/Level_58.h"
#include "src/levels/tap_counts/LineDrawByTap.h"
#include "src/levels/tap_counts/RayInfo.h"
#include "src/levels/tap_counts/Stage_9.h"
#include "src/levels/tap_counts/Stuck.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

// An unset handle reads as an empty string, so a label that is not wired fails its comparison with
// a text such as "07" and is not dereferenced.
std::string text_of(const engine::handle<engine::ui_text>& t) {
    return t ? t->text : std::string();
}

// A tap through the input system, as the desktop mouse gives it, on a world point.
void tap_world(level_fixture& f, engine::vec2 w) {
    // The touch feed takes screen points, so the world point goes through the main camera first. A
    // level must already be open, because the camera and the input system both come from the
    // fixture's runtime.
    const engine::vec2 s = engine::camera::main(f.rt())->world_to_screen(w);
    auto* in = engine::input_system::of(f.rt());
    in->feed_touch_down(0, s);
    // Press and release land in separate frames, so a script that looks at input once a frame can
    // see both. One tap therefore costs two frames of game time, which adds to the waits in the
    // timed tests.
    f.frames(1);
    in->feed_touch_up(0, s);
    f.frames(1);
}

// Level 58: five coins are paid, then the sum is judged against 30.
TEST_F(level_fixture, level_58_judges_the_sum_only_after_the_fifth_coin) {
    struct row {
        std::vector<int> coins;
        outcome expected;
    };
    // The first two rows sum to 30, the third to 32 and the last to 29. The fourth reaches 25 + 5
    // = 30 with two coins and stays undecided, because the number of coins triggers the verdict
    // and the sum only settles which one it is.
    const row rows[] = {{{10, 5, 5, 5, 5}, outcome::right},
                        {{10, 10, 10, 0, 0}, outcome::right},
                        {{10, 10, 10, 1, 1}, outcome::wrong},
                        {{25, 5}, outcome::playing},
                        {{25, 1, 1, 1, 1}, outcome::wrong}};
    for (const row& r : rows) {
        // Each row opens the level again, so that coins and a verdict from the row before cannot
        // leak into this one.
        open(58);
        Level_58& l = component<Level_58>();
        for (int c : r.coins) l.AddNumber(c);
        EXPECT_EQ(verdict(), r.expected) << r.coins.size() << " coins, the first " << r.coins.front();
    }
}

TEST_F(level_fixture, level_58_shows_two_digits_counts_down_and_ignores_coins_after_the_fifth) {
    open(58);
    Level_58& l = component<Level_58>();
    l.AddNumber(7);
    EXPECT_EQ(text_of(l.answerText), "07");
    EXPECT_EQ(text_of(l.tapsLeftText), "4");
    // Four ones after the 7 make five coins and a sum of 7 + 4 = 11, so the level is judged wrong
    // here.
    for (int i = 0; i < 4; ++i) l.AddNumber(1);
    EXPECT_EQ(verdict(), outcome::wrong);
    // The value 19 is chosen because 11 + 19 = 30: a sixth coin that was taken would turn the
    // losing sum into the winning one.
    l.AddNumber(19);
    EXPECT_EQ(l.sum, 11) << "the sixth coin is not taken";
    EXPECT_EQ(l.tapsLeft, 0);
}

// Level 9: five right calls, the genie after the fourth; a tap instead of a rub fails.
class level_9 : public level_fixture {
protected:
    void SetUp() override { open(9); }
    Stage_9& stage() { return component<Stage_9>(); }
};

TEST_F(level_9, the_fourth_call_shows_the_genie_and_only_the_fifth_wins) {
    for (int i = 0; i < 3; ++i) stage().AnswerRight();
    EXPECT_FALSE(shown("Canvas/Genie"));
    stage().AnswerRight();
    EXPECT_TRUE(shown("Canvas/Genie"));
    EXPECT_EQ(verdict(), outcome::playing);
    stage().AnswerRight();
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_9, a_release_without_a_drag_fails_after_a_fifth_of_a_second) {
    // The release check runs without ChcekIsDraging before it, so it finds the drag flag down, as
    // after a plain tap.
    stage().ifChcekIsDraging();
    // The check waits 0.2 s before it decides. The verdict is read at 0.1 s and again at 0.3 s in
    // total, once on each side of that moment.
    run(0.1);
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.2);
    EXPECT_EQ(verdict(), outcome::wrong);
}

TEST_F(level_9, quick_rubs_keep_the_flag_up_against_the_previous_rubs_lowering) {
    // Rub 1 ends; rub 2 starts 0.3 s later and ends 0.3 s after that, past rub 1's lowering at 0.5 s.
    stage().ChcekIsDraging();
    // This is time zero of the test: the lowering of the flag is now due at 0.5 s.
    stage().FsChcekIsDraging();
    run(0.3);
    stage().ChcekIsDraging();
    run(0.3);
    // The second release comes at 0.6 s. If the first rub's lowering had still gone through at 0.5
    // s, the flag would be down now and the level would fail at 0.8 s.
    stage().ifChcekIsDraging();
    stage().FsChcekIsDraging();
    // This runs to 0.9 s, past the moment when the second release is judged.
    run(0.3);
    EXPECT_EQ(verdict(), outcome::playing) << "the second rub was a rub, not a tap";
    // The second rub's own lowering is due at 0.6 + 0.5 = 1.1 s, and this wait ends at 1.4 s.
    run(0.5);
    EXPECT_FALSE(stage().isDraging) << "half a second after the last rub the flag is down";
}

// Level 110: each knock on the log blocks every tap for two seconds.
TEST_F(level_fixture, level_110_taps_during_the_two_second_lock_are_not_taken) {
    open(110);
    Level_110& l = component<Level_110>();
    const engine::vec2 log{-2.4f, -0.4f}, rock{2.4f, -0.4f};
    tap_world(*this, log);
    EXPECT_FALSE(GP_UI_Manager::Instance->EventSystem->active_self()) << "input is off after a knock";
    tap_world(*this, log);
    tap_world(*this, rock);
    EXPECT_EQ(verdict(), outcome::playing) << "the rock was tapped during the lock";
    // The two blocked taps have already used four frames of the lock, so two more seconds end
    // after it, when input is back on.
    run(2.0);
    EXPECT_EQ(l.counter, 1) << "the second knock came during the lock";
    EXPECT_TRUE(shown("Clovers/Clover1"));
    EXPECT_FALSE(shown("Clovers/Clover2"));
    EXPECT_TRUE(GP_UI_Manager::Instance->EventSystem->active_self());

    // Each further knock starts its own two-second lock. Without the 2.1 s wait the next tap would
    // be dropped and the counter would stay below three.
    tap_world(*this, log);
    run(2.1);
    tap_world(*this, log);
    run(2.1);
    EXPECT_EQ(l.counter, 3);
    EXPECT_TRUE(shown("Rainbow"));
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 141: panels of 2 and 3 fliers; each animal takes one tap.
TEST_F(level_fixture, level_141_the_last_flier_of_a_panel_moves_on_at_once_and_of_the_last_panel_wins) {
    open(141);
    // Panel1 needs two fliers, so counting this animal twice would already bring up Panel2. The
    // first tap switches off the eagle's collider, which leaves the second tap nothing to hit.
    tap_world(*this, {-2.5f, 2.4f});
    tap_world(*this, {-2.5f, 2.4f});
    EXPECT_TRUE(shown("Panel1")) << "one animal counts once, however often it is tapped";
    EXPECT_FALSE(component<engine::box_collider>("Panel1/Eagle").enabled());
    // PerformTask is called directly, without the input system, so no frame passes and the change
    // of panel must happen inside the call. The counter is back at 0 afterwards, so Panel2 counts
    // its own three fliers.
    component<GetReference141>("Panel1/Bat").PerformTask();
    EXPECT_FALSE(shown("Panel1"));
    EXPECT_TRUE(shown("Panel2"));
    EXPECT_EQ(component<Level_141>().counter, 0);
    component<GetReference141>("Panel2/Flamingo").PerformTask();
    component<GetReference141>("Panel2/Owl").PerformTask();
    EXPECT_EQ(verdict(), outcome::playing);
    component<GetReference141>("Panel2/Ladybug").PerformTask();
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_fixture, level_141_a_flightless_animal_fails) {
    open(141);
    // The eagle is a correct tap and comes first, which shows that earlier right answers do not
    // soften a wrong one.
    component<GetReference141>("Panel1/Eagle").PerformTask();
    component<GetReference141>("Panel1/Penguin").PerformTask();
    EXPECT_EQ(verdict(), outcome::wrong);
}

// Level 54: the yellow block points right at the green one, a short gap away.
TEST_F(level_fixture, level_54_a_block_is_stuck_only_when_something_lies_within_its_ray) {
    struct row {
        float rayDis;
        bool frees;
    };
    // The gap to the green block lies between these two lengths: a ray of 2.0 reaches it and the
    // block is stuck, while a ray of 0.05 ends short of it and the block goes free.
    const row rows[] = {{2.0f, false}, {0.05f, true}};
    for (const row& r : rows) {
        open(54);
        RayInfo& across = component<RayInfo>("Board1/Across");
        across.rayDis = r.rayDis;
        across.GetRay();
        run(1.3);
        EXPECT_EQ(!shown("Board1/Across"), r.frees) << "ray " << r.rayDis;
        EXPECT_EQ(verdict(), r.frees ? outcome::playing : outcome::wrong) << "ray " << r.rayDis;
    }
}

TEST_F(level_fixture, level_54_a_freed_block_is_out_of_the_way_at_once) {
    open(54);
    component<RayInfo>("Board1/Back").GetRay();
    EXPECT_TRUE(shown("Board1/Back")) << "still sliding out";
    // No time passes between the two calls, so Back is still visible in the path. Upward gets
    // through because a freed block stops blocking when it is released and not when it disappears.
    component<RayInfo>("Board1/Upward").GetRay();  // straight through where Back still is
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_fixture, level_54_taps_made_while_the_old_board_shows_count_for_the_next) {
    open(54);
    Stuck& s = component<Stuck>();
    // The third tap raises the stage index at once, but Board1 stays on screen until its delay is
    // over. Index and picture disagree in between, and taps follow the index.
    for (int i = 0; i < 3; ++i) s.IncrementTap();
    EXPECT_EQ(s.currentStage, 1);
    EXPECT_TRUE(shown("Board1"));
    s.IncrementTap();
    EXPECT_EQ(s.tapCount, 1);
    run(2.0);
    EXPECT_FALSE(shown("Board1"));
    EXPECT_TRUE(shown("Board2"));
    // With the early tap, the second board has now been given 1 + 3 = 4 taps.
    for (int i = 0; i < 3; ++i) s.IncrementTap();
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 148: four taps draw the line; the stars it touches decide one second after the last.
class level_148 : public level_fixture {
protected:
    void SetUp() override { open(148); }
    LineDrawByTap& line() { return component<LineDrawByTap>("Line"); }
    // The star's transform goes straight to DrawLine, so these tests do not depend on the camera,
    // colliders or input state.
    void tap(const std::string& star) { line().DrawLine(&at(star).transform()); }
};

TEST_F(level_148, round_the_triangle_and_back_wins_and_a_shortcut_fails) {
    struct row {
        std::vector<std::string> stars;
        outcome expected;
    };
    // The first three rows share three taps and differ only in the fourth, so the last star alone
    // turns the result.
    const row rows[] = {{{"Top", "Left", "Right", "Top"}, outcome::right},
                        {{"Top", "Left", "Right", "RightSide"}, outcome::right},
                        {{"Top", "Left", "Right", "LeftSide"}, outcome::wrong},
                        {{"LeftSide", "Bottom", "RightSide", "LeftSide"}, outcome::wrong}};
    for (const row& r : rows) {
        // The fixture has already opened the level once before the body runs; calling SetUp again
        // gives each row an empty line and a full tap budget.
        SetUp();
        for (const auto& s : r.stars) tap(s);
        EXPECT_EQ(text_of(line().tapsCounterText), "Taps Available : 0");
        run(0.8);
        EXPECT_EQ(verdict(), outcome::playing) << "judged one second after the last tap";
        run(0.4);
        EXPECT_EQ(verdict(), r.expected) << r.stars.back();
    }
}

TEST_F(level_148, the_same_star_twice_enlarges_its_marker_only_once_the_line_has_two_points) {
    struct row {
        int repeat_at;  // the tap that repeats the star before it
        bool enlarged;
    };
    // Repeating at tap 2 means Top, Top, when the line has a single point. Repeating at tap 3
    // means Top, Left, Left, when it has two.
    const row rows[] = {{2, false}, {3, true}};
    for (const row& r : rows) {
        SetUp();
        const std::vector<std::string> first = {"Top", "Left"};
        for (int i = 1; i < r.repeat_at; ++i) tap(first[static_cast<std::size_t>(i - 1)]);
        // For repeat_at 3 the loop taps first[0] and first[1], and this index is 3 - 2 = 1, the
        // star just tapped. With two names in the list, repeat_at has to be 2 or 3.
        const std::string& last = first[static_cast<std::size_t>(r.repeat_at - 2)];
        tap(last);
        EXPECT_EQ(at(last + "/Marker").transform().local_scale.x > 1.01f, r.enlarged)
            << "tap " << r.repeat_at;
    }
}

TEST_F(level_148, taps_after_the_budget_are_ignored) {
    // Bottom is the fifth tap on a budget of four. The script's points, the drawn line and the
    // star's marker are checked separately, since each could take the tap alone.
    for (const char* s : {"Top", "Left", "Right", "Top", "Bottom"}) tap(s);
    EXPECT_EQ(line().points.size(), 4u);
    EXPECT_EQ(line().lr->position_count(), 4);
    EXPECT_FALSE(shown("Bottom/Marker"));
}

// Level 38: the card counts to six on both corners and then takes no more taps.
TEST_F(level_fixture, level_38_the_card_counts_to_six_on_both_numbers_and_then_locks) {
    open(38);
    CardChanger& card = component<CardChanger>("Card");
    for (int i = 0; i < 5; ++i) tap_world(*this, {-1.6f, -2.2f});
    EXPECT_EQ(text_of(card.text1), "5");
    EXPECT_EQ(text_of(card.text2), "5");
    EXPECT_TRUE(component<engine::box_collider>("Card").enabled());
    EXPECT_TRUE(shown("Canvas/GiveTooSoon"));
    // The sixth tap both reaches the final number and disables the collider, so the three taps
    // after it hit nothing; counted, they would show 9.
    tap_world(*this, {-1.6f, -2.2f});
    EXPECT_FALSE(component<engine::box_collider>("Card").enabled());
    for (int i = 0; i < 3; ++i) tap_world(*this, {-1.6f, -2.2f});
    EXPECT_EQ(text_of(card.text1), "6") << "a locked card takes no taps";
    EXPECT_TRUE(shown("Canvas/GiveNow")) << "the sixth tap swapped in the working GIVE";
}

}  // namespace
}  // namespace levels_test
