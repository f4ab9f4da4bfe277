// DrageMove: follows the pointer on each physics step, keeping the axis its mode names, and takes no
// notice of the gameplay halt.
#include <gtest/gtest.h>

#include <string>

#include "src/mechanics/drag/DrageMove.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {
namespace {

class DrageMoveTest : public mechanics_fixture {};

TEST_F(DrageMoveTest, ModesKeepTheirAxis) {
    struct row {
        const char* mode;
        bool halted;
        engine::vec3 expected;
    };
    const row rows[] = {
        {"Both", false, {1, 2, 0.5f}},
        {"Horizental", false, {0, 2, 0}},  // keeps x, slides along y, flattens z
        {"Vertical", false, {1, 0, 0}},    // keeps y, slides along x, flattens z
        {"Both", true, {1, 2, 0.5f}},      // the halt does not stop it
    };
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.mode) + (r.halted ? " halted" : ""));
        engine::object* o = build("Test/Mover" + std::to_string(n++), R"({
            "name": "Mover", "position": [0, 0, 0.5],
            "components": [{"type": "box_collider"}, {"type": "rigid_body", "body_type": "kinematic"},
                           {"type": "DrageMove", "SeletMove": ")" + std::string(r.mode) +
                                                                          R"("}]
        })");
        ASSERT_NE(o, nullptr);
        halt(r.halted);
        drag_pointer({0, 0}, {1, 2}, 3);
        frames();
        const engine::vec3 p = o->transform().position();
        EXPECT_NEAR(p.x, r.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, r.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, r.expected.z, 1e-4f);
        up(0, {1, 2});
        move(0, {3, 3});
        EXPECT_FALSE(o->get_component<DrageMove>()->mouse);
        EXPECT_NEAR(o->transform().position().y, r.expected.y, 1e-4f) << "released: stays put";
        rt().destroy(o);
        frames();
    }
}

}  // namespace
}  // namespace mechanics_test
