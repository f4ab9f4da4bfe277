// The placement-flag, switch and merge scripts, played on their real level templates: flags that follow
// contacts, the switches of the lights, the number merges, the equation's slots, the answer slot, the
// long reveal and the angles of the turned hole.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_text.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/common/TouchEvents.h"
#include "src/levels/placements/Level_126.h"
#include "src/levels/placements/Level_138.h"
#include "src/levels/placements/Level_29.h"
#include "src/levels/placements/Level_57.h"
#include "src/levels/placements/Level_78.h"
#include "src/levels/placements/Level_85.h"
#include "src/levels/placements/OnCollision150.h"
#include "src/levels/placements/OnTapped_ED.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/Multiple_DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

// Switches the gameplay screen's EventSystem object, which the touch tests at the end turn off and
// on. Without a GP_UI_Manager instance it does nothing and reports nothing, so a level must be
// open before it is called.
void set_input(bool on) {
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->EventSystem->set_active(on);
}

// Level 29: the nest's flag follows the last contact; DONE judges it.
TEST_F(level_fixture, level_29_done_fails_with_the_egg_in_the_nest_and_wins_once_it_is_out) {
    open(29);
    Level_29& level = component<Level_29>();
    // The flag is already true before anything has moved: the template starts with the egg counted
    // as in the nest, so pressing DONE on an untouched level must not win.
    EXPECT_TRUE(level.eggsInNest);
    put("Hen", {3, 3});
    EXPECT_TRUE(level.eggsInNest) << "the hen does not count";
    // Out and back in, because the flag has to flip both ways. A flag that stayed false after the
    // first exit would let the player win with the egg back in the nest.
    put("Egg", {-3.6f, -4.2f});
    EXPECT_FALSE(level.eggsInNest);
    put("Egg", {-1.0f, 0.8f});
    EXPECT_TRUE(level.eggsInNest);
    level.CheckAnswer();
    EXPECT_EQ(verdict(), outcome::wrong);
}

TEST_F(level_fixture, level_29_done_with_the_egg_carried_out_wins) {
    open(29);
    // The same point at which the test above sees eggsInNest go false. The verdict is asked for
    // through CheckAnswer, since carrying the egg out sets the flag and the button reads it.
    put("Egg", {-3.6f, -4.2f});
    component<Level_29>().CheckAnswer();
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 85: both triangles in the hole at the same time.
TEST_F(level_fixture, level_85_wins_only_with_both_pieces_in_the_slot_at_once) {
    open(85);
    const engine::vec2 slot{0, 1.4f};
    put("1", slot);
    // "Ball" lands on the same point as "1" and must neither clear firstTringle nor stand in for
    // the second piece.
    put("Ball", slot);
    EXPECT_TRUE(component<Level_85>().firstTringle);
    // Taking "1" out has to clear its flag. Otherwise "2" arriving alone on the next drop would
    // find a stale true and win with one piece in the slot.
    put("1", {-3, -3});
    EXPECT_FALSE(component<Level_85>().firstTringle);
    put("2", slot);
    EXPECT_EQ(verdict(), outcome::playing);
    put("1", slot);
    EXPECT_TRUE(component<Level_85>().isGameOver);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 103: green and blue light on the red triangle at the same time.
TEST_F(level_fixture, level_103_green_and_blue_together_make_the_white_triangle) {
    open(103);
    const engine::vec2 stage{0, 1.5f};
    put("Green", stage);
    // Green has been on the stage once and is gone again before Blue comes. A light must therefore
    // be counted while it is there, not remembered from an earlier visit.
    put("Green", {-3, -3});
    put("Blue", stage);
    EXPECT_EQ(verdict(), outcome::playing) << "the green light left before the blue one came";
    // Yellow joins Blue, which makes two lights on the stage but not the right pair, so a plain
    // count of lights would fail here. The win has to wait for Green to return.
    put("Yellow", stage);
    EXPECT_EQ(verdict(), outcome::playing);
    put("Green", stage);
    EXPECT_FALSE(shown("Green") || shown("Blue") || shown("Red"));
    EXPECT_TRUE(shown("White"));
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 72: snow falls when the umbrella leaves the sky; the stand wins.
TEST_F(level_fixture, level_72_snow_falls_once_the_sky_is_clear_and_the_stand_wins) {
    open(72);
    EXPECT_TRUE(shown("StaticSnow"));
    EXPECT_FALSE(shown("AnimatedSnow"));
    // Clear of the sky but not yet at the stand: the snow swaps its still picture for the moving
    // one and the level goes on. The stand is a separate second step.
    put("Umbrella", {0, -3.8f});
    EXPECT_FALSE(shown("StaticSnow"));
    EXPECT_TRUE(shown("AnimatedSnow"));
    EXPECT_EQ(verdict(), outcome::playing);
    put("Umbrella", {-4.2f, -4.3f});
    EXPECT_FALSE(component<DragInput>("Umbrella").enabled());
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 78: the planks move only while both are held; two in place unlock the truck.
TEST_F(level_fixture, level_78_planks_move_only_while_both_are_held_and_two_unlock_the_truck) {
    open(78);
    Level_78& level = component<Level_78>();
    SmoothDragInput& top = component<SmoothDragInput>("PlankTop");
    SmoothDragInput& bottom = component<SmoothDragInput>("PlankBottom");
    EXPECT_FALSE(top.allowMovement || bottom.allowMovement);
    // The touch calls take no argument and act as toggles: the first call means held, the next one
    // let go. The sequence first, second, first therefore gives one held, both held, one held, and
    // allowMovement is true just in the middle state. A press without its matching release would
    // leave the pair inverted.
    level.FirstBarTouchStatus();
    EXPECT_FALSE(top.allowMovement);
    level.SecondBarTouchStatus();
    EXPECT_TRUE(top.allowMovement && bottom.allowMovement);
    level.FirstBarTouchStatus();  // the first one let go
    EXPECT_FALSE(top.allowMovement || bottom.allowMovement);

    Multiple_DragInput& truck = component<Multiple_DragInput>("Truck");
    // allowMovement is false at this point, yet put still brings the planks to their goals. This
    // half therefore checks the goals' contacts and the count, not the two-finger rule. The
    // counter goes 0, 1, 2, and the truck's drag stays disabled until it reaches 2.
    put("PlankTop", {0.1f, 0.55f});
    EXPECT_FALSE(top.enabled()) << "a plank in its goal is locked";
    EXPECT_EQ(level.counter, 1);
    EXPECT_FALSE(truck.enabled());
    put("PlankBottom", {0.1f, -0.55f});
    EXPECT_EQ(level.counter, 2);
    EXPECT_TRUE(truck.enabled());
    put("Truck", {4.4f, 0});
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 138: three switches on and the loose bulb removed, in either order.
class level_138 : public level_fixture {
protected:
    void SetUp() override { open(138); }
    Level_138& level() { return component<Level_138>(); }
    // Switches are numbered from 1 to 3. The switch that is tapped and the lamp it lights are
    // different objects: light(1) is "Switch1", while its picture is under "Lamp1".
    OnTapped_ED& light(int i) { return component<OnTapped_ED>("Switch" + std::to_string(i)); }
    OnTapped_ED& master() { return component<OnTapped_ED>("Master"); }
    void remove_bulb() { put("LooseBulb", {3.4f, -4.1f}); }
};

TEST_F(level_138, switching_a_lamp_shows_its_light_and_counts_both_ways) {
    // SwitchOnOff is one toggle for both directions, so the counter must go 0, 1, 0. Glow and Dark
    // are swapped as a pair, never both shown after a switch-on.
    light(1).SwitchOnOff();
    EXPECT_TRUE(shown("Lamp1/Glow"));
    EXPECT_FALSE(shown("Lamp1/Dark"));
    EXPECT_EQ(level().counter, 1);
    light(1).SwitchOnOff();
    EXPECT_FALSE(shown("Lamp1/Glow"));
    EXPECT_EQ(level().counter, 0);
}

TEST_F(level_138, three_lamps_then_the_bulb_wins) {
    // The count reaches 3 with the bulb still in place, which must not be enough. The win then
    // comes from the bulb's removal, so that event has to look at the count as well.
    for (int i = 1; i <= 3; ++i) light(i).SwitchOnOff();
    EXPECT_EQ(verdict(), outcome::playing);
    remove_bulb();
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_138, a_lamp_switched_off_again_lowers_the_count_and_the_bulb_alone_does_not_win) {
    for (int i = 1; i <= 3; ++i) light(i).SwitchOnOff();
    // The count goes 3, 2, and back to 3 after the bulb is out. The condition must be tested both
    // when the bulb leaves and when the count changes. If just the bulb's exit tested it, the last
    // switch here would leave the level unwinnable.
    light(2).SwitchOnOff();
    EXPECT_EQ(level().counter, 2);
    remove_bulb();
    EXPECT_EQ(verdict(), outcome::playing);
    light(2).SwitchOnOff();
    EXPECT_EQ(verdict(), outcome::right) << "the count reaching 3 after the bulb wins";
}

TEST_F(level_138, the_master_switch_with_the_bulb_removed_wins_at_once) {
    // The bulb goes first so that the master switch is the deciding event. One call has to raise
    // the count from 0 to 3 and light the three lamps, as three single switches would.
    remove_bulb();
    master().AllSwitchesOnOff();
    EXPECT_EQ(level().counter, 3);
    EXPECT_TRUE(shown("Lamp1/Glow") && shown("Lamp2/Glow") && shown("Lamp3/Glow"));
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_138, the_master_switch_twice_turns_every_lamp_off_and_the_count_to_0) {
    // The loose bulb stays in place here on purpose: after the first call the count is 3, and with
    // the bulb removed that would already end the level before the second call could switch the
    // lamps off.
    master().AllSwitchesOnOff();
    master().AllSwitchesOnOff();
    EXPECT_EQ(level().counter, 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(light(i).switchOn) << i;
        EXPECT_FALSE(shown("Lamp" + std::to_string(i) + "/Glow")) << i;
    }
    EXPECT_FALSE(master().allSwitchesOn);
    EXPECT_EQ(verdict(), outcome::playing);
}

// Level 57: the merge rules.
struct merge_case {
    // Becomes the last part of the test's name, so it must be unique in the list and use only
    // letters, digits and underscores, as gtest requires of parameter names.
    const char* name;
    std::vector<int> numbers;  // CheckValue calls in order
    // Blocks that must be visible at the end. Blocks left out are not checked, so a row does not
    // prove that they are hidden.
    std::vector<const char*> shown_after;
    outcome end;
};

// gtest finds this overload through the argument's namespace, so it has to stay beside merge_case.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const merge_case& m, std::ostream* os) {
    *os << m.name;
}

class level_57 : public level_fixture, public ::testing::WithParamInterface<merge_case> {};

TEST_P(level_57, merges_as_the_rules_say) {
    open(57);
    Level_57& level = component<Level_57>();
    // The numbers are fed straight to the script, without moving any block, so these rows test the
    // pairing rules apart from the contacts. The test after the list covers the contacts.
    for (int n : GetParam().numbers) level.CheckValue(n);
    for (const char* block : GetParam().shown_after) EXPECT_TRUE(shown(block)) << block;
    EXPECT_EQ(verdict(), GetParam().end);
}

// A merge needs both of its numbers to have been reported: 36 + 88 = 124, 36 + 455 = 491, 88 + 455
// = 543, and each of these with the remaining block makes 579. 124 and 543 both contain 88, so
// they match no rule. After 36 and 124, the number 455 fits two rules, 491 and 579; the 491 rule
// is tried first, which leaves B88 on the board. 7 and 579 are no inputs, so the 88 after them
// finds no partner.
INSTANTIATE_TEST_SUITE_P(
    number_blocks, level_57,
    ::testing::Values(
        merge_case{"36_and_88_make_124_and_report_nothing", {36, 88}, {"B124", "B455"}, outcome::playing},
        merge_case{"then_124_and_455_make_579", {36, 88, 124, 455}, {"B579"}, outcome::right},
        merge_case{"36_and_455_make_491_then_88_makes_579", {455, 36, 491, 88}, {"B579"}, outcome::right},
        merge_case{"88_and_455_make_543_then_36_makes_579", {88, 455, 543, 36}, {"B579"}, outcome::right},
        merge_case{
            "a_pair_outside_the_rules_keeps_its_flags", {124, 543}, {"B36", "B88", "B455"}, outcome::playing},
        merge_case{"the_first_matching_rule_wins_so_36_takes_455_before_124",
                   {36, 124, 455},
                   {"B491", "B88"},
                   outcome::playing},
        merge_case{"unknown_numbers_set_nothing", {7, 579, 88}, {"B36", "B88", "B455"}, outcome::playing}),
    [](const ::testing::TestParamInfo<merge_case>& info) { return std::string(info.param.name); });

TEST_F(level_fixture, level_57_blocks_pushed_together_merge_at_the_second_block) {
    open(57);
    // Read before the push, because it is both the drop point and the place where the merged block
    // must appear. The comparison below is exact: B124 has to take over B88's position, not a
    // point between the two.
    const engine::vec2 at88 = at("B88").transform().position().xy();
    put("B36", at88);
    EXPECT_FALSE(shown("B36") || shown("B88"));
    EXPECT_TRUE(shown("B124"));
    EXPECT_EQ(at("B124").transform().position().xy(), at88);
    EXPECT_EQ(verdict(), outcome::playing);
    put("B124", at("B455").transform().position().xy());
    EXPECT_TRUE(shown("B579"));
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 126: the slots and the board's text.
class level_126 : public level_fixture {
protected:
    void SetUp() override { open(126); }
    std::string board() { return component<engine::ui_text>("Canvas/Equation").text; }
    // The two slots lie at the same height, mirrored about the centre, so a wrong sign in x would
    // test the other slot.
    static constexpr engine::vec2 x_slot{-2.2f, 0.6f}, y_slot{2.2f, 0.6f};
};

TEST_F(level_126, twelve_into_x_then_six_into_y_completes_the_equation) {
    // Each number replaces its letter in the text at once, and the item and the slot's collider
    // disappear with it. The level stays open until the second slot is filled: 12 + 55 = 67, and
    // 67 - 6 = 61.
    put("Twelve", x_slot);
    EXPECT_EQ(board(), "12 + 55 - Y = 61");
    EXPECT_FALSE(shown("Twelve") || shown("X Collider"));
    EXPECT_EQ(verdict(), outcome::playing);
    put("Six", y_slot);
    EXPECT_EQ(board(), "12 + 55 - 6 = 61");
    EXPECT_EQ(verdict(), outcome::right);
}

TEST_F(level_126, six_first_into_y_shows_the_half_filled_equation) {
    // The reverse order must keep the X in the text. A right number alone gives no verdict, in
    // contrast to a wrong one, which the next test shows to fail immediately.
    put("Six", y_slot);
    EXPECT_EQ(board(), "X + 55 - 6 = 61");
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_126, the_swapped_numbers_show_their_equation_and_fail) {
    struct swap {
        const char* item;
        engine::vec2 slot;
        const char* text;
    };
    for (const swap& s :
         {swap{"Six", x_slot, "6 + 55 - Y = 61"}, swap{"Twelve", y_slot, "X + 55 - 12 = 61"}}) {
        // Each row ends its attempt with a verdict, so the level is opened afresh for the next
        // one. One wrong drop decides, with the other letter still unfilled in the text.
        open(126);
        put(s.item, s.slot);
        EXPECT_EQ(board(), s.text) << s.item;
        EXPECT_FALSE(shown(s.item));
        EXPECT_EQ(verdict(), outcome::wrong) << s.item;
    }
}

// Level 187: the first option dropped decides.
TEST_F(level_fixture, level_187_the_right_option_levels_the_scale_after_the_reveal) {
    open(187);
    // The drop has effects at two times. The item's disappearance, the verdict and the levelled
    // scale are there at once, while the slot's picture changes later, so ShowSame must still be
    // hidden before the 0.6 s run.
    put("Same", {0, -0.4f});
    EXPECT_FALSE(shown("Same"));
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("Scale/Balanced"));
    EXPECT_FALSE(shown("Scale/Tilted"));
    EXPECT_FALSE(shown("Slot/ShowSame"));
    run(0.6);
    EXPECT_TRUE(shown("Slot/ShowSame"));
    EXPECT_FALSE(shown("Slot/Ask") || shown("Slot/Glow"));
}

TEST_F(level_fixture, level_187_a_wrong_option_fails_and_a_second_one_is_not_taken) {
    open(187);
    put("Iron", {0, -0.4f});
    EXPECT_EQ(verdict(), outcome::wrong);
    // The right option comes after the wrong one and must stay visible, untaken. The checks after
    // the run make sure that it did not change the pending reveal or level the scale either.
    put("Same", {0, -0.4f});
    EXPECT_TRUE(shown("Same")) << "only the first option goes in";
    run(0.6);
    EXPECT_TRUE(shown("Slot/ShowIron"));
    EXPECT_FALSE(shown("Slot/ShowSame"));
    EXPECT_FALSE(shown("Scale/Balanced"));
}

// Level 53: the first coin fed decides after its reveal.
TEST_F(level_fixture, level_53_the_big_coin_fails_after_its_count_even_if_the_small_ones_follow) {
    open(53);
    put("BigCoin", {0, 0.6f});
    run(0.6);
    EXPECT_FALSE(shown("BigCoin"));
    EXPECT_TRUE(shown("Canvas/Text25"));
    EXPECT_TRUE(shown("Board"));
    put("FourCoins", {0, 0.6f});
    EXPECT_TRUE(shown("FourCoins")) << "the piggy bank takes one answer";
    EXPECT_EQ(verdict(), outcome::playing) << "the reveal runs before the verdict";
    // With the 0.6 s above this makes 5.4 s after the drop, by which time the big coin's verdict
    // must be in. The FourCoins put in between must not restart or replace that count.
    run(4.8);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_FALSE(shown("Canvas/Text40"));
}

TEST_F(level_fixture, level_53_the_four_small_coins_win_after_the_count) {
    open(53);
    put("FourCoins", {0, 0.6f});
    run(0.6);
    EXPECT_TRUE(shown("Canvas/Text40"));
    EXPECT_TRUE(component<engine::animator>("Board").enabled());
    // The verdict is bracketed: still playing at 5.6 s after the drop, right by 6.1 s. A change to
    // the length of the count or of the board's animation can move it out of this window.
    run(5.0);
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.5);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 42: either order of the two pours makes the porridge, two seconds after the second.
TEST_F(level_fixture, level_42_two_pours_in_either_order_win_two_seconds_after_the_second) {
    for (const auto& order :
         {std::vector<const char*>{"Milk", "Porridge"}, std::vector<const char*>{"Porridge", "Milk"}}) {
        open(42);
        const engine::vec2 bowl = at("Bowl").transform().position().xy();
        put(order[0], bowl);
        EXPECT_FALSE(shown(order[0]));
        // The other item's drag is off while the first one pours. Afterwards the roles swap: the
        // emptied item stays locked and the other is freed, so the same item cannot be poured
        // twice.
        EXPECT_FALSE(component<DragInput>(order[1]).enabled()) << "nothing is poured during a pour";
        run(2.1);
        EXPECT_TRUE(shown(order[0])) << "a poured item comes back, empty";
        EXPECT_FALSE(component<DragInput>(order[0]).enabled());
        EXPECT_TRUE(component<DragInput>(order[1]).enabled());
        put(order[1], bowl);
        EXPECT_EQ(verdict(), outcome::playing);
        // 2.1 s is just past the two-second pour. The verdict was still open right after the
        // second drop, so it is the end of the pour that wins, not the contact.
        run(2.1);
        EXPECT_TRUE(shown("Baby/Happy"));
        EXPECT_FALSE(shown("Milk/Full"));
        EXPECT_EQ(verdict(), outcome::right) << order[0];
    }
}

// Level 60: the PARK button judges where the car stands.
TEST_F(level_fixture, level_60_the_p_space_counts_only_once_the_cart_has_left_it) {
    open(60);
    const engine::vec2 p_space{3.2f, 1.5f};
    put("Car", p_space);
    EXPECT_TRUE(shown("Canvas/ParkHere")) << "the cart still stands in the space";
    // The car leaves, the cart is moved out, and the car arrives again, so the second arrival
    // meets an empty space. The last move takes the car to a different place and must bring
    // ParkHere back, so Parked is not a lasting state.
    put("Car", {0, -3.6f});
    put("Cart", {3.2f, -1.8f});
    put("Car", p_space);
    EXPECT_TRUE(shown("Canvas/Parked"));
    EXPECT_FALSE(shown("Canvas/ParkHere"));
    put("Car", {-3.2f, 1.5f});
    EXPECT_FALSE(shown("Canvas/Parked"));
    EXPECT_TRUE(shown("Canvas/ParkHere"));
}

// Level 150: the angles the turned hole takes.
TEST(on_collision_150, rounds_the_world_angle_into_a_whole_degree_in_0_to_360) {
    struct row {
        float degrees;
        int rounded;
    };
    // Halves go to the even neighbour: 29.5 and 30.5 both give 30, 31.5 gives 32. Whole turns are
    // taken off or added, so 390 and -330 give 30, and -30 gives 330. 359.6 rounds to 360 and must
    // come out as 0, so the wrap has to cover the rounded value too; 360 itself is never a valid
    // result.
    for (const row& r :
         {row{30, 30}, row{29.6f, 30}, row{30.4f, 30}, row{29.5f, 30}, row{30.5f, 30}, row{31.5f, 32},
          row{390, 30}, row{-330, 30}, row{-30, 330}, row{359.6f, 0}, row{720, 0}})
        EXPECT_EQ(OnCollision150::rounded_angle(r.degrees), r.rounded) << r.degrees;
}

struct arrival {
    float angle;
    // Decides what a wrong angle does: with true it fails the level, with false the level simply
    // goes on. A right angle wins in both cases.
    bool isFail;
    outcome end;
};

void PrintTo(const arrival& a, std::ostream* os) {
    *os << a.angle << (a.isFail ? " with isFail" : " without isFail");
}

class level_150 : public level_fixture, public ::testing::WithParamInterface<arrival> {};

TEST_P(level_150, judges_the_arrival_angle) {
    open(150);
    // The flag and the tile's rotation are set before the drop, because the angle is judged on
    // arrival. Turning the tile afterwards would test nothing.
    component<OnCollision150>("Hole").isFail = GetParam().isFail;
    at("Tile").transform().set_rotation(GetParam().angle);
    put("Tile", {0, 2.0f});
    EXPECT_EQ(verdict(), GetParam().end);
    EXPECT_EQ(shown("Placed"), GetParam().end == outcome::right);
}

INSTANTIATE_TEST_SUITE_P(
    angles, level_150,
    ::testing::Values(arrival{30, true, outcome::right}, arrival{120, true, outcome::right},
                      arrival{210, false, outcome::right}, arrival{300, true, outcome::right},
                      arrival{-60, true, outcome::right}, arrival{30.4f, true, outcome::right},
                      arrival{0, true, outcome::wrong}, arrival{60, true, outcome::wrong},
                      arrival{31, true, outcome::wrong}, arrival{0, false, outcome::playing},
                      arrival{90, false, outcome::playing}));

// TouchEvents: taps on world objects from any finger, refused while input is off.
class touch_events : public level_fixture {
protected:
    void SetUp() override { open(138); }
    engine::input_system& input() { return *engine::input_system::of(rt()); }
    engine::vec2 screen_of(const std::string& path) {
        // Goes through the main camera, so the taps follow the template's objects instead of fixed
        // screen points.
        return engine::camera::main(rt())->world_to_screen(at(path).transform().position().xy());
    }
    // The frame between down and up lets the press be handled before the lift arrives. Inside this
    // function the parameter hides the fixture's at(), so an object's position must be looked up
    // by the caller.
    void tap(int finger, engine::vec2 at) {
        input().feed_touch_down(finger, at);
        frames(1);
        input().feed_touch_up(finger, at);
        frames(1);
    }
};

TEST_F(touch_events, a_tap_from_any_finger_clicks_and_a_tap_elsewhere_does_not) {
    tap(0, screen_of("Switch1"));
    EXPECT_TRUE(component<OnTapped_ED>("Switch1").switchOn);
    tap(1, screen_of("Switch2"));
    EXPECT_TRUE(component<OnTapped_ED>("Switch2").switchOn);
    // The tap lands on the lamp, not on its switch, so Switch3 must stay off: a click belongs to
    // the object under the finger.
    tap(0, screen_of("Lamp3"));
    EXPECT_FALSE(component<OnTapped_ED>("Switch3").switchOn);
}

TEST_F(touch_events, a_press_moved_off_the_object_before_lifting_is_no_click) {
    input().feed_touch_down(0, screen_of("Switch1"));
    frames(1);
    // The press begins on the switch and the lift happens over the lamp. A click needs both on the
    // same object, so pressing alone must not toggle the switch.
    input().feed_touch_move(0, screen_of("Lamp3"));
    frames(1);
    input().feed_touch_up(0, screen_of("Lamp3"));
    frames(1);
    EXPECT_FALSE(component<OnTapped_ED>("Switch1").switchOn);
}

TEST_F(touch_events, no_new_press_while_the_input_switch_is_off_but_a_held_finger_still_lifts) {
    set_input(false);
    frames(1);
    tap(0, screen_of("Switch1"));
    EXPECT_FALSE(component<OnTapped_ED>("Switch1").switchOn);

    set_input(true);
    frames(1);
    TouchEvents& t = component<TouchEvents>("Switch1");
    // The press is made while input is on and the lift comes after it is off. The lift must still
    // clear the finger from held_fingers, or it would count as held for good, but it must not
    // click.
    input().feed_touch_down(0, screen_of("Switch1"));
    frames(1);
    EXPECT_EQ(t.held_fingers(), std::vector<int>{0});
    set_input(false);
    frames(1);
    input().feed_touch_up(0, screen_of("Switch1"));
    frames(1);
    EXPECT_TRUE(t.held_fingers().empty());
    EXPECT_FALSE(component<OnTapped_ED>("Switch1").switchOn) << "a click needs input on";
}

}  // namespace
}  // namespace levels_test
