// The safe-area fitter, the width scaler and the position clamp.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/core/screen/CCamera.h"
#include "src/core/screen/ClampPositions.h"
#include "src/core/screen/ResizeImage.h"
#include "src/core/screen/SafeSpace.h"
#include "tests/game/sound/sound_fixture.h"

namespace {

using sound_test::sound_fixture;

// Checks three components that fit things to the screen: one anchors a rectangle to the safe area,
// one scales an object by the screen width over a reference width, and one holds a player inside
// the camera's view. The tests set up the screen and the objects first and then step, since the
// results are read after a frame. The first two act once, so further frames must leave their
// result alone, whereas the clamp corrects the player again whenever it has moved. Its limits
// follow the camera's orthographic size, which CCamera may have refitted beforehand.
class SafeAreaTest : public sound_fixture {
protected:
    // A full-screen canvas with a stretched panel that carries the fitter.
    engine::rect_transform* panel_with_fitter() {
        engine::object* root = rt().create_object("Canvas");
        root->add_component<engine::rect_transform>();
        root->add_component<engine::canvas>();
        engine::object* panel = rt().create_object("SafePanel", root);
        auto* rect = panel->add_component<engine::rect_transform>();
        // With no size beyond the anchors, the panel's edges fall where the anchors put them, so
        // its screen rectangle can be compared with the safe area in pixels.
        rect->size_delta = {0, 0};
        panel->add_component<SafeSpace>();
        return rect;
    }
};

TEST_F(SafeAreaTest, AnchorsTheRectangleToTheSimulatedSafeArea) {
    start();
    set_screen(1080, 2400);
    // Four different insets make a swapped side show up: 30 and 120 set the near corner, 60 and 90
    // come off the far edges, which gives x from 30 to 1020 and y from 120 to 2310.
    platform().set_safe_insets(engine::safe_insets{30, 120, 60, 90});
    engine::rect_transform* rect = panel_with_fitter();
    EXPECT_EQ(rect->anchor_min, (engine::vec2{0.5f, 0.5f}));  // nothing before the first frame

    step();
    EXPECT_NEAR(rect->anchor_min.x, 30.0f / 1080, 1e-6);
    EXPECT_NEAR(rect->anchor_min.y, 120.0f / 2400, 1e-6);
    EXPECT_NEAR(rect->anchor_max.x, (1080.0f - 60) / 1080, 1e-6);
    EXPECT_NEAR(rect->anchor_max.y, (2400.0f - 90) / 2400, 1e-6);
    // On screen the panel spans the safe area exactly: clear of the notch at the top.
    const engine::ui_rect r = rect->screen_rect();
    EXPECT_NEAR(r.x0, 30, 0.5);
    EXPECT_NEAR(r.y0, 120, 0.5);
    EXPECT_NEAR(r.x1, 1080 - 60, 0.5);
    EXPECT_NEAR(r.y1, 2400 - 90, 0.5);

    // Applied once: a later change of the safe area is not followed.
    platform().set_safe_insets(engine::safe_insets{0, 0, 0, 0});
    step(2);
    EXPECT_NEAR(rect->anchor_min.y, 120.0f / 2400, 1e-6);
}

TEST_F(SafeAreaTest, WithoutInsetsTheRectangleCoversTheScreen) {
    start();
    set_screen(1080, 1920);
    engine::rect_transform* rect = panel_with_fitter();
    // The anchors start away from the corners, so finding exactly 0 and 1 afterwards shows that
    // the fitter wrote them.
    rect->anchor_min = {0.2f, 0.2f};
    rect->anchor_max = {0.8f, 0.8f};
    step();
    EXPECT_EQ(rect->anchor_min, (engine::vec2{0, 0}));
    EXPECT_EQ(rect->anchor_max, (engine::vec2{1, 1}));
}

TEST_F(SafeAreaTest, AnObjectWithoutARectangleIsReported) {
    start();
    rt().create_object("Loose")->add_component<SafeSpace>();
    step();
    EXPECT_TRUE(logged("SafeSpace on \"Loose\": the object has no rect_transform"));
}

class WidthScalerTest : public sound_fixture {};

TEST_F(WidthScalerTest, ScalesXAndYByScreenWidthOverTheReferenceWidthOnce) {
    const struct {
        int screen_w;
        float reference_w;
        float factor;
    } table[] = {
        {1080, 1920, 0.5625f},  // the default reference on the design screen
        {1920, 1920, 1.0f},
        {1440, 1080, 1440.0f / 1080},
    };
    for (const auto& row : table) {
        start();
        set_screen(row.screen_w, 1920);
        engine::camera* cam = add_main_camera();
        engine::object* o = rt().create_object("Backdrop");
        // A different scale on each axis shows which ones are touched: with a factor of 1080 /
        // 1920 = 0.5625, 2 becomes 1.125, 4 becomes 2.25 and 3 stays.
        o->transform().local_scale = {2, 4, 3};
        // Built apart and added last, so the reference width and the camera are already in place
        // when the object receives it.
        auto scaler = std::make_unique<ResizeImage>();
        EXPECT_EQ(scaler->referenceResolution, (engine::vec2{1920, 1080}));
        scaler->referenceResolution.x = row.reference_w;
        scaler->camera = cam;
        o->add_component(std::move(scaler));
        // Three frames show that the factor is applied once; applied on each of them, 0.5625 would
        // have become about 0.178.
        step(3);
        EXPECT_NEAR(o->transform().local_scale.x, 2 * row.factor, 1e-5) << row.screen_w;
        EXPECT_NEAR(o->transform().local_scale.y, 4 * row.factor, 1e-5) << row.screen_w;
        EXPECT_EQ(o->transform().local_scale.z, 3) << row.screen_w;
        EXPECT_TRUE(logged("ResizeImage: camera " + std::to_string(row.screen_w) + " x 1920 pixels"));
        stop_runtime();
        // Emptied between rows, so that a row cannot pass on a line logged by an earlier one.
        log.clear();
    }
}

TEST_F(WidthScalerTest, AReferenceWidthOfZeroIsReportedAndChangesNothing) {
    start();
    engine::object* o = rt().create_object("Backdrop");
    // The width is set after the component is added but before the first frame, which is early
    // enough for the scaler to see it. With zero as the divisor no usable factor exists, so the
    // scale has to stay at 1.
    o->add_component<ResizeImage>()->referenceResolution = {0, 1080};
    step();
    EXPECT_EQ(o->transform().local_scale, (engine::vec3{1, 1, 1}));
    EXPECT_TRUE(logged("reference width is not positive"));
}

class ClampTest : public sound_fixture {
protected:
    engine::object* clamped_player() {
        engine::object* player = rt().create_object("Player");
        rt().create_object("Clamp")->add_component<ClampPositions>()->player = player;
        return player;
    }
};

TEST_F(ClampTest, KeepsThePlayerInsideTheViewWidthAndTheMiddleThird) {
    // Design screen, orthographic size 9.6: x within +-5.4, y within +-3.2.
    const struct {
        engine::vec3 at, expected;
    } table[] = {
        {{1, -2, 4}, {1, -2, 4}},         // inside: untouched
        {{9, 0, 0}, {5.4f, 0, 0}},        // off the right edge
        {{-9, 0, 0}, {-5.4f, 0, 0}},      // off the left edge
        {{0, 9.6f, 2}, {0, 3.2f, 2}},     // dragged to the top edge: held at s/3, z kept
        {{0, -7, -1}, {0, -3.2f, -1}},    // below the middle third
        {{-20, 20, 0}, {-5.4f, 3.2f, 0}}  // a corner
    };
    start();
    set_screen(1080, 1920);
    // Half the view is 9.6 units high and 9.6 x 1080 / 1920 = 5.4 wide; a third of 9.6 gives the
    // limit of 3.2 on y.
    add_main_camera(9.6f);
    engine::object* player = clamped_player();
    // One runtime serves all the rows, because the clamp works again after each move. z is
    // compared exactly, since the clamp must not write a changed value to it.
    for (const auto& row : table) {
        player->transform().set_position(row.at);
        step();
        const engine::vec3 p = player->transform().position();
        EXPECT_NEAR(p.x, row.expected.x, 1e-4) << row.at.x << ", " << row.at.y;
        EXPECT_NEAR(p.y, row.expected.y, 1e-4) << row.at.x << ", " << row.at.y;
        EXPECT_EQ(p.z, row.expected.z) << row.at.x << ", " << row.at.y;
    }
}

TEST_F(ClampTest, FollowsTheFittedViewOnATallScreen) {
    start();
    set_screen(1080, 2400);
    // The size of 1 is replaced as soon as CCamera is added, before any frame. On this screen it
    // becomes 12, so half the width is 12 x 1080 / 2400 = 5.4 and a third of the half height is 4.
    engine::camera* cam = add_main_camera(1.0f);
    cam->game_object().add_component<CCamera>();  // its defaults: the 1080 x 1920 portrait design
    ASSERT_NEAR(cam->orthographic_size, 12.0f, 1e-4);
    engine::object* player = clamped_player();
    player->transform().set_position({7, 7, 0});
    step();
    // The design width stays the view width; the middle third grows with the taller view.
    EXPECT_NEAR(player->transform().position().x, 5.4f, 1e-4);
    EXPECT_NEAR(player->transform().position().y, 4.0f, 1e-4);
}

TEST_F(ClampTest, AMoveMadeThisFrameIsClampedBeforeTheFrameEnds) {
    start();
    set_screen(1080, 1920);
    add_main_camera(9.6f);
    engine::object* player = clamped_player();
    struct mover : engine::component {
        // The player jumps to y 50 during update, so the clamp has to run later in the same frame.
        // If it ran first, the position read after this one step would still be 50.
        void update() override { transform().set_position({0, 50, 0}); }
    };
    player->add_component<mover>();
    step();
    EXPECT_NEAR(player->transform().position().y, 3.2f, 1e-4);
}

}  // namespace
