// Zone and hold counters on their real level templates: counts that follow items in and out, items taken
// by a zone, targets that count once, slots that decide only after an item rests on them for a second, and
// bars that count only once uncovered.
#include <gtest/gtest.h>

#include "src/levels/zones/Level_30.h"
#include "src/levels/zones/Level_51.h"
#include "src/levels/zones/Level_64.h"
#include "src/levels/zones/Level_69.h"
#include "src/levels/zones/Level_71.h"
#include "src/levels/zones/OnCollisionLevel75.h"
#include "src/levels/zones/OnCollisionLvl71.h"
#include "src/mechanics/drag/DragInput.h"
#include "tests/levels/level_fixture.h"

namespace levels_test {
namespace {

constexpr engine::vec2 off_zone{0, -5.5f};

// Level 30: the box counts the two sneakers in and out; the pear fails.
class level_30 : public level_fixture {
protected:
    void SetUp() override { open(30); }
    int counter() { return component<Level_30>().counter; }
    static constexpr engine::vec2 box{0, 1.0f};
};

TEST_F(level_30, one_sneaker_in_out_and_in_again_counts_once_and_the_pair_wins) {
    put("SneakerA", box);
    EXPECT_EQ(counter(), 1);
    put("SneakerA", off_zone);
    EXPECT_EQ(counter(), 0);
    put("SneakerA", box);
    EXPECT_EQ(counter(), 1);
    put("Boot", box);
    put("Flat", box);
    EXPECT_EQ(counter(), 1) << "odd shoes are no pair";
    EXPECT_EQ(verdict(), outcome::playing);
    put("SneakerB", box);
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(component<Level_30>().isGameover);
    EXPECT_FALSE(component<DragInput>("SneakerA").enabled() || component<DragInput>("SneakerB").enabled());
}

TEST_F(level_30, the_pear_fails_and_a_later_sneaker_changes_nothing) {
    put("SneakerA", box);
    put("Pear", box);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_FALSE(component<engine::box_collider>("Pear").enabled());
    put("SneakerB", box);
    EXPECT_EQ(counter(), 1) << "the level is over";
}

// Level 51: the bucket takes up to four items tagged "Correct"; DONE needs all four.
class level_51 : public level_fixture {
protected:
    void SetUp() override { open(51); }
    Level_51& bucket() { return component<Level_51>("Bucket"); }
    engine::vec2 bucket_at() { return at("Bucket").transform().position().xy(); }
};

TEST_F(level_51, done_wins_only_with_four_fish_inside) {
    struct row {
        int fish;
        outcome expected;
    };
    const char* fish[] = {"Fish", "Blowfish", "Shark", "Tropical"};
    for (const row r : {row{0, outcome::wrong}, {3, outcome::wrong}, {4, outcome::right}}) {
        SCOPED_TRACE(r.fish);
        open(51);
        for (int i = 0; i < r.fish; ++i) put(fish[i], bucket_at());
        EXPECT_EQ(bucket().counter, r.fish);
        bucket().CheckAnswer();
        EXPECT_EQ(verdict(), r.expected);
    }
}

TEST_F(level_51, a_taken_fish_vanishes_half_a_second_later_and_others_are_refused) {
    put("Dolphin", bucket_at());
    EXPECT_EQ(bucket().counter, 0);
    EXPECT_TRUE(shown("Dolphin"));
    put("Fish", bucket_at());
    EXPECT_EQ(bucket().counter, 1);
    EXPECT_FALSE(component<engine::box_collider>("Fish").enabled());
    EXPECT_TRUE(shown("Fish"));
    run(0.5);
    EXPECT_FALSE(shown("Fish"));
}

TEST_F(level_51, a_fifth_correct_item_is_not_taken) {
    for (const char* f : {"Fish", "Blowfish", "Shark", "Tropical"}) put(f, bucket_at());
    engine::object& fifth = probe("Correct", bucket_at());
    EXPECT_EQ(bucket().counter, 4);
    EXPECT_TRUE(fifth.get_component<engine::box_collider>()->enabled());
}

// Level 64: both batteries in switch the TV on at once; the win follows 2.5 s later.
TEST_F(level_fixture, level_64_switches_at_once_and_wins_after_the_delay) {
    open(64);
    const engine::vec2 slot = at("Remote/Compartment").transform().position().xy();
    put("BatteryA", slot);
    EXPECT_EQ(component<Level_64>().counter, 1);
    put("BatteryA", off_zone);
    EXPECT_EQ(component<Level_64>().counter, 0);
    put("BatteryA", slot);
    put("BatteryB", slot);
    EXPECT_TRUE(shown("TV/Show"));
    EXPECT_FALSE(shown("TV/Off") || shown("Canvas/Power")) << "the power button cannot fail it any more";
    run(2.3);
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.4);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 69: each balloon counts once; the tenth wins and the boy turns sad.
TEST_F(level_fixture, level_69_counts_each_balloon_once_and_the_tenth_wins) {
    open(69);
    Level_69& level = component<Level_69>();
    const engine::vec2 first = at("Balloon1").transform().position().xy();
    put("Pin", first);
    put("Pin", off_zone);
    put("Pin", first);
    EXPECT_EQ(level.counter, 1);
    EXPECT_FALSE(shown("Balloon1/Rubber"));
    for (int i = 2; i <= 9; ++i) put("Pin", at("Balloon" + std::to_string(i)).transform().position().xy());
    EXPECT_EQ(level.counter, 9);
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_TRUE(shown("Boy/Happy"));
    put("Pin", at("Balloon10").transform().position().xy());
    EXPECT_EQ(verdict(), outcome::right);
    EXPECT_TRUE(shown("Boy/Sad"));
    EXPECT_FALSE(shown("Boy/Happy"));
}

// Level 71: a slot decides only after its item has rested there, let go, for a second.
class level_71 : public level_fixture {
protected:
    void SetUp() override { open(71); }
    engine::vec2 slot(const std::string& name) { return at(name + "Slot").transform().position().xy(); }
    DragInput& drag(const std::string& item) { return component<DragInput>(item); }
};

TEST_F(level_71, lifting_the_item_within_the_second_stops_the_wait_and_holding_still_places_it) {
    drag("Chick").isDragging = true;  // held on the slot by a finger
    put("Chick", slot("Hen"));
    run(1.2);
    EXPECT_TRUE(shown("HenSlot")) << "nothing is decided while the item is held";
    drag("Chick").isDragging = false;  // let go
    run(0.6);
    drag("Chick").isDragging = true;  // picked up again before the second is over
    run(0.6);
    EXPECT_FALSE(component<OnCollisionLvl71>("HenSlot").holdTimerRunning);
    EXPECT_TRUE(shown("HenSlot"));
    drag("Chick").isDragging = false;
    run(0.9);
    EXPECT_TRUE(shown("Chick")) << "placed only after a whole second at rest";
    run(0.2);
    EXPECT_FALSE(shown("Chick") || shown("HenSlot"));
    EXPECT_TRUE(shown("Hen/Placed"));
    EXPECT_EQ(component<Level_71>().counter, 1);
    EXPECT_EQ(verdict(), outcome::playing);
}

TEST_F(level_71, an_item_taken_off_the_slot_before_the_second_is_over_is_not_judged) {
    put("Egg", slot("Hen"));
    run(0.5);
    put("Egg", off_zone);
    run(1);
    EXPECT_EQ(verdict(), outcome::playing);
    EXPECT_TRUE(shown("HenSlot"));
}

TEST_F(level_71, another_babys_item_resting_on_a_slot_fails_after_the_second) {
    put("Egg", slot("Hen"));
    run(0.9);
    EXPECT_EQ(verdict(), outcome::playing);
    run(0.2);
    EXPECT_EQ(verdict(), outcome::wrong);
    EXPECT_TRUE(component<Level_71>().IsGameOver);
    EXPECT_TRUE(shown("HenSlot")) << "a rejected item leaves the slot as it was";
}

TEST_F(level_71, the_third_placed_baby_wins) {
    put("Chick", slot("Hen"));
    put("Caterpillar", slot("Butterfly"));
    run(1.1);
    EXPECT_EQ(component<Level_71>().counter, 2);
    EXPECT_EQ(verdict(), outcome::playing);
    put("Egg", slot("Turtle"));
    run(1.1);
    EXPECT_EQ(verdict(), outcome::right);
}

// Level 75: a bar counts in the fridge only once what covered it was moved away; bar 03 lies in sight.
class level_75 : public level_fixture {
protected:
    void SetUp() override { open(75); }
    engine::vec2 fridge() { return at("Fridge Trigger").transform().position().xy(); }
    int counter() { return component<OnCollisionLevel75>("Fridge Trigger").counter; }
};

TEST_F(level_75, a_bar_that_was_never_uncovered_is_not_taken_but_bar_03_always_is) {
    // Stand-ins that never lay under a tool: only bar 03 needs no uncovering.
    engine::object& bar1 = probe("Untagged", {0, -5.5f});
    bar1.name = "choclate bar 01";
    bar1.add_component<OnCollisionLevel75>();
    put(bar1, fridge());
    EXPECT_EQ(counter(), 0);
    EXPECT_TRUE(bar1.active_self());

    put("choclate bar 03", fridge());
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(shown("Fridge/Bar3"));
    EXPECT_FALSE(shown("choclate bar 03"));
    EXPECT_FALSE(shown("Fridge/Bar1"));
}

TEST_F(level_75, uncovering_brings_a_bar_into_view_on_top_and_three_bars_win) {
    put("Newspaper", {0.2f, -5.0f});
    const auto& bar1 = component<OnCollisionLevel75>("choclate bar 01");
    EXPECT_TRUE(bar1.chocolateInView);
    EXPECT_EQ(at("choclate bar 01").get_component<engine::sprite_renderer>()->order, 10);
    EXPECT_EQ(at("choclate bar 01").layer, OnCollisionLevel75::NoCollision);
    put("Teddy", {2.4f, -5.0f});
    EXPECT_EQ(at("choclate bar 02").get_component<engine::sprite_renderer>()->order, 9);
    put("choclate bar 01", fridge());
    put("choclate bar 02", fridge());
    EXPECT_EQ(verdict(), outcome::playing);
    put("choclate bar 03", fridge());
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(verdict(), outcome::right);
}

}  // namespace
}  // namespace levels_test
