// The common pieces that level templates include: each builds, and each carries what its part needs
// (dragged items: the tool tag, a box collider and a kinematic body, so static targets hear them).
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/Multiple_DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

class PrefabsTest : public mechanics_fixture {};

// A failed ASSERT returns from the test at once, so the prefabs later in the list go unchecked on
// that run, while a failed EXPECT lets the loop go on.
TEST_F(PrefabsTest, DraggedItemsAreKinematicTools) {
    for (const char* name : {"DragTool", "MultiDragItem", "SmoothDragItem"}) {
        SCOPED_TRACE(name);
        engine::object* o = build(std::string("Prefabs/") + name);
        ASSERT_NE(o, nullptr);
        // The tag is compared letter by letter in this spelling, so a prefab that spells it
        // differently fails here.
        EXPECT_EQ(o->tag, "DargTool");
        EXPECT_NE(o->get_component<engine::box_collider>(), nullptr);
        auto* body = o->get_component<engine::rigid_body>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->body_type, engine::body_kind::kinematic_body);
        // One of the three drag scripts is enough. Which one is not checked, so a prefab that
        // swapped its script for another of them would still pass.
        const bool drags = o->get_component<DragInput>() || o->get_component<Multiple_DragInput>() ||
                           o->get_component<SmoothDragInput>();
        EXPECT_TRUE(drags);
        rt().destroy(o);
    }
}

TEST_F(PrefabsTest, TargetsAndZonesAreStaticSolidColliders) {
    struct row {
        const char* name;
        const char* tag;
    };
    // WrongZone alone carries a tag of its own; the other three keep Untagged.
    for (const row& r : {row{"Target", "Untagged"}, row{"ExitZone", "Untagged"}, row{"WrongZone", "Wrong"},
                         row{"TapTarget", "Untagged"}}) {
        SCOPED_TRACE(r.name);
        engine::object* o = build(std::string("Prefabs/") + r.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag, r.tag);
        auto* box = o->get_component<engine::box_collider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->is_trigger) << "the checks listen to collisions, not triggers";
        EXPECT_EQ(o->get_component<engine::rigid_body>(), nullptr);
        rt().destroy(o);
    }
    // The loop destroyed its TapTarget, so a new one is built to look at the badge. The child has
    // to exist and be inactive, hence the null check first.
    engine::object* tap = build("Prefabs/TapTarget");
    ASSERT_NE(tap, nullptr);
    ASSERT_NE(tap->child("Badge"), nullptr);
    EXPECT_FALSE(tap->child("Badge")->active_self()) << "the order badge waits for its number";
}

}  // namespace
}  // namespace mechanics_test
