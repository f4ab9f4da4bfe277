// Presses and script targets against the real main camera and physics world.
#include <gtest/gtest.h>

#include "engine/input/script_player.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/script_targets.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::vec2;
using ui_test::counter;

namespace {

// Camera at the origin, 100 pixels per unit: world (0, 0) is the screen centre (540, 960).
class UiWorld : public ui_test::ui_fixture {
protected:
    UiWorld() {
        rt->add_system(std::make_unique<engine::physics_world>());
        engine::object* cam = rt->create_object("Main Camera");
        cam->tag = "MainCamera";
        cam->add_component<engine::camera>();
    }
    counter* box(const std::string& name, engine::vec3 at, vec2 size = {1, 1}) {
        engine::object* o = rt->create_object(name);
        o->transform().local_position = at;
        o->add_component<engine::box_collider>()->size = size;
        return o->add_component<counter>();
    }
};

TEST_F(UiWorld, PressesReachTheTopmostColliderUnlessUiIsOnTop) {
    make_event_system();
    counter* back = box("Back", {0, 0, 0}, {4, 4});
    counter* front = box("Front", {1, 0, -1});  // nearer the camera
    auto* c = make_canvas("HUD");
    int clicks = 0;
    auto* img =
        make_image(&c->game_object(), "Hint", {-100, 0}, {100, 100});  // over the back box's left part
    img->game_object().add_component<engine::button>()->on_click.add_listener(nullptr, [&] { ++clicks; });

    tap({640, 960});  // world (1, 0): both boxes, the front one is on top
    EXPECT_EQ(front->downs, 1);
    EXPECT_EQ(front->ups_as_button, 1);
    EXPECT_EQ(back->downs, 0);
    tap({540, 1100});  // only the back box
    EXPECT_EQ(back->downs, 1);
    tap({440, 960});  // the UI button over the back box
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(back->downs, 1);

    // Dragged off the box before release: up, but not as a button.
    down({540, 1100});
    move({1000, 200});
    up({1000, 200});
    EXPECT_EQ(back->downs, 2);
    EXPECT_EQ(back->ups, 2);
    EXPECT_EQ(back->ups_as_button, 1);
    EXPECT_EQ(back->drags, 1);  // the frame it moved; none in the press or release frame
}

TEST_F(UiWorld, TwoFingersEachOwnTheColliderTheyTouched) {
    counter* a = box("A", {-2, 0, 0});
    counter* b = box("B", {2, 0, 0});
    input->feed_touch_down(0, {340, 960});
    input->feed_touch_down(1, {740, 960});
    frame();
    EXPECT_EQ(router->pressed_object(0), &a->game_object());
    EXPECT_EQ(router->pressed_object(1), &b->game_object());
    input->feed_touch_down(2, {540, 300});  // on nothing
    frame();
    EXPECT_EQ(router->pressed_object(2), nullptr);
}

TEST_F(UiWorld, ScriptTargetsResolveUiRectsWorldObjectsAndPoints) {
    make_event_system();
    engine::object* level = rt->create_object("Level");
    engine::object* apple = rt->create_object("Apple", level);
    apple->transform().local_position = {2, -1, 0};
    apple->add_component<engine::box_collider>();
    counter* apple_counter = apple->add_component<counter>();
    set_screen(540, 960);  // half-size window: UI and world both scale
    auto* c = make_canvas("Hint_Canvas");
    auto* close = make_rect(&c->game_object(), "Close", {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {100, 100});
    close->game_object().add_component<engine::ui_image>();
    int clicks = 0;
    close->game_object().add_component<engine::button>()->on_click.add_listener(nullptr, [&] { ++clicks; });
    auto* hidden = make_image(&c->game_object(), "Hidden", {0, 0}, {10, 10});
    hidden->game_object().set_active(false);

    engine::script_hooks hooks;
    engine::use_scene_targets(hooks, *rt);
    std::string why;
    auto at = hooks.object_point("Hint_Canvas/Close", &why);
    ASSERT_TRUE(at) << why;
    EXPECT_NEAR(at->x, 540 - 10 - 25, 1e-3f);
    EXPECT_NEAR(at->y, 10 + 25, 1e-3f);
    auto world_at = hooks.object_point("Level/Apple", &why);
    ASSERT_TRUE(world_at) << why;
    EXPECT_NEAR(world_at->x, 270 + 2 * 50, 1e-3f);
    EXPECT_NEAR(world_at->y, 480 + 1 * 50, 1e-3f);
    auto point = hooks.world_point({-1, 1}, &why);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 220, 1e-3f);
    EXPECT_NEAR(point->y, 430, 1e-3f);

    struct row {
        const char* path;
        const char* error;
    };
    for (row r : {row{"Hint_Canvas/Open", "no object at \"Hint_Canvas/Open\""},
                  row{"Hint_Canvas/Hidden", "\"Hint_Canvas/Hidden\" is not active"}}) {
        EXPECT_FALSE(hooks.object_point(r.path, &why)) << r.path;
        EXPECT_EQ(why, r.error);
    }
    EXPECT_FALSE(hooks.world_point({20, 0}, &why));
    EXPECT_EQ(why, "world point (20, 0) is off screen at (1270, 480)");

    // A script through those hooks drives the same presses.
    std::string error;
    auto script =
        engine::parse_script("tap Hint_Canvas/Close\ntap Level/Apple\ntap w:2,-1\ntap Nowhere", "t", &error);
    ASSERT_TRUE(script) << error;
    auto* player = rt->add_system(std::make_unique<engine::script_player>(*input, *script, hooks));
    for (int i = 0; i < 20 && player->running(); ++i) frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(apple_counter->ups_as_button, 2);
    EXPECT_EQ(player->error(), "t: line 4: tap Nowhere: no object at \"Nowhere\"");
}

}  // namespace
