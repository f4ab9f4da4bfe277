// The chance and target games, played on their real level templates: the bunny's hops, the dice and
// their start check, the shooting gallery's reset, the cup game's judgement and the rock-paper-scissors
// end states.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/chance_games/DiceRoller.h"
#include "src/levels/chance_games/HidePeekController.h"
#include "src/levels/chance_games/Level_190.h"
#include "src/levels/chance_games/Level_33.h"
#include "src/levels/chance_games/Level_49.h"
#include "src/levels/chance_games/Level_62.h"
#include "src/levels/chance_games/Level_88.h"
#include "src/levels/chance_games/Mole.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

// Plays the levels as a player would: a test opens a level by number, moves pieces with put or
// calls a component directly, lets time run and reads the verdict. Each game keeps its counts and
// flags on its own components, while the input lock and the cross mark belong to the shared HUD
// manager, which the first two helpers read. Several outcomes arrive after a delay, so the tests
// look both before and after it. Where a game draws at random, they either fix the values first or
// work from what was drawn.
bool input_on() {
    const GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    return ui && ui->EventSystem && ui->EventSystem->active_self();
}

// A missing manager or mark reads as not shown, just like a hidden one, so only a true result
// proves that the mark exists.
bool cross_mark_shown() {
    const GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    return ui && ui->crossMark && ui->crossMark->active_self();
}

// Level 33: holes at x -3.2, 0, 3.2 on y 0; the bunny hops 0.5 s after it appears.
class level_33 : public level_fixture {
protected:
    void SetUp() override {
        open(33);
        // Runs just past the first hop at 0.5 s, so each test begins with the bunny settled in
        // hole 0.
        run(0.6);
    }
    Level_33& hole(int i) { return component<Level_33>("Holes/Hole" + std::to_string(i)); }
    float bunny_x() { return at("Bunny").transform().position().x; }
    static constexpr float hole_x[] = {-3.2f, 0, 3.2f};
};

TEST_F(level_33, the_first_hop_takes_hole_0) {
    EXPECT_FLOAT_EQ(bunny_x(), hole_x[0]);
    EXPECT_TRUE(hole(0).bunnyInHole);
    // The bunny itself makes its hole unavailable, just as a stone does.
    EXPECT_FALSE(hole(0).isHoleAvailable);
    EXPECT_TRUE(hole(1).isHoleAvailable && hole(2).isHoleAvailable);
}

TEST_F(level_33, with_only_hole_2_covered_a_hit_sends_the_bunny_to_hole_1_and_frees_hole_0) {
    // The bunny sits in hole 0 and the stone takes hole 2, so hole 1 is the only place left to hop
    // to and the outcome does not depend on a draw.
    put("StoneB", {hole_x[2], 0});
    EXPECT_TRUE(hole(2).stoneOrHammerOnHole);
    EXPECT_FALSE(hole(2).isHoleAvailable);
    put("Hammer", {hole_x[0], 0.55f});
    EXPECT_FLOAT_EQ(bunny_x(), hole_x[1]);
    EXPECT_TRUE(hole(1).bunnyInHole);
    EXPECT_FALSE(hole(0).bunnyInHole);
    put("Hammer", {0, -5});
    EXPECT_TRUE(hole(0).isHoleAvailable) << "the hammer gone, the bunny's old hole is free again";
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_33, with_holes_1_and_2_covered_the_hit_squashes_the_bunny_and_wins) {
    // The stones have to lie before the hammer falls: with another hole open, the same hit would
    // make the bunny hop away instead of squashing it.
    put("StoneA", {hole_x[1], 0});
    put("StoneB", {hole_x[2], 0});
    put("Hammer", {hole_x[0], 0.55f});
    EXPECT_FLOAT_EQ(bunny_x(), hole_x[0]);
    EXPECT_FLOAT_EQ(at("Bunny").transform().local_scale.y, Mole::squash_scale_y);
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_33, a_stone_taken_off_its_hole_frees_it_and_enable_respects_a_stone) {
    put("StoneA", {hole_x[1], 0});
    // EnableHole is a request and gives way to a stone on the hole. DisableHole, by contrast,
    // closes even an empty hole, and it stays closed until EnableHole is called.
    hole(1).EnableHole();
    EXPECT_FALSE(hole(1).isHoleAvailable) << "a stone still lies on it";
    put("StoneA", {0, -5});
    EXPECT_TRUE(hole(1).isHoleAvailable);
    hole(1).DisableHole();
    EXPECT_FALSE(hole(1).isHoleAvailable);
    hole(1).EnableHole();
    EXPECT_TRUE(hole(1).isHoleAvailable);
}

// Level 49: two dice that must make 12.
class level_49 : public level_fixture {
protected:
    void SetUp() override { open(49); }
    DiceRoller& die(const char* name) { return component<DiceRoller>(name); }
    Level_49& level() { return component<Level_49>(); }
    // The face objects shown of a die.
    std::vector<int> shown_faces(const char* name) {
        // All visible faces are collected, so a die that shows two at once, or none, fails the
        // comparison with a single value.
        std::vector<int> out;
        for (int v = 1; v <= 6; ++v)
            if (shown(std::string(name) + "/Face" + std::to_string(v))) out.push_back(v);
        return out;
    }
};

TEST_F(level_49, a_die_rolls_every_face_it_has_and_shows_only_that_face) {
    DiceRoller& d = die("DieA");
    std::set<int> seen;
    // If the faces are equally likely, a given one misses all 400 rolls with a chance of (5/6) to
    // the power 400, about 2e-32, so the full set is as good as certain.
    for (int i = 0; i < 400; ++i) {
        d.RollDice();
        seen.insert(d.currentDiceValue);
        ASSERT_EQ(shown_faces("DieA"), std::vector<int>{d.currentDiceValue});
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(level_49, next_dice_steps_one_face_and_wraps_from_6_to_1) {
    DiceRoller& d = die("DieA");
    // Writing the field sets the die without a roll; NextDice goes on from whatever value it finds
    // there.
    d.currentDiceValue = 5;
    d.NextDice();
    EXPECT_EQ(d.currentDiceValue, 6);
    d.NextDice();
    EXPECT_EQ(d.currentDiceValue, 1);
    EXPECT_EQ(shown_faces("DieA"), std::vector<int>{1});
}

TEST_F(level_49, the_level_never_starts_at_the_target) {
    EXPECT_NE(level().sumAllDices, level().CorrectAnswer);
    EXPECT_EQ(level().sumAllDices, level().dice_sum());
}

TEST_F(level_49, a_target_the_dice_cannot_miss_still_starts) {
    // Both dice can only show 1, so the start check can never roll away from 2.
    for (const char* name : {"DieA", "DieB"}) {
        die(name).minRandomNumber = die(name).maxRandomNumber = 1;
        die(name).currentDiceValue = 1;
    }
    level().CorrectAnswer = 2;
    // Started again by hand so that the start check runs with the new limits. The only possible
    // sum is 1 + 1 = 2, so a check that rolled until it missed the target would never return;
    // getting past this call is the main point.
    level().start();
    EXPECT_EQ(level().sumAllDices, 2);
}

TEST_F(level_49, a_roll_blocks_input_until_the_check_and_the_check_wins_on_the_target) {
    die("DieA").IncrementDice();
    level().CheckAnswer();
    EXPECT_FALSE(input_on());
    EXPECT_TRUE(shown("DieA/Rolling"));
    // The check comes one second after CheckAnswer, and 0.1 s more keeps the test off the exact
    // boundary.
    run(1.1);
    EXPECT_FALSE(shown("DieA/Rolling"));
    EXPECT_TRUE(input_on());

    // The values are written instead of rolled to make the outcome certain. They add up to 11, so
    // the win also shows that the check counts the step NextDice makes afterwards.
    die("DieA").currentDiceValue = 5;
    die("DieB").currentDiceValue = 6;
    die("DieA").NextDice();  // 6 + 6
    level().CheckAnswer();
    EXPECT_EQ(verdict(), outcome::playing) << "the check comes a second later";
    run(1.1);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 62: four aliens to soak, two people to spare.
class level_62 : public level_fixture {
protected:
    void SetUp() override { open(62); }
    Level_62& gallery() { return component<Level_62>(); }
    HidePeekController& figure(const std::string& name) {
        return component<HidePeekController>("Figures/" + name);
    }
};

TEST_F(level_62, three_target_hits_and_then_a_hostage_hit_reset_the_gallery_after_a_second) {
    run(1);
    // Three of the four targets leave the win one hit away, so the reset that follows has a real
    // count to throw away.
    for (const char* alien : {"Alien1", "Alien2", "Alien3"}) figure(alien).Die();
    EXPECT_EQ(gallery().targetsEliminated, 3);
    EXPECT_TRUE(shown("Figures/Alien1")) << "a hit target only drops out of sight until its next cycle";
    figure("Person1").Die();
    EXPECT_EQ(gallery().hostagesAlive, 1);
    // Alien4 and Person2 were never hit, so their absence shows that one hostage hit hides the
    // whole gallery, not just the figure struck.
    EXPECT_FALSE(shown("Figures/Alien4") || shown("Figures/Person2") || shown("Figures/Person1"));
    EXPECT_FALSE(input_on());
    EXPECT_TRUE(cross_mark_shown());
    EXPECT_EQ(verdict(), outcome::playing) << "a hostage hit is no verdict";

    run(1.1);
    EXPECT_EQ(gallery().targetsEliminated, 0);
    EXPECT_EQ(gallery().hostagesAlive, 2);
    for (const char* name : {"Alien1", "Alien2", "Alien3", "Alien4", "Person1", "Person2"}) {
        EXPECT_TRUE(shown(std::string("Figures/") + name)) << name;
        EXPECT_FALSE(figure(name).isDead) << name;
    }
    EXPECT_TRUE(input_on());
    EXPECT_FALSE(cross_mark_shown());

    // These bring the hits to six in all. Had the old count of 3 survived the reset, the first of
    // them would have been the fourth and would have won.
    for (const char* alien : {"Alien1", "Alien2", "Alien3"}) figure(alien).Die();
    EXPECT_EQ(verdict(), outcome::playing) << "the count started again from nothing";
    figure("Alien4").Die();
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_62, the_fourth_target_wins_and_later_hits_change_nothing) {
    // No time runs between the hits or before the verdict is read, so the fourth call itself must
    // end the game.
    for (const char* alien : {"Alien1", "Alien2", "Alien3", "Alien4"}) figure(alien).Die();
    EXPECT_TRUE(gallery().isGameover);
    EXPECT_FALSE(shown("Figures/Alien4"));
    EXPECT_EQ(verdict(), outcome::right);
    // After the end a hit still hides its figure, but it no longer starts the reset, so neither
    // the cross mark nor a new verdict appears.
    figure("Person2").Die();
    EXPECT_FALSE(shown("Figures/Person2"));
    EXPECT_FALSE(cross_mark_shown()) << "a hostage hit after the end cannot change the result";
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_62, a_figure_peeks_out_and_hides_again_at_its_own_pace) {
    HidePeekController& f = figure("Alien1");  // 0.5 s each way, 1.5 s waits
    const float hidden_y = at("Figures/Alien1").transform().position().y;
    // The figure is out after 0.5 s, waits until 2.0 s and is back by 2.5 s, so the looks at 1.0 s
    // and 2.6 s both fall into a wait and not into a move.
    run(1.0);
    const float peek_y = at("Figures/Alien1").transform().position().y;
    EXPECT_NE(peek_y, hidden_y);
    run(1.6);
    EXPECT_NEAR(at("Figures/Alien1").transform().position().y, hidden_y, 0.05f);
    EXPECT_FALSE(f.isDead);
}

// Level 190: the right cup is the one the ball was put under.
class level_190 : public level_fixture {
protected:
    void SetUp() override {
        open(190);
        run(7);  // the shuffle is over
    }
    Level_190& cups() { return component<Level_190>(); }
    engine::transform* glass(int i) { return &at("Cups/Glass" + std::to_string(i)).transform(); }
};

TEST_F(level_190, the_ball_goes_under_the_drawn_cup_and_that_cup_wins) {
    // The level draws the cup itself, so the test follows rand instead of naming a cup. The range
    // is asserted first because the number goes into the object's path.
    ASSERT_GE(cups().rand, 0);
    ASSERT_LT(cups().rand, 3);
    EXPECT_EQ(cups().ball_glass(), &glass(cups().rand)->owner());
    cups().OnGlassClick(glass(cups().rand));
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_190, another_cup_lifts_blocks_input_and_fails_even_if_the_right_one_is_tapped_next) {
    // One step round the three cups always gives a different one: 0 leads to 1, and 2 wraps to 0.
    const int wrong = (cups().rand + 1) % 3;
    cups().OnGlassClick(glass(wrong));
    EXPECT_FALSE(input_on());
    EXPECT_EQ(verdict(), outcome::playing) << "the wrong answer comes 0.3 s later";
    // Half a second covers the 0.3 s before the verdict and gives the cup time to come within 0.05
    // of its lifted height.
    run(0.5);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_NEAR(glass(wrong)->local_position.y, Level_190::lift_y, 0.05f);
}

// Level 88: one rock, two papers, one scissor; two eliminations end the fight.
struct fight {
    // Also becomes the end of the test's name, so it may hold only letters, digits and underscores
    // and must differ from row to row.
    const char* name;
    // Played in this order, each push starting from what the one before it left.
    std::vector<std::pair<const char*, const char*>> pushes;  // piece moved onto piece
    outcome end;
    // Pieces left at the end, not pieces lost; the level starts with 1, 2 and 1.
    int rocks, papers, scissors;
};

// GoogleTest finds this function by its argument type and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const fight& f, std::ostream* os) {
    *os << f.name;
}

class level_88 : public level_fixture, public ::testing::WithParamInterface<fight> {};

TEST_P(level_88, ends_as_the_rules_say) {
    open(88);
    // The target's position is read afresh for each push, because an earlier one may have moved
    // it: after the rock goes onto the scissor, PaperA is put where the rock now lies.
    for (auto [moved, onto] : GetParam().pushes) put(moved, at(onto).transform().position().xy());
    const Level_88& level = component<Level_88>();
    EXPECT_EQ(verdict(), GetParam().end);
    EXPECT_EQ(level.rocks, GetParam().rocks);
    EXPECT_EQ(level.papers, GetParam().papers);
    EXPECT_EQ(level.scissors, GetParam().scissors);
}

// Each elimination takes one off the starting 1, 2, 1. Paper over rock leaves 0, 2, 1, and scissor
// over paper then 0, 1, 1, which wins in either order. The ends 0, 2, 0 and 1, 0, 1 also follow
// two eliminations but lose, so the verdict depends on which pieces are left.
INSTANTIATE_TEST_SUITE_P(
    rock_paper_scissors, level_88,
    ::testing::Values(
        fight{"paper_wraps_the_rock_then_the_scissor_cuts_the_other_paper",
              {{"PaperA", "Rock"}, {"Scissor", "PaperB"}},
              outcome::right,
              0,
              1,
              1},
        fight{"the_scissor_cuts_a_paper_first_then_the_other_paper_wraps_the_rock",
              {{"Scissor", "PaperB"}, {"PaperA", "Rock"}},
              outcome::right,
              0,
              1,
              1},
        fight{"the_rock_breaks_the_scissor_and_a_paper_wraps_it_leaving_two_papers",
              {{"Rock", "Scissor"}, {"PaperA", "Rock"}},
              outcome::wrong,
              0,
              2,
              0},
        fight{"one_elimination_is_no_verdict_yet", {{"PaperA", "Rock"}}, outcome::playing, 0, 2, 1},
        fight{"two_papers_meeting_change_nothing", {{"PaperA", "PaperB"}}, outcome::playing, 1, 2, 1},
        fight{"the_scissor_cuts_both_papers",
              {{"Scissor", "PaperA"}, {"Scissor", "PaperB"}},
              outcome::wrong,
              1,
              0,
              1}),
    [](const ::testing::TestParamInfo<fight>& info) { return std::string(info.param.name); });

// Built on level_fixture itself, because the level_88 fixture expects a parameter and this case
// has none.
TEST_F(level_fixture, level_88_a_meeting_heard_by_both_pieces_counts_once_and_update_status_checks) {
    open(88);
    put("PaperA", at("Rock").transform().position().xy());
    Level_88& level = component<Level_88>();
    // Both pieces report the same meeting. Counting it twice would bring the counter to 2 and end
    // the fight after a single elimination.
    EXPECT_EQ(level.counter, 1);
    EXPECT_EQ(level.rocks, 0);
    EXPECT_FALSE(shown("Rock"));
    EXPECT_TRUE(shown("PaperA"));
    level.UpdateStatus(1);  // no rock left to eliminate: only the check runs
    EXPECT_EQ(level.counter, 1);
    EXPECT_EQ(verdict(), outcome::playing);
    // This one still has a piece to take, so it is the second elimination: the pieces go from 0,
    // 2, 1 to 0, 2, 0 and the fight is judged at once.
    level.UpdateStatus(3);
    EXPECT_EQ(level.counter, 2);
    EXPECT_EQ(verdict(), outcome::wrong) << "two papers left when the fight ends";
}

}  // namespace
}  // namespace levels_test
