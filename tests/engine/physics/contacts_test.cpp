// Contact reports: enter/stay/exit pairing through disabling, deactivation and destruction, handlers that
// change the scene, and which body pairs report collisions or triggers.
#include <gmock/gmock.h>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::body_kind;
using engine::object;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Each test builds a scene, runs frames and compares take() with the lines it expects. Since
// take() empties the journal, every expectation covers only what was reported after the previous
// take().
class physics_contacts : public fixture {
protected:
    // A static floor "Floor" with a dynamic crate "Crate" resting on it, already touching.
    void resting_crate() {
        // The floor spans y -0.5 to 0.5 and the crate's bottom is at 1 - 0.5 = 0.5, so they touch
        // from the first step and nothing has to fall. The floor's collider is made first, which
        // puts its lines before the crate's in the ordered expectations.
        floor_ = make("Floor", {0, 0});
        box(floor_, {10, 1});
        crate_ = make("Crate", {0, 1});
        box(crate_);
        crate_body_ = body(crate_, body_kind::dynamic_body);
        // The first step gives the enter pair and the second the stay pair. Checking them with
        // take() also hands the caller an empty journal.
        frames(2);
        ASSERT_THAT(take(), ElementsAre("Floor:collision_enter(Crate)", "Crate:collision_enter(Floor)",
                                        "Floor:collision_stay(Crate)", "Crate:collision_stay(Floor)"));
    }

    // A rigid_body by name: "plain" adds none.
    void give(object* o, std::string_view kind) {
        if (kind == "static") body(o, body_kind::static_body);
        if (kind == "kinematic") body(o, body_kind::kinematic_body);
        if (kind == "dynamic") body(o, body_kind::dynamic_body);
    }

    // Raw pointers into the current runtime. start() destroys that runtime, so they have to be
    // assigned again before a test uses them after a restart.
    object* floor_ = nullptr;
    object* crate_ = nullptr;
    engine::rigid_body* crate_body_ = nullptr;
};

// One way to end a contact. The act runs between frames and gets the runtime as an argument, so
// the lambdas need no captures.
struct removal_case {
    const char* name;
    std::function<void(engine::runtime&, object* crate)> act;
    std::vector<std::string> exits;  // who hears the exit
};

TEST_F(physics_contacts, every_enter_gets_one_exit_whatever_ends_the_contact) {
    // Who hears the exit depends on who can still listen. Disabling or destroying only a component
    // leaves both listeners active, so both hear it. A deactivated or destroyed crate hears
    // nothing itself. Once the crate is destroyed, the floor's contact has no other object left,
    // and listener::note prints "gone:" with the tag the contact carries.
    const removal_case cases[] = {
        {"collider disabled",
         [](engine::runtime&, object* c) { c->get_component<engine::collider>()->set_enabled(false); },
         {"Floor:collision_exit(Crate)", "Crate:collision_exit(Floor)"}},
        {"object deactivated",
         [](engine::runtime&, object* c) { c->set_active(false); },
         {"Floor:collision_exit(Crate)"}},
        {"object destroyed",
         [](engine::runtime& rt, object* c) { rt.destroy(c); },
         {"Floor:collision_exit(gone:Untagged)"}},
        {"collider destroyed",
         [](engine::runtime& rt, object* c) { rt.destroy(c->get_component<engine::collider>()); },
         {"Floor:collision_exit(Crate)", "Crate:collision_exit(Floor)"}},
        {"body disabled (the crate turns static)",
         [](engine::runtime&, object* c) { c->get_component<engine::rigid_body>()->set_enabled(false); },
         {"Floor:collision_exit(Crate)", "Crate:collision_exit(Floor)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime and journal for each row, so a crate removed by one row cannot affect the
        // next.
        start();
        resting_crate();
        c.act(rt(), crate_);
        // One frame would show the exit; the further ones would expose a repeated exit, a late
        // stay or a new enter, because the matcher accepts no extra lines.
        frames(3);
        EXPECT_THAT(take(), ::testing::UnorderedElementsAreArray(c.exits));
    }
}

TEST_F(physics_contacts, a_collider_enabled_again_starts_a_new_contact) {
    resting_crate();
    auto* crate_box = crate_->get_component<engine::collider>();
    // No step runs between the two calls, so at the next step the collider is enabled just as
    // before. The old contact must still be closed and a new one opened, instead of a stay that
    // hides the change.
    crate_box->set_enabled(false);
    crate_box->set_enabled(true);
    frames(1);
    EXPECT_THAT(take(), ElementsAre("Floor:collision_exit(Crate)", "Crate:collision_exit(Floor)",
                                    "Floor:collision_enter(Crate)", "Crate:collision_enter(Floor)"));
}

TEST_F(physics_contacts, stay_is_reported_once_per_step) {
    resting_crate();
    // 0.06 s holds three steps of 0.02 s, so callbacks follow physics steps and not frames.
    rt().step(0.06);  // three physics steps in one frame
    EXPECT_EQ(log().count("Crate", "collision_stay"), 3);
    EXPECT_EQ(log().count("Floor", "collision_stay"), 3);

    frames(100);  // long enough at rest to fall asleep: a sleeping pair still stays
    // Drops the stays of the long rest, so the counts below cover only the last three frames.
    take();
    frames(3);
    EXPECT_EQ(log().count("Crate", "collision_stay"), 3);
    EXPECT_EQ(log().count("Floor", "collision_stay"), 3);
}

TEST_F(physics_contacts, a_handler_that_disables_its_own_collider_still_gets_its_exit) {
    floor_ = make("Floor", {0, 0});
    box(floor_, {10, 1});
    crate_ = make("Crate", {0, 1});
    box(crate_);
    body(crate_, body_kind::dynamic_body);
    // The journal calls react from inside listener::note, right after the line is written, so the
    // collider is disabled while the step's reports are still being delivered.
    log().react = [](listener& l, const std::string& event, const engine::contact&) {
        if (l.label == "Floor" && event == "collision_enter")
            l.game_object().get_component<engine::collider>()->set_enabled(false);
    };
    frames(3);
    // Reported in the same step; the crate hears its enter too, and nobody hears a stay afterwards.
    EXPECT_THAT(take(), ElementsAre("Floor:collision_enter(Crate)", "Crate:collision_enter(Floor)",
                                    "Floor:collision_exit(Crate)", "Crate:collision_exit(Floor)"));
}

// Destroying the other party in the middle of delivery must drop the reports that no longer make
// sense while an enter already heard still gets its exit.
TEST_F(physics_contacts, a_handler_may_destroy_the_other_object) {
    struct row {
        const char* destroyer;
        std::vector<std::string> expected;  // stays left out
    };
    // Reports go in the order the colliders were made: floor-crate first, then crate-zone.
    const row rows[] = {
        // The zone never hears of a crate already on its way out, nor of it leaving later.
        {"Floor", {"Floor:collision_enter(Crate)", "Floor:collision_exit(gone:Untagged)"}},
        {"Crate",
         {"Floor:collision_enter(Crate)", "Crate:collision_enter(Floor)", "Crate:trigger_enter(Zone)",
          "Zone:trigger_enter(Crate)", "Crate:collision_exit(gone:Untagged)"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.destroyer);
        start();
        floor_ = make("Floor", {0, 0});
        box(floor_, {10, 1});
        crate_ = make("Crate", {0, 1});
        box(crate_);
        body(crate_, body_kind::dynamic_body);
        // The zone spans y 0.75 to 1.25, inside the crate (0.5 to 1.5) and clear of the floor's
        // top at 0.5, so it meets only the crate.
        box(make("Zone", {0, 1}), {0.5f, 0.5f}, true);
        std::string destroyer = r.destroyer;
        // The destroyer's name is captured by copy because the journal keeps the handler until the
        // next start(), after this iteration's locals are gone.
        log().react = [&, destroyer](listener& l, const std::string& event, const engine::contact& c) {
            if (l.label == destroyer && event == "collision_enter") rt().destroy(c.other.get());
        };
        // In the second row the crate loses its floor and falls, but four steps move it at most
        // about 0.04, so it stays in the zone and no trigger exit appears.
        frames(4);
        std::vector<std::string> lines = take();
        // The journal writes "(" straight after the event, so this one pattern removes both
        // collision_stay and trigger_stay lines.
        std::erase_if(lines, [](const std::string& l) { return l.find("_stay(") != std::string::npos; });
        EXPECT_THAT(lines, ::testing::ElementsAreArray(r.expected));
    }
}

TEST_F(physics_contacts, a_contact_tells_the_other_party_its_tag_points_and_normal) {
    floor_ = make("Floor", {0, 0});
    floor_->tag = "Ground";
    auto* floor_box = box(floor_, {10, 1});
    crate_ = make("Crate", {0, 1});
    auto* crate_box = box(crate_);
    body(crate_, body_kind::dynamic_body);
    frames(1);
    auto& heard = crate_->get_component<listener>()->seen;
    // A single step delivers the enter and nothing else. The check is fatal because the next line
    // indexes the vector.
    ASSERT_EQ(heard.size(), 1u);
    const engine::contact& c = heard[0];
    EXPECT_EQ(c.other.get(), floor_);
    EXPECT_EQ(c.other_tag, "Ground");
    EXPECT_EQ(c.other_collider.get(), floor_box);
    EXPECT_EQ(c.own_collider.get(), crate_box);
    // A box lying flat on another touches along an edge, given as its two end points. Both lie at
    // y 0.5, where the floor's top meets the crate's bottom.
    ASSERT_EQ(c.points.size(), 2u);
    for (auto p : c.points) EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_NEAR(c.normal.x, 0, 1e-4f);  // from the crate toward the floor
    EXPECT_NEAR(c.normal.y, -1, 1e-4f);
    auto& floor_heard = floor_->get_component<listener>()->seen;
    ASSERT_EQ(floor_heard.size(), 1u);
    // Each side gets the normal from its own point of view, so the floor's points up where the
    // crate's points down.
    EXPECT_NEAR(floor_heard[0].normal.y, 1, 1e-4f);
}

TEST_F(physics_contacts, the_object_of_a_compound_body_hears_its_child_colliders) {
    start({}, {0, 0});
    object* cart = make("Cart", {0, 0});
    // The cart has a body but no collider; the wheel has a collider but no body and so belongs to
    // the cart's. Both hear the post, while the post hears one report, naming the wheel whose
    // collider touched it.
    body(cart, body_kind::kinematic_body);
    object* wheel = make("Wheel", {2, 0}, 0, cart);
    box(wheel);
    object* post = make("Post", {2, 0});
    box(post, {1, 1}, true);
    frames(1);
    EXPECT_THAT(take(), UnorderedElementsAre("Wheel:trigger_enter(Post)", "Cart:trigger_enter(Post)",
                                             "Post:trigger_enter(Wheel)"));
    // Moving only the parent carries the wheel along, from x 2 to -5 + 2 = -3, well clear of the
    // post at 1.5 to 2.5.
    cart->transform().local_position = {-5, 0, 0};
    frames(1);
    EXPECT_THAT(take(), UnorderedElementsAre("Wheel:trigger_exit(Post)", "Cart:trigger_exit(Post)",
                                             "Post:trigger_exit(Wheel)"));
}

struct pairing {
    const char* a;  // "plain" (no rigid_body), "static", "kinematic", "dynamic"
    bool a_trigger;
    const char* b;
    bool b_trigger;
    const char* reports;  // "collision", "trigger" or "" for none
};

TEST_F(physics_contacts, which_body_pairs_report_collisions_or_triggers) {
    // At least one side must be kinematic or dynamic for anything to be reported; a collider
    // without a body counts like a static one. Given that, a trigger on either side makes the
    // report a trigger, and two solid colliders make it a collision, even between two kinematic
    // bodies.
    const pairing table[] = {
        {"dynamic", false, "plain", false, "collision"},
        {"dynamic", false, "plain", true, "trigger"},
        {"dynamic", true, "static", false, "trigger"},
        {"dynamic", false, "dynamic", false, "collision"},
        {"kinematic", false, "plain", false, "collision"},
        {"kinematic", false, "plain", true, "trigger"},
        {"kinematic", true, "static", false, "trigger"},
        {"kinematic", false, "kinematic", false, "collision"},
        {"kinematic", true, "kinematic", false, "trigger"},
        {"kinematic", false, "dynamic", true, "trigger"},
        {"plain", false, "plain", true, ""},
        {"static", false, "plain", false, ""},
    };
    for (const auto& p : table) {
        SCOPED_TRACE(std::string(p.a) + (p.a_trigger ? " trigger" : "") + " vs " + p.b +
                     (p.b_trigger ? " trigger" : ""));
        start({}, {0, 0});
        object* a = make("A", {0, 0});
        box(a, {1, 1}, p.a_trigger);
        give(a, p.a);
        // The unit boxes overlap by 0.5 by 0.8, and without gravity they do so from the first step
        // whatever their body kinds.
        object* b = make("B", {0.5f, 0.2f});
        box(b, {1, 1}, p.b_trigger);
        give(b, p.b);
        frames(1);
        std::string kind = p.reports;
        if (kind.empty()) {
            EXPECT_THAT(take(), IsEmpty());
        } else {
            EXPECT_THAT(take(), UnorderedElementsAre("A:" + kind + "_enter(B)", "B:" + kind + "_enter(A)"));
        }
    }
}

TEST_F(physics_contacts, an_item_moved_by_its_transform_reports_against_static_targets) {
    start({}, {0, 0});
    object* target = make("Target", {3, 0});
    box(target, {1, 1}, true);
    object* wall = make("Wall", {6, 0});
    box(wall);
    object* item = make("Item", {0, 0});
    box(item, {0.5f, 0.5f});
    body(item, body_kind::kinematic_body);
    // Sets the position outright and runs one step, so contacts are judged where the item lands
    // and not along the way.
    auto drag_to = [&](float x) {
        item->transform().set_position({x, 0, 0});
        frames(1);
    };
    drag_to(1);
    EXPECT_THAT(take(), IsEmpty());
    // The target spans x 2.5 to 3.5. The item, 0.5 wide, reached only 1.25 before and now lies
    // fully inside.
    drag_to(3);
    EXPECT_THAT(take(), UnorderedElementsAre("Item:trigger_enter(Target)", "Target:trigger_enter(Item)"));
    drag_to(3.1f);
    EXPECT_THAT(take(), UnorderedElementsAre("Item:trigger_stay(Target)", "Target:trigger_stay(Item)"));
    item->get_component<listener>()->seen.clear();
    // The item's right side is at 5.3 + 0.25 = 5.55 and the wall starts at 5.5, an overlap of
    // 0.05. Its left side at 5.05 is past the target, so one step brings both an exit and an
    // enter.
    drag_to(5.3f);  // just into the wall's left face
    EXPECT_THAT(take(), UnorderedElementsAre("Item:trigger_exit(Target)", "Target:trigger_exit(Item)",
                                             "Item:collision_enter(Wall)", "Wall:collision_enter(Item)"));
    EXPECT_FLOAT_EQ(position(item).x, 5.3f);  // nothing pushes a kinematic item back
    ASSERT_FALSE(item->get_component<listener>()->seen.empty());
    const engine::contact& hit = item->get_component<listener>()->seen.back();
    EXPECT_FALSE(hit.points.empty());
    EXPECT_NEAR(hit.normal.x, 1, 1e-4f);  // toward the wall
    // The jump back passes over the target without a report, since the item is never inside it at
    // a step.
    drag_to(0);
    EXPECT_THAT(take(), UnorderedElementsAre("Item:collision_exit(Wall)", "Wall:collision_exit(Item)"));
}

TEST_F(physics_contacts, switching_a_collider_to_trigger_ends_the_collision_and_starts_a_trigger_contact) {
    resting_crate();
    // The flag is a plain field and no call announces the change; the next step has to notice it.
    // The old contact ends with the kind it began with, collision, before the trigger contact
    // starts.
    floor_->get_component<engine::collider>()->is_trigger = true;
    frames(1);
    EXPECT_THAT(take(), ElementsAre("Floor:collision_exit(Crate)", "Crate:collision_exit(Floor)",
                                    "Floor:trigger_enter(Crate)", "Crate:trigger_enter(Floor)"));
}

}  // namespace
}  // namespace physics_test
