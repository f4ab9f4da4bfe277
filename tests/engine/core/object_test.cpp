// Objects and transforms: the hierarchy, paths, lookups, re-parenting and world conversion.
#include <gmock/gmock.h>

#include "tests/engine/core/fixture.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;

using CoreObjects = fixture;

// A tolerance of 1e-4 absorbs the float error that sines and cosines bring in, and the label names
// the failing table row on either axis.
void expect_near(engine::vec2 a, engine::vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
}

TEST_F(CoreObjects, NamesPathsAndLookups) {
    start();
    engine::object* canvas = rt().create_object("Canvas");
    engine::object* panel = rt().create_object("Panel", canvas);
    engine::object* close = rt().create_object("Close", panel);
    engine::object* other = rt().create_object("Other", canvas);
    close->tag = "Finish";
    close->layer = 5;

    // A path is the chain of names from the root down, joined with slashes.
    EXPECT_EQ(close->path(), "Canvas/Panel/Close");
    EXPECT_EQ(rt().find("Canvas/Panel/Close"), close);
    EXPECT_EQ(rt().find("Canvas"), canvas);
    EXPECT_EQ(rt().find("Panel"), nullptr) << "runtime paths start at a root";
    EXPECT_EQ(rt().find("Canvas/Nope"), nullptr);
    // A lookup on an object is relative to it, so its own name is not part of the path. Both an
    // empty path and "." stand for the object itself.
    EXPECT_EQ(canvas->find("Panel/Close"), close);
    EXPECT_EQ(canvas->find(""), canvas);
    EXPECT_EQ(canvas->find("."), canvas);
    EXPECT_EQ(canvas->find("Panel/Nope"), nullptr);
    EXPECT_EQ(canvas->child("Other"), other);
    // Sibling positions count from zero in creation order: Panel is 0 and Other is 1.
    EXPECT_EQ(other->sibling_index(), 1);
    EXPECT_TRUE(close->compare_tag("Finish"));
    EXPECT_FALSE(panel->compare_tag("Finish"));
    EXPECT_EQ(panel->tag, "Untagged");

    panel->set_active(false);
    EXPECT_EQ(rt().find("Canvas/Panel/Close"), close) << "inactive objects are found too";
}

TEST_F(CoreObjects, ComponentLookupsUpAndDownTheTree) {
    start();
    probe* root = spawn("Root");
    probe* mid = spawn("Mid", &root->game_object());
    probe* leaf = spawn("Leaf", &mid->game_object());
    // The upward search begins at the object itself, so Leaf gets its own probe and not the one on
    // Mid. Bare has no probe, and the search climbs to the nearest ancestor that has one.
    EXPECT_EQ(leaf->game_object().get_component_in_parent<probe>(), leaf);
    engine::object* bare = rt().create_object("Bare", &leaf->game_object());
    EXPECT_EQ(bare->get_component_in_parent<probe>(), leaf);
    // The downward search includes the starting object and lists a parent before its child. The
    // comparison is by pointer and in order.
    EXPECT_EQ(root->game_object().get_components_in_children<probe>(),
              (std::vector<probe*>{root, mid, leaf}));

    // Switching Mid off hides Leaf as well, although Leaf was never switched off itself. Passing
    // true counts inactive objects too, which brings the total back to 3.
    mid->game_object().set_active(false);
    EXPECT_EQ(root->game_object().get_components_in_children<probe>(), (std::vector<probe*>{root}));
    EXPECT_EQ(root->game_object().get_components_in_children<probe>(true).size(), 3u);
    EXPECT_EQ(rt().find_object_of_type<probe>(), root);
    // Mid and Leaf are already inactive through Mid, so once Root is off no active probe is left
    // for the plain search.
    root->game_object().set_active(false);
    EXPECT_EQ(rt().find_object_of_type<probe>(), nullptr);
    EXPECT_EQ(rt().find_object_of_type<probe>(true), root);
}

TEST_F(CoreObjects, ReparentingFollowsTheNewParentsActivity) {
    start();
    engine::object* off = rt().create_object("Off");
    off->set_active(false);
    probe* a = spawn("A");
    // Empties the journal, so the lines logged while spawning do not mix with those caused by the
    // move.
    take();
    // The flag of A itself is not touched. It is disabled only because its new parent is inactive,
    // and it stops being a root, which leaves Off as the single one.
    a->game_object().set_parent(off);
    EXPECT_THAT(take(), ElementsAre("A:disable"));
    EXPECT_EQ(rt().find("Off/A"), &a->game_object());
    EXPECT_EQ(rt().roots().size(), 1u);
    // A null parent makes A a root again. Out of the inactive tree it is enabled once more, with
    // no second awake.
    a->game_object().set_parent(nullptr);
    EXPECT_THAT(take(), ElementsAre("A:enable"));
    EXPECT_EQ(rt().find("A"), &a->game_object());
}

TEST_F(CoreObjects, ReparentingRefusesCyclesAndObjectsOnTheirWayOut) {
    start();
    engine::object* a = rt().create_object("A");
    engine::object* b = rt().create_object("B", a);
    engine::object* c = rt().create_object("C");
    // B is already below A, so this move would close a loop. The call leaves the tree as it was,
    // and A stays a root; the same goes for making A its own parent.
    a->set_parent(b);
    EXPECT_EQ(a->parent(), nullptr);
    a->set_parent(a);
    EXPECT_EQ(a->parent(), nullptr);
    // Destruction is deferred: A and B stay in the tree until the frame ends, which is why their
    // parents can still be read below.
    rt().destroy(a);
    b->set_parent(c);
    EXPECT_EQ(b->parent(), a) << "a child of a destroyed object goes with it";
    // The other direction is refused too: a live object cannot be put under one that is about to
    // go. So C outlives the frame and is the only root left.
    c->set_parent(b);
    EXPECT_EQ(c->parent(), nullptr);
    frame();
    EXPECT_EQ(rt().roots().size(), 1u);
}

TEST_F(CoreObjects, ReparentingKeepsTheLocalOrTheWorldTransform) {
    start();
    engine::object* p = rt().create_object("P");
    p->transform().local_position = {10, 0, 1};
    p->transform().local_rotation = 90;
    p->transform().local_scale = {2, 2, 1};
    engine::object* a = rt().create_object("A");
    a->transform().local_position = {1, 0, 0};
    // By default the local values are kept and the world position changes. Here (1, 0) is scaled
    // by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 0) to (10, 2).
    a->set_parent(p);
    expect_near(a->transform().position().xy(), {10, 2}, "local kept");

    engine::object* b = rt().create_object("B");
    b->transform().local_position = {1, 0, 0};
    b->transform().local_rotation = 30;
    // With true the world values are kept and the local ones are worked out anew. Under P they
    // come to position (0, 4.5, -1), rotation -60 and scale 0.5.
    b->set_parent(p, true);
    expect_near(b->transform().position().xy(), {1, 0}, "world kept");
    EXPECT_NEAR(b->transform().rotation(), 30, 1e-4);
    EXPECT_NEAR(b->transform().position().z, 0, 1e-5);
    EXPECT_NEAR(b->transform().lossy_scale().x, 1, 1e-5);
}

TEST_F(CoreObjects, WorldConversionThroughAChainOfParents) {
    struct chain_case {
        const char* name;
        engine::vec3 parent_pos;
        float parent_rot;
        engine::vec2 parent_scale;
        engine::vec3 child_pos;
        float child_rot;
        engine::vec2 child_scale;
        engine::vec2 world;  // the child's world position
        float world_rot;
        engine::vec2 lossy;
    };
    // Each row gives the local values of parent and child, then the expected world values. A point
    // is scaled, turned and moved in that order. In "all", (1, 1) becomes (2, 2), then (-2, -2),
    // then (3, 3), and the angles add up to 225.
    const std::vector<chain_case> cases{
        {"identity", {0, 0, 0}, 0, {1, 1}, {1, 2, 0}, 0, {1, 1}, {1, 2}, 0, {1, 1}},
        {"moved", {3, -1, 2}, 0, {1, 1}, {1, 2, 1}, 10, {1, 1}, {4, 1}, 10, {1, 1}},
        {"turned", {0, 0, 0}, 90, {1, 1}, {1, 0, 0}, 0, {1, 1}, {0, 1}, 90, {1, 1}},
        {"scaled", {0, 0, 0}, 0, {2, 3}, {1, 1, 0}, 0, {0.5f, 1}, {2, 3}, 0, {1, 3}},
        {"mirrored", {1, 0, 0}, 0, {-1, 1}, {2, 0, 0}, 0, {1, 1}, {-1, 0}, 0, {-1, 1}},
        {"all", {5, 5, 0}, 180, {2, 2}, {1, 1, 0}, 45, {1, 1}, {3, 3}, 225, {2, 2}},
    };
    start();
    for (const auto& c : cases) {
        engine::object* p = rt().create_object("P");
        p->transform().local_position = c.parent_pos;
        p->transform().local_rotation = c.parent_rot;
        // The z scale stays 1, so depth is a plain sum of parent and child: 2 + 1 = 3 in "moved".
        p->transform().local_scale = {c.parent_scale.x, c.parent_scale.y, 1};
        engine::object* ch = rt().create_object("C", p);
        ch->transform().local_position = c.child_pos;
        ch->transform().local_rotation = c.child_rot;
        ch->transform().local_scale = {c.child_scale.x, c.child_scale.y, 1};
        // A reference, not a copy, so the later checks see the values that are set through the
        // child.
        const engine::transform& t = ch->transform();

        expect_near(t.position().xy(), c.world, c.name);
        EXPECT_NEAR(t.position().z, c.parent_pos.z + c.child_pos.z, 1e-5) << c.name;
        EXPECT_NEAR(t.rotation(), c.world_rot, 1e-4) << c.name;
        expect_near(t.lossy_scale(), c.lossy, c.name);
        // Conversions go both ways, and setting the world values lands where asked.
        engine::vec2 probe_point{0.25f, -0.75f};
        // The way back divides by the scale, so the round trip needs every scale in the table to
        // be non-zero.
        expect_near(t.inverse_transform_point(t.transform_point(probe_point)), probe_point, c.name);
        engine::vec3 keep = t.local_position;
        // The world target is turned into a local position under the parent. In "scaled", (7, -3)
        // divided by (2, 3) gives (3.5, -1).
        ch->transform().set_position({7, -3, 4});
        expect_near(t.position().xy(), {7, -3}, c.name);
        EXPECT_NEAR(t.position().z, 4, 1e-5) << c.name;
        // The parent's angle is taken off in the same way: in "turned", a world angle of 12 needs
        // a local one of 12 - 90 = -78.
        ch->transform().set_rotation(12);
        EXPECT_NEAR(t.rotation(), 12, 1e-4) << c.name;
        ch->transform().local_position = keep;
    }
}

TEST_F(CoreObjects, AddingAComponentToAnInactiveObjectWaitsForActivation) {
    start();
    engine::object* o = rt().create_object("O");
    o->set_active(false);
    // The component is attached at once, but its awake is held back while the object is inactive,
    // so the frame below logs nothing.
    o->add_component<probe>("A");
    frame();
    EXPECT_TRUE(take().empty());
    // Activation lets the whole life cycle run in order. The frame spent inactive is not made up
    // for: there is one fixed step and one update.
    o->set_active(true);
    frame();
    EXPECT_THAT(take(), ElementsAre("A:awake", "A:enable", "A:start", "A:fixed", "A:update", "A:late"));
}

}  // namespace
}  // namespace core_test
