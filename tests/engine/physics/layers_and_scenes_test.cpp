// The layer collision matrix, and the world across scene loads.
#include <gmock/gmock.h>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::body_kind;
using engine::object;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class physics_layers : public fixture {
protected:
    // Expects a floor at y 0 with a box one unit high: its top at 0.5 then meets the crate's
    // bottom at 1 - 0.5, so the pair touches from the first step.
    object* crate_on(object* floor, int crate_layer, const std::string& name = "Crate") {
        object* crate = make(name, {floor->transform().position().x, 1});
        crate->layer = crate_layer;
        box(crate);
        body(crate, body_kind::dynamic_body);
        return crate;
    }
};

TEST_F(physics_layers, layers_that_do_not_collide_pass_through_and_report_nothing) {
    EXPECT_TRUE(world().layers_collide(8, 9));
    world().set_layers_collide(8, 9, false);
    // Set as (8, 9) and read as (9, 8): the matrix is symmetric. The next line shows that a
    // layer's entry with itself is separate.
    EXPECT_FALSE(world().layers_collide(9, 8));
    EXPECT_TRUE(world().layers_collide(8, 8));
    world().set_layers_collide(8, 40, false);  // no such layer: ignored
    EXPECT_TRUE(world().layers_collide(8, 0));

    // Three setups, 20 apart and 10 wide, so they cannot touch each other: a dynamic crate on a
    // solid floor, a kinematic item in a trigger zone, and a box whose layer still collides with
    // layer 9.
    object* floor = make("Floor", {0, 0});
    floor->layer = 9;
    box(floor, {10, 1});
    object* zone = make("Zone", {20, 0});
    zone->layer = 9;
    box(zone, {10, 1}, true);
    object* crate = crate_on(floor, 8);
    object* item = make("Item", {20, 0});
    item->layer = 8;
    box(item);
    body(item, body_kind::kinematic_body);
    object* ground = make("Ground", {40, 0});
    ground->layer = 9;
    box(ground, {10, 1});
    object* other_layer = crate_on(ground, 3, "Box");
    // 30 steps are 0.6 s, in which free fall covers about 1.8, enough to take the crate from y 1
    // to below 0.
    frames(30);
    EXPECT_LT(position(crate).y, 0) << "fell through the floor";
    EXPECT_NEAR(position(other_layer).y, 1, 0.03f) << "other layers still collide";
    EXPECT_EQ(log().count("Crate", "collision_enter"), 0);
    EXPECT_EQ(log().count("Item", "trigger_enter"), 0);
    EXPECT_EQ(log().count("Zone", "trigger_enter"), 0);
}

TEST_F(physics_layers, changing_the_matrix_or_a_layer_ends_and_starts_contacts) {
    object* floor = make("Floor", {0, 0});
    floor->layer = 9;
    box(floor, {10, 1});
    object* item = make("Item", {0, 0});
    item->layer = 8;
    box(item, {1, 1}, true);
    body(item, body_kind::kinematic_body);
    frames(1);
    EXPECT_THAT(take(), UnorderedElementsAre("Floor:trigger_enter(Item)", "Item:trigger_enter(Floor)"));

    world().set_layers_collide(8, 9, false);
    // The second frame shows that the exit is not repeated and no new contact starts while the
    // layers stay apart.
    frames(2);
    EXPECT_THAT(take(), UnorderedElementsAre("Floor:trigger_exit(Item)", "Item:trigger_exit(Floor)"));
    // Layer 4 still collides with layer 9, so the overlap counts again although neither object has
    // moved.
    item->layer = 4;
    frames(1);
    EXPECT_THAT(take(), UnorderedElementsAre("Floor:trigger_enter(Item)", "Item:trigger_enter(Floor)"));

    // Box2D's own contacts are filtered again too: the resting crate drops.
    object* ledge = make("Ledge", {20, 0});
    ledge->layer = 9;
    box(ledge, {4, 1});
    object* crate = crate_on(ledge, 7);
    frames(5);
    ASSERT_EQ(log().count("Crate", "collision_enter"), 1);
    // The crate is already resting here, so the existing contact has to be dropped. The journal is
    // not emptied in between, so the count of one exit covers everything since the crate was made.
    world().set_layers_collide(7, 9, false);
    frames(30);
    EXPECT_EQ(log().count("Crate", "collision_exit"), 1);
    EXPECT_LT(position(crate).y, 0);
}

class physics_scenes : public fixture {};

TEST_F(physics_scenes, a_scene_load_makes_a_new_world_and_persistent_bodies_rejoin_it) {
    write_asset("Scenes/Yard", R"({"scene": true, "objects": [
        {"name": "Floor", "position": [0, 0], "components": [
            {"type": "listener", "label": "Floor"}, {"type": "box_collider", "size": [10, 1]}]},
        {"name": "Crate", "position": [0, 1], "components": [
            {"type": "listener", "label": "Crate"}, {"type": "box_collider"}, {"type": "rigid_body"}]}]})");
    // An empty scene to load second, so whatever is still there afterwards was kept by
    // dont_destroy_on_load.
    write_asset("Scenes/Empty", R"({"scene": true, "objects": []})");
    start({"Scenes/Yard", "Scenes/Empty"});
    ASSERT_TRUE(rt().load_scene_now(0));
    // The pair stands at x 30, away from the yard's floor, which ends at 5, so its reports involve
    // only each other.
    object* shelf = make("Shelf", {30, 0});
    box(shelf, {4, 1});
    object* jar = make("Jar", {30, 1});
    box(jar);
    body(jar, body_kind::dynamic_body);
    rt().dont_destroy_on_load(shelf);
    rt().dont_destroy_on_load(jar);
    frames(3);
    EXPECT_EQ(log().count("Crate", "collision_enter"), 1);
    EXPECT_EQ(log().count("Jar", "collision_enter"), 1);
    take();

    rt().load_scene(1);
    frames(1);  // the load happens at the end of this frame
    // Drops the reports of the frame that still ran in the old scene; the 20 frames that follow
    // all run after the load.
    take();
    frames(20);
    // Nothing of the old scene is heard of; the persistent pair carries on as it was.
    std::vector<std::string> lines = take();
    EXPECT_THAT(lines,
                ::testing::Each(::testing::AnyOf("Jar:collision_stay(Shelf)", "Shelf:collision_stay(Jar)")));
    // 20 steps with one stay for each side give 40 lines. An exit or a second enter of the pair
    // caused by the load would fail the match above.
    EXPECT_EQ(lines.size(), 40u);
    EXPECT_NEAR(position(jar).y, 1, 0.03f);
    // The old floor covered this point, so a null result shows its collider left with the scene.
    EXPECT_EQ(world().overlap_point({0, 0}), nullptr);
    EXPECT_EQ(world().overlap_point({30, 0}), shelf->get_component<engine::collider>());
}

}  // namespace
}  // namespace physics_test
