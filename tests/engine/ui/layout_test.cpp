#include <gtest/gtest.h>

#include "engine/ui/ui_layout.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::ui_rect;
using engine::vec2;

namespace {

class UiLayout : public ui_test::ui_fixture {};

void expect_rect(const ui_rect& got, const ui_rect& want, const std::string& what) {
    EXPECT_NEAR(got.x0, want.x0, 1e-3f) << what;
    EXPECT_NEAR(got.y0, want.y0, 1e-3f) << what;
    EXPECT_NEAR(got.x1, want.x1, 1e-3f) << what;
    EXPECT_NEAR(got.y1, want.y1, 1e-3f) << what;
}

// Canvas 1080 x 1920 at scale 1; y grows downwards from the top-left corner.
TEST_F(UiLayout, AnchorsPivotsPositionsAndSizes) {
    struct row {
        const char* what;
        vec2 anchor_min, anchor_max, pivot, position, size;
        ui_rect want;
    };
    const row rows[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 590, 1010}},
        {"centred, moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, -60},
         {100, 100},
         {530, 850, 630, 950}},
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100}, {20, 30, 220, 130}},
        {"top-left anchor, centred pivot",
         {0, 0},
         {0, 0},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {-100, -50, 100, 50}},
        {"bottom-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1020, 1860, 1070, 1910}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 1030, 1820}},
        {"top bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}, {0, 0, 1080, 150}},
        {"bottom bar, raised", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 200}, {20, 1700, 1060, 1900}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 540, 1920}},
        {"stretched, pivot off centre",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 1},
         {10, 0},
         {0, 80},
         {280, 880, 820, 960}},
    };
    auto* c = make_canvas("Canvas");
    for (const row& r : rows) {
        auto* rt_ =
            make_rect(&c->game_object(), r.what, r.anchor_min, r.anchor_max, r.pivot, r.position, r.size);
        expect_rect(rt_->canvas_rect(), r.want, r.what);
        expect_rect(rt_->screen_rect(), r.want, r.what);
    }
}

TEST_F(UiLayout, NestedRectsScaleAndRotationAboutThePivot) {
    auto* c = make_canvas("Canvas");
    // A 400 x 300 panel with its top-left corner at (100, 200).
    auto* panel = make_rect(&c->game_object(), "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
    auto* inner = make_rect(&panel->game_object(), "Inner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40});
    expect_rect(inner->canvas_rect(), {440, 450, 490, 490}, "bottom-right inside the panel");
    auto* fill = make_rect(&panel->game_object(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    expect_rect(fill->canvas_rect(), {110, 210, 490, 490}, "stretched inside the panel");

    // Scaling the panel about its top-left pivot grows it to the right and down, children along.
    panel->transform().local_scale = {2, 2, 1};
    expect_rect(panel->canvas_rect(), {100, 200, 900, 800}, "scaled panel");
    expect_rect(inner->canvas_rect(), {780, 700, 880, 780}, "child of the scaled panel");
    panel->transform().local_scale = {1, 1, 1};

    // A quarter turn about a centred pivot swaps the bounds' width and height.
    auto* bar =
        make_rect(&c->game_object(), "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40});
    bar->transform().local_rotation = 90;
    expect_rect(bar->canvas_rect(), {520, 860, 560, 1060}, "rotated bar");
    // Positive angles turn counter-clockwise on screen: the bar's right end goes to the top.
    auto f = engine::frame_of(bar->game_object());
    ASSERT_TRUE(f);
    vec2 right_end = f->to_canvas.apply({100, 0});
    EXPECT_NEAR(right_end.x, 540, 1e-3f);
    EXPECT_NEAR(right_end.y, 860, 1e-3f);
    EXPECT_TRUE(bar->contains_screen_point({540, 870}));
    EXPECT_FALSE(bar->contains_screen_point({630, 960}));  // inside the unrotated bar only
}

TEST_F(UiLayout, AnObjectWithoutARectFillsItsParent) {
    auto* c = make_canvas("Canvas");
    auto* panel = make_rect(&c->game_object(), "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
    engine::object* plain = rt->create_object("Plain", &panel->game_object());
    plain->transform().local_position = {10, 0, 0};
    auto f = engine::frame_of(*plain);
    ASSERT_TRUE(f);
    expect_rect(engine::bounds(f->to_canvas, f->rect), {110, 200, 510, 500}, "plain child");
    EXPECT_FALSE(engine::frame_of(*rt->create_object("Outside")));
}

// The transform's local position mirrors the pivot; moving it (as a tween does) moves the element.
TEST_F(UiLayout, MovingTheTransformMovesTheRect) {
    auto* c = make_canvas("Canvas");
    auto* coin = make_rect(&c->game_object(), "Coin", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    auto* target =
        make_rect(&c->game_object(), "Target", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 100}, {50, 50});
    frame();  // the frame's layout pass brings transforms up to date
    EXPECT_EQ(coin->transform().local_position, (engine::vec3{100, 100, 0}));
    EXPECT_EQ(target->transform().position(), (engine::vec3{980, 100, 0}));
    coin->transform().set_position(target->transform().position());
    EXPECT_NEAR(coin->screen_center().x, 980, 1e-3f);
    EXPECT_EQ(coin->anchored_position, (vec2{980, 100}));
    // And the other way round: code that sets the anchored position moves the transform.
    coin->anchored_position = {300, 400};
    frame();
    EXPECT_EQ(coin->transform().local_position, (engine::vec3{300, 400, 0}));
}

TEST_F(UiLayout, CanvasScalerFitsTheReferenceResolution) {
    struct row {
        int w, h;
        float match, scale;
        vec2 size;
    };
    const row rows[] = {
        {1080, 1920, 0.5f, 1, {1080, 1920}},
        {540, 960, 0.5f, 0.5f, {1080, 1920}},  // the desktop window: the same layout at half size
        {540, 960, 0, 0.5f, {1080, 1920}},
        {1920, 1080, 0, 1920.0f / 1080, {1080, 607.5f}},       // wide, by width: short canvas
        {1920, 1080, 1, 1080.0f / 1920, {3413.33f, 1920}},     // wide, by height: the full height fits
        {1920, 1080, 0.5f, 1, {1920, 1080}},                   // wide, halfway in log space
        {1080, 2400, 0.5f, 1.118034f, {965.981f, 2146.625f}},  // a tall phone
    };
    auto* c = make_canvas("Canvas");
    auto* box = make_rect(&c->game_object(), "Box", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    for (const row& r : rows) {
        set_screen(r.w, r.h);
        c->match_width_or_height = r.match;
        std::string what =
            std::to_string(r.w) + "x" + std::to_string(r.h) + " match " + std::to_string(r.match);
        EXPECT_NEAR(c->scale_factor(), r.scale, 1e-4f) << what;
        EXPECT_NEAR(c->size().x, r.size.x, 0.01f) << what;
        EXPECT_NEAR(c->size().y, r.size.y, 0.01f) << what;
        // Layout stays in canvas units; the screen rect scales.
        expect_rect(box->canvas_rect(), {100, 100, 300, 200}, what);
        expect_rect(box->screen_rect(), {100 * r.scale, 100 * r.scale, 300 * r.scale, 200 * r.scale}, what);
    }
    // A stretched element covers the screen at every size.
    set_screen(1920, 1080);
    auto* full = make_rect(&c->game_object(), "Full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    expect_rect(full->screen_rect(), {0, 0, 1920, 1080}, "stretched at 1920x1080");
}

TEST_F(UiLayout, NestedCanvasIsPartOfTheOuterOne) {
    auto* outer = make_canvas("Outer");
    auto* panel = make_rect(&outer->game_object(), "Panel", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400});
    engine::canvas* inner = panel->game_object().add_component<engine::canvas>();
    auto* child = make_rect(&panel->game_object(), "Child", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20});
    EXPECT_TRUE(outer->is_root());
    EXPECT_FALSE(inner->is_root());
    expect_rect(child->canvas_rect(), {110, 110, 130, 130}, "inside the nested canvas");
}

}  // namespace
