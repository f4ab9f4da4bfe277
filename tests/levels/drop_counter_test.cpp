// The drop-counter level scripts, played on their real level templates: the counts, the wrong drops, the
// one-time consumption of items and the edge cases the family is known for.
#include <gtest/gtest.h>

#include <functional>

#include "src/core/stage/BaseStage.h"
#include "src/levels/common/TweenAnimation.h"
#include "src/levels/drop_counter/AddNumbers.h"
#include "src/levels/drop_counter/Level_11.h"
#include "src/levels/drop_counter/Level_113.h"
#include "src/levels/drop_counter/Level_139.h"
#include "src/levels/drop_counter/Level_144.h"
#include "src/levels/drop_counter/Level_175.h"
#include "src/levels/drop_counter/Level_183_Dist.h"
#include "src/levels/drop_counter/Level_200.h"
#include "src/levels/drop_counter/OnCollisionLevel127.h"
#include "src/levels/drop_counter/OnCollisionLevel137.h"
#include "src/levels/drop_counter/OnCollisionLevel91.h"
#include "src/levels/drop_counter/Stage_11.h"
#include "src/levels/drop_counter/drop_support.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

// Level 11: the homes' positions.
constexpr engine::vec2 hive{-3.5f, 3.4f}, nest{3.5f, 3.4f}, pond{-3.4f, -4.4f}, kennel{3.4f, -4.3f};

// Opens level 11 afresh for each test, since the test framework builds a new fixture object and
// calls SetUp before each body. No count or closed home carries over from one test to the next.
class level_11 : public level_fixture {
protected:
    void SetUp() override { open(11); }
    // Looks the script up at each call, so a test reads the count as it stands after its latest
    // drop.
    int count() { return component<Level_11>().count; }
};

// The three moves form a ring: the fish takes the dog's kennel, the bird the fish's pond and the
// dog the bird's nest. Each is a valid move, yet they leave the bee nothing but its own hive, so a
// count of 3 does not mean the level can still be won.
TEST_F(level_11, the_own_old_home_fails_even_after_three_right_moves) {
    put("Fish", kennel);
    put("Bird", pond);
    put("Dog", nest);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_FALSE(shown("Fish") || shown("Bird") || shown("Dog")) << "accepted animals move in out of sight";

    put("Bee", hive);  // the only home left is the bee's own
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_FALSE(shown("Bee"));
    // The failing drop hides the bee but is not counted, so the count stays at the three accepted
    // moves.
    EXPECT_EQ(count(), 3);
    EXPECT_TRUE(component<Stage_11>("Hive").collissionDetection) << "a wrong animal does not close the home";
}

// The order matters here: the fish has to close the kennel first, because only a closed home lets
// the dog, its old owner, arrive without failing the level. Both latecomers stay visible and the
// count stays at 1, which shows they were ignored rather than accepted or rejected.
TEST_F(level_11, a_home_that_took_an_animal_ignores_every_later_one_even_its_old_owner) {
    put("Fish", kennel);
    ASSERT_FALSE(component<Stage_11>("Kennel").collissionDetection);
    put("Dog", kennel);  // the kennel's old owner, which would fail an open home
    put("Bee", kennel);
    EXPECT_TRUE(shown("Dog") && shown("Bee"));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(verdict(), outcome::playing);
}

// Another full assignment, with no animal in its old home: fish to kennel, bird to hive, dog to
// pond, bee to nest. The verdict is read after the third move as well, so a win that came one
// animal too early would be caught.
TEST_F(level_11, the_fourth_animal_in_a_new_home_wins) {
    put("Fish", kennel);
    put("Bird", hive);
    put("Dog", pond);
    EXPECT_EQ(verdict(), outcome::playing);
    put("Bee", nest);
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 140: the basket adds the weights' names; 10 wins, more fails.
class level_140 : public level_fixture {
protected:
    void SetUp() override { open(140); }
    // The running total in the level's script, read before and after a drop to tell an item that
    // was taken from one that was added.
    int sum() { return component<AddNumbers>().sum; }
    static constexpr engine::vec2 basket{0, 1.4f};
};

// Each weight is the child object named by its number, so the last part of the path is the value
// added: 4, then 4 + 6 = 10, the exact total that wins.
TEST_F(level_140, four_and_six_make_ten) {
    put("WeightA/4", basket);
    EXPECT_EQ(sum(), 4);
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_FALSE(shown("Reveal"));
    put("WeightB/6", basket);  // item id 2: the upside-down six shows what it was
    EXPECT_TRUE(shown("Reveal"));
    EXPECT_EQ(sum(), 10);
    EXPECT_EQ(verdict(), outcome::right);
}

// The total steps over 10 without touching it: 4, 8, 12. At 8 the level is still open, and 12
// fails because it is above the target, not because of the number of weights used.
TEST_F(level_140, three_fours_fail_on_the_third) {
    put("WeightA/4", basket);
    put("WeightC/4", basket);
    EXPECT_EQ(sum(), 8);
    EXPECT_EQ(verdict(), outcome::playing);
    put("WeightE/4", basket);
    EXPECT_EQ(sum(), 12);
    EXPECT_EQ(verdict(), outcome::wrong);
}

TEST_F(level_140, an_item_whose_name_is_not_a_whole_number_is_taken_but_adds_nothing) {
    // The object is kept by reference because it is renamed next, and the path "WeightA/4" would
    // no longer describe it.
    engine::object& copy = at("WeightA/4");
    copy.name = "4 (1)";
    put(copy, basket);
    // Being taken and being added are separate effects: the weight disappears into the basket
    // although its name gives no number and the sum stays 0.
    EXPECT_FALSE(copy.active_in_hierarchy());
    EXPECT_EQ(sum(), 0);
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST(drop_support, a_name_counts_as_a_number_only_when_all_of_it_is_one) {
    struct row {
        const char* name;
        // Empty means that the name is no number at all, which differs from the number 0: the row
        // "0" expects a value, the row "" expects none.
        std::optional<int> number;
    };
    // The whole name has to parse: a blank on either side, trailing text or a plus sign gives no
    // number, while a minus sign is accepted. 99999999999 is beyond the 32-bit int limit of
    // 2147483647 and gives no number instead of a wrapped one.
    const row rows[] = {{"4", 4},   {"12", 12}, {"-3", -3}, {"0", 0},   {"4 (1)", {}},       {"", {}},
                        {" 4", {}}, {"4 ", {}}, {"4a", {}}, {"+4", {}}, {"99999999999", {}}, {"Weight", {}}};
    // The name is printed in quotes on failure so that the rows with blanks or an empty name can
    // be told apart.
    for (const row& r : rows)
        EXPECT_EQ(mindbend::drop::name_number(r.name), r.number) << '"' << r.name << '"';
}

// Level 200: three leaves off the pile, then four pieces of rubbish in the bin.
class level_200 : public level_fixture {
protected:
    void SetUp() override { open(200); }
    Level_200& level() { return component<Level_200>(); }
    static constexpr engine::vec2 bin{3.3f, -0.6f}, pile{-2.2f, -2.8f};
};

// Two counters are followed: taps for leaves moved off the pile and counter for rubbish in the
// bin. The peel is tried in the bin with no leaf gone, with two gone and after the third, and only
// an arrival after the third leaf is counted.
TEST_F(level_200, the_peel_under_the_leaves_counts_only_once_three_leaves_are_off_the_pile) {
    put("Peel", bin);  // found too early: not rubbish yet
    EXPECT_TRUE(shown("Peel"));
    EXPECT_EQ(level().counter, 0);
    // Puts the peel back on the pile, so that the next try in the bin is a new arrival.
    put("Peel", pile);

    put("LeafA", {-4.4f, -4.6f});
    put("LeafB", {0.2f, -1.6f});
    EXPECT_EQ(level().taps, 2);
    EXPECT_FALSE(component<DragInput>("LeafA").enabled()) << "a swept leaf stays where it was put";
    put("Peel", bin);
    EXPECT_TRUE(shown("Peel"));
    // With two leaves gone the peel still lacks the "Correct" tag, which it gets with the third
    // leaf.
    EXPECT_FALSE(at("Peel").compare_tag("Correct"));

    put("LeafC", {-2.6f, 0.6f});
    EXPECT_EQ(level().taps, 3);
    EXPECT_TRUE(at("Peel").compare_tag("Correct"));
    EXPECT_TRUE(shown("Found"));
    EXPECT_TRUE(shown("Peel")) << "already lying in the bin, it counts only when it arrives again";
    // The peel has to leave the bin first, because its new tag takes effect on arrival and it was
    // already lying there when the tag changed.
    put("Peel", {0, -5});
    put("Peel", bin);
    EXPECT_FALSE(shown("Peel"));
    EXPECT_EQ(level().counter, 1);

    put("Bottle", bin);
    put("Can", bin);
    EXPECT_EQ(verdict(), outcome::playing);
    // Completes the four: peel, bottle, can and paper. The verdict was still open at three.
    put("Paper", bin);
    EXPECT_EQ(level().counter, 4);
    EXPECT_EQ(verdict(), outcome::right);
}

// The bottle goes in first, so the bear fails a level already under way. Like proper rubbish the
// bear vanishes into the bin, so the verdict is what tells the two apart.
TEST_F(level_200, the_teddy_bear_in_the_bin_fails) {
    put("Bottle", bin);
    put("Teddy", bin);
    EXPECT_FALSE(shown("Teddy"));
    EXPECT_EQ(verdict(), outcome::wrong);
}

// Level 113: each sandbag off the basket counts once; then the working button replaces the other.
TEST_F(level_fixture, level_113_counts_each_sandbag_once_and_then_swaps_the_buttons) {
    open(113);
    const engine::vec2 away{-3.9f, -4.1f}, basket{-1.2f, -3.65f};
    put("SandbagA", away);
    EXPECT_EQ(component<Level_113>().counter, 1);
    // The tag is what limits a bag to one count: it changes to "Untagged" on the first removal, so
    // putting the bag back and taking it away again leaves the counter at 1.
    EXPECT_TRUE(at("SandbagA").compare_tag("Untagged"));
    put("SandbagA", basket);
    put("SandbagA", away);
    EXPECT_EQ(component<Level_113>().counter, 1);
    EXPECT_TRUE(shown("Canvas/FlyTooSoon"));
    EXPECT_FALSE(shown("Canvas/FlyNow"));

    // The second bag, not the second removal, completes the count: the first bag has already been
    // taken away twice without swapping the buttons.
    put("SandbagB", {3.9f, -4.1f});
    EXPECT_FALSE(shown("Canvas/FlyTooSoon"));
    EXPECT_TRUE(shown("Canvas/FlyNow"));
    EXPECT_EQ(verdict(), outcome::playing) << "the buttons decide, not the sandbags";
}

// Level 91: the second tire blocks input and restarts the drive-away tweens; their end wins.
TEST_F(level_fixture, level_91_drives_off_after_the_second_tire_and_wins_when_the_drive_ends) {
    open(91);
    const engine::vec2 car{-1.2f, -1.2f};
    EXPECT_TRUE(shown("Car/Body"));
    put("TireA", car);
    EXPECT_EQ(component<OnCollisionLevel91>("Car").counter, 1);
    EXPECT_TRUE(shown("Car/FrontTire"));
    EXPECT_FALSE(shown("Car/RearTire"));
    // Read before the second tire is put on, because that drop starts the drive and the body moves
    // from then on.
    const float body_x = at("Car/Body").transform().position().x;
    put("TireB", car);
    EXPECT_TRUE(shown("Car/RearTire"));
    EXPECT_FALSE(rt().find("EventSystem")->active_self()) << "input is blocked during the drive";
    EXPECT_TRUE(component<TweenAnimation>("Car/FrontTire").is_playing());
    EXPECT_EQ(verdict(), outcome::playing);
    // Long enough for the drive to finish. The win hangs on the end of the tweens, so it is still
    // open right after the drop and has to be checked after this wait.
    run(1.7);
    EXPECT_GT(at("Car/Body").transform().position().x, body_x + 11);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 137: the snowman becomes draggable only when it is built, and the shade ("Finish") wins.
TEST_F(level_fixture, level_137_the_snowman_moves_only_once_built_and_wins_in_the_shade) {
    open(137);
    const engine::vec2 snowman{1.6f, -2.0f};
    // The snowman's own drag component, off at first. It goes on with the third part and off again
    // on reaching the shade, so the reference is read at each of these stages.
    DragInput& own = component<DragInput>("Snowman");
    EXPECT_FALSE(own.enabled());
    // Carries the tag the parts use but a different item id, so a refusal here can only come from
    // the id.
    engine::object& other = probe("DargTool", {0, -5}, 4);  // not one of the three parts
    put(other, snowman);
    EXPECT_TRUE(other.active_in_hierarchy());
    put("MiddleBall", snowman);
    put("HeadBall", snowman);
    EXPECT_FALSE(own.enabled());
    // The third part completes the snowman. The drag was still off after two, so no pair of parts
    // is enough to free it.
    put("Carrot", snowman);
    EXPECT_TRUE(shown("Snowman/Middle") && shown("Snowman/Head") && shown("Snowman/Face"));
    EXPECT_TRUE(own.enabled());
    EXPECT_EQ(verdict(), outcome::playing);
    put("Snowman", {-3.5f, -3.4f});
    EXPECT_FALSE(own.enabled());
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 175: a look-alike handed over is stopped at the hand and fails; the wand's flight counts.
TEST_F(level_fixture, level_175_a_look_alike_is_stopped_at_the_hand_and_fails) {
    open(175);
    // This is the singer's spot, the same point where the real microphone is accepted in the next
    // test.
    put("IceCream", {0, 3.0f});
    DragInput& drag = component<DragInput>("IceCream");
    EXPECT_FALSE(drag.enabled());
    // With the return switched off as well as the drag, the item stays at the hand, where the next
    // check finds it exactly on the microphone's position.
    EXPECT_FALSE(drag.returnstartPos);
    EXPECT_EQ(at("IceCream").transform().position().xy(), at("SingerMic").transform().position().xy());
    EXPECT_EQ(verdict(), outcome::wrong);
}

TEST_F(level_fixture, level_175_two_returns_and_the_wand_flight_win) {
    open(175);
    put("Pan", {-3.7f, 2.0f});
    put("Mic", {0, 3.0f});
    EXPECT_FALSE(shown("Pan") || shown("Mic"));
    EXPECT_TRUE(shown("CookPan") && shown("SingerMic"));
    EXPECT_EQ(component<Level_175>().counter, 2);
    EXPECT_EQ(verdict(), outcome::playing);
    // The wand is the third return. It is not checked for a verdict at once but after the run
    // below, which also outlasts the one-second sparkles.
    put("Wand", {3.7f, 2.0f});
    EXPECT_FALSE(component<DragInput>("Wand").enabled());
    EXPECT_TRUE(shown("Wizard/Sparkles"));
    run(1.1);
    EXPECT_FALSE(shown("Wizard/Sparkles")) << "the helper's reaction lasts a second";
    EXPECT_EQ(component<Level_175>().counter, 3);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 183: every bunny at mom opens her eye a step and is held there; the fox fails.
TEST_F(level_fixture, level_183_each_bunny_opens_the_eye_and_stays_and_the_third_wins) {
    open(183);
    const engine::vec2 mom{3.2f, 2.0f};
    const float eye = at("Mom/Head/Eye").transform().local_scale.y;
    put("BabyA", mom);
    // The progress is kept by the script on the fox, even though the bunny was dropped at mom.
    EXPECT_EQ(component<Level_183_Dist>("Fox").currentIndex, 1);
    EXPECT_NEAR(at("Mom/Head/Eye").transform().local_scale.y, eye + 0.083f, 1e-4);
    // Gives the scripts a few frames before the hold on the bunny is checked.
    run(0.1);
    EXPECT_FALSE(component<SmoothDragInput>("BabyA").enabled());
    // Dropped about half a unit from mom's centre, as is the third bunny, so the drop need not be
    // exact.
    put("BabyB", {3.0f, 1.5f});
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_TRUE(shown("Mom/Head/WorriedBrow"));
    put("BabyC", {3.4f, 2.4f});
    EXPECT_TRUE(shown("Mom/Head/HappyBrow"));
    EXPECT_FALSE(shown("Mom/Head/WorriedBrow"));
    EXPECT_EQ(verdict(), outcome::right);
}

// A single drop at the fox decides the level, with no bunny at mom beforehand.
TEST_F(level_fixture, level_183_a_bunny_at_the_fox_fails) {
    open(183);
    put("BabyB", {-3.2f, 2.0f});
    EXPECT_EQ(verdict(), outcome::wrong);
}

// Level 139: the three named things go on the line; the jar's water drops while the fish is out of it.
TEST_F(level_fixture, level_139_the_pin_the_rock_and_the_fish_bring_the_catch) {
    open(139);
    const engine::vec2 line{1.5f, 0.5f}, jar{-1.5f, -2.75f};
    EXPECT_FLOAT_EQ(at("JarWater").transform().local_scale.y, 1);
    // Taking the fish out lowers the water to three quarters of its height and putting it back
    // restores it, so the level follows where the fish is and is not a one-time change.
    put("fish", {0, -5.0f});
    EXPECT_FLOAT_EQ(at("JarWater").transform().local_scale.y, 0.75f);
    put("fish", jar);
    EXPECT_FLOAT_EQ(at("JarWater").transform().local_scale.y, 1);

    put("Sock", line);
    EXPECT_TRUE(shown("Sock")) << "the sock is no help and stays";
    put("pin", line);
    put("rock", line);
    EXPECT_TRUE(shown("LineEnd/Hook") && shown("LineEnd/Sinker"));
    EXPECT_FALSE(shown("Catch"));
    // The third and last of the named things. The catch was still hidden after the pin and the
    // rock, and the sock did not count toward it.
    put("fish", line);
    EXPECT_EQ(component<Level_139>("LineEnd").counter, 3);
    EXPECT_TRUE(shown("Catch"));
    EXPECT_FALSE(shown("BigFish"));
    EXPECT_FALSE(component<DragInput>("fish").returnstartPos);
    EXPECT_EQ(verdict(), outcome::playing) << "the script gives no verdict; the catch's leap does";
    run(1.2);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 127: five coins, the "sun" among them.
TEST_F(level_fixture, level_127_wins_with_the_fifth_coin) {
    open(127);
    const engine::vec2 piggy{0, -1.4f};
    // Four different coins, one short of the win, so that the verdict can be seen still open
    // before the last one.
    for (const char* coin : {"CoinA", "CoinB", "CoinC", "CoinD"}) put(coin, piggy);
    EXPECT_EQ(component<OnCollisionLevel127>("Piggy").counter, 4);
    EXPECT_EQ(verdict(), outcome::playing);
    put("SunCoin", piggy);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 144: a shadow takes its own thing by item id whatever the tag, and nothing without a DragInput.
TEST_F(level_fixture, level_144_matches_by_item_id_alone) {
    open(144);
    const engine::vec2 bulb_shadow{-3.4f, 3.0f};
    // Made without an item id, so the tag is all it has to offer, and the shadow does not take it.
    engine::object& tagged = probe("DargTool", {0, -2});
    put(tagged, bulb_shadow);
    EXPECT_EQ(component<Level_144>().counter, 0);
    // The reverse case: no useful tag but the bulb's item id, 2, which is enough for a match.
    engine::object& untagged_bulb = probe("Untagged", {0, -2}, 2);
    put(untagged_bulb, bulb_shadow);
    EXPECT_EQ(component<Level_144>().counter, 1);
    EXPECT_TRUE(shown("BulbPlaced"));
    EXPECT_FALSE(shown("BulbShadow"));
}

// Every companion ignores an object that does not carry its tag, even one with a matching item id.
struct untagged_case {
    // Also gives the test its name, so a level may appear only once in the list below.
    int level;
    // The spot where that level accepts its proper items, so the probe is refused for its tag and
    // not for missing the place.
    engine::vec2 target;
    std::string name;  // the probe's object name ("" keeps "Probe")
    std::optional<int> drag_id;
    bool smooth;
    // A function rather than a value, because the script can be looked up only once the level is
    // open and the count is needed both before and after the contact.
    std::function<int(level_fixture&)> count;
};

class untagged_contacts : public level_fixture, public ::testing::WithParamInterface<untagged_case> {
protected:
    int count() { return GetParam().count(*this); }
};

// Puts an untagged probe on the target and takes it away again, then expects the same count, a
// visible probe and an open verdict. The three checks together rule out an item that is taken
// without being counted or that fails the level.
TEST_P(untagged_contacts, change_nothing) {
    const untagged_case& c = GetParam();
    open(c.level);
    engine::object& o = probe("Untagged", {0, -6.0f}, c.drag_id, c.smooth);
    // Levels 139 and 140 go by the object's name, so their probes are called "rock" and "4".
    // Without this the name alone could explain why nothing happened.
    if (!c.name.empty()) o.name = c.name;
    // Compared with its own starting value, so a level's count need not begin at 0.
    const int before = count();
    put(o, c.target);
    put(o, {0, -6.0f});  // and away again, for the companions that count leaving
    EXPECT_EQ(count(), before);
    EXPECT_TRUE(o.active_in_hierarchy());
    EXPECT_EQ(verdict(), outcome::playing);
}

// Level 144 has no case here because it matches by item id whatever the tag, so an untagged probe
// with the right id would be accepted there.
INSTANTIATE_TEST_SUITE_P(
    levels, untagged_contacts,
    ::testing::Values(
        untagged_case{
            11, {3.4f, -4.3f}, "", 1, true, [](level_fixture& f) { return f.component<Level_11>().count; }},
        untagged_case{91,
                      {-1.2f, -1.2f},
                      "",
                      1,
                      false,
                      [](level_fixture& f) { return f.component<OnCollisionLevel91>("Car").counter; }},
        untagged_case{
            113, {0, -3.3f}, "", 1, false, [](level_fixture& f) { return f.component<Level_113>().counter; }},
        untagged_case{127,
                      {0, -1.4f},
                      "",
                      std::nullopt,
                      false,
                      [](level_fixture& f) { return f.component<OnCollisionLevel127>("Piggy").counter; }},
        untagged_case{137,
                      {1.6f, -2.0f},
                      "",
                      1,
                      false,
                      [](level_fixture& f) { return f.component<OnCollisionLevel137>("Snowman").counter; }},
        untagged_case{139,
                      {1.5f, 0.5f},
                      "rock",
                      1,
                      false,
                      [](level_fixture& f) { return f.component<Level_139>("LineEnd").counter; }},
        untagged_case{
            140, {0, 1.4f}, "4", 1, false, [](level_fixture& f) { return f.component<AddNumbers>().sum; }},
        untagged_case{175,
                      {-3.7f, 2.0f},
                      "",
                      1,
                      false,
                      [](level_fixture& f) { return f.component<Level_175>().counter; }},
        untagged_case{183,
                      {3.2f, 2.0f},
                      "",
                      1,
                      true,
                      [](level_fixture& f) { return f.component<Level_183_Dist>("Fox").currentIndex; }},
        untagged_case{200,
                      {3.3f, -0.6f},
                      "",
                      1,
                      false,
                      [](level_fixture& f) { return f.component<Level_200>().counter; }}),
    [](const ::testing::TestParamInfo<untagged_case>& info) {
        // Test names may hold only letters, digits and underscores and must be unique within the
        // suite, so level 11 becomes "level_11".
        return "level_" + std::to_string(info.param.level);
    });

}  // namespace
}  // namespace levels_test
