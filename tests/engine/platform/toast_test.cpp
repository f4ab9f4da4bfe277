// Toasts: how long a message shows, how it is replaced, that it survives scene loads, and the pill and
// text it draws.
#include "engine/platform/toast.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/platform.h"
#include "tests/engine/platform/platform_fixture.h"

namespace {

using platform_test::platform_world;

// Text is 20 pixels per character at size 40 and as high as its size.
class fake_target : public engine::draw_target {
public:
    // Text gets its measured size; other pictures have a natural size of 1 by 1, so any larger
    // size comes from the view itself.
    engine::vec2 picture_size(const engine::picture& p) override {
        if (p.type == engine::picture::kind::text) return measure_text(p.key, {p.font_size, p.bold});
        return {1, 1};
    }
    engine::vec2 measure_text(std::string_view text, const engine::text_style& style) override {
        // Counts bytes, which equals characters for the plain ASCII messages here: 17 of them at
        // size 40 give 340 by 40.
        return {static_cast<float>(text.size()) * style.size / 2.0f, static_cast<float>(style.size)};
    }
    // Items stay in the order they were drawn; the tests rely on index 0 being the pill.
    void add(engine::draw_item item) override { items.push_back(std::move(item)); }

    std::vector<engine::draw_item> items;
};

struct box {
    float left, top, right, bottom;
};
box bounds(const engine::draw_item& item) {
    // Starts inside out, so the first vertex sets all four sides. An item without vertices returns
    // this inverted box.
    box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& v : item.vertices) {
        b.left = std::min(b.left, v.pos.x);
        b.top = std::min(b.top, v.pos.y);
        b.right = std::max(b.right, v.pos.x);
        b.bottom = std::max(b.bottom, v.pos.y);
    }
    return b;
}

// Collects what the toast view would draw at this moment, without advancing time. The object named
// Toast must exist, since the result of find is used directly.
std::vector<engine::draw_item> draw_now(platform_world& w) {
    fake_target target;
    auto* view = w.rt().find("Toast")->get_component<engine::toast_view>();
    // ASSERT_TRUE returns void and cannot be used in a function with a result, hence the separate
    // check before drawing.
    EXPECT_TRUE(view);
    if (view) view->draw(target);
    return target.items;
}

TEST(Toast, ShowsForItsTimeAndIsReplacedByTheNext) {
    platform_world w;
    EXPECT_FALSE(w.platform().current_toast());
    w.platform().toast("AD NOT AVAILABLE!");
    ASSERT_TRUE(w.platform().current_toast());
    EXPECT_EQ(w.platform().current_toast()->text, "AD NOT AVAILABLE!");
    EXPECT_TRUE(w.logged("toast: AD NOT AVAILABLE!"));

    w.step(0.1, 19);
    EXPECT_TRUE(w.platform().current_toast()) << "1.9 s in";
    // 21 steps make 2.1 s, clear of the 2 s limit even with rounding in the sum.
    w.step(0.1, 2);
    EXPECT_FALSE(w.platform().current_toast()) << "gone after 2 s";
    EXPECT_TRUE(draw_now(w).empty());

    w.platform().toast("first", 1.0);
    w.step(0.5);
    w.platform().toast("second", 1.0);
    // 1.25 s after the first toast, which would have ended at 1.0, but 0.75 s into the second. The
    // message is still up because its time started afresh.
    w.step(0.75);
    ASSERT_TRUE(w.platform().current_toast());
    EXPECT_EQ(w.platform().current_toast()->text, "second")
        << "the new message replaced the old and restarted";
}

TEST(Toast, SurvivesSceneLoads) {
    platform_world w;
    ASSERT_TRUE(w.rt().load_scene_now(0));
    w.platform().toast("Saved");
    w.rt().load_scene(1);
    w.step(0.5);
    // Makes sure the scene really changed; otherwise a toast that is still there would prove
    // nothing.
    ASSERT_EQ(w.rt().active_scene(), 1);
    EXPECT_TRUE(w.rt().find("Toast"));
    EXPECT_FALSE(draw_now(w).empty());
}

TEST(Toast, DrawsAWhiteLineOnADarkPillNearTheBottom) {
    platform_world w;
    w.platform().toast("AD NOT AVAILABLE!");
    // At age zero the view emits no items at all, rather than fully transparent ones.
    EXPECT_TRUE(draw_now(w).empty()) << "fades in from nothing";
    // Long enough for the fade-in to be complete, as the text alpha of 1 below confirms.
    w.step(0.5);

    auto items = draw_now(w);
    // One pill and one line of text, since this message fits without wrapping.
    ASSERT_EQ(items.size(), 2u);
    const auto& pill = items[0];
    const auto& text = items[1];
    EXPECT_EQ(pill.source.type, engine::picture::kind::rounded_rect);
    EXPECT_EQ(pill.source.corner_radius, 0.5f) << "round ends";
    EXPECT_EQ(text.source.type, engine::picture::kind::text);
    EXPECT_EQ(text.source.key, "AD NOT AVAILABLE!");
    for (const auto& item : items) {
        EXPECT_EQ(item.space, engine::draw_space::screen);
        EXPECT_EQ(item.sorting_layer, 32000) << "above every canvas";
        // Two triangles, so each item is a single quad, the pill included.
        EXPECT_EQ(item.indices.size(), 6u);
    }
    EXPECT_LT(pill.order, text.order) << "text over the pill";

    const engine::color bg = pill.vertices[0].tint, fg = text.vertices[0].tint;
    EXPECT_LT(bg.r + bg.g + bg.b, 0.6f) << "dark";
    EXPECT_GT(bg.a, 0.8f);
    EXPECT_EQ(fg.r + fg.g + fg.b, 3.0f) << "white";
    EXPECT_EQ(fg.a, 1.0f);

    box p = bounds(pill), t = bounds(text);
    // Half of the default screen width of 1080.
    EXPECT_FLOAT_EQ((p.left + p.right) / 2, 540) << "centred";
    EXPECT_FLOAT_EQ((t.left + t.right) / 2, 540);
    // 17 characters at 20 pixels each: the measured width reaches the screen unscaled.
    EXPECT_FLOAT_EQ(t.right - t.left, 17 * 20) << "the text at its own size";
    EXPECT_LT(p.left, t.left);
    EXPECT_GT(p.right, t.right);
    EXPECT_LT(p.top, t.top);
    EXPECT_GT(p.bottom, t.bottom);
    EXPECT_GT(p.top, 1920 * 0.75f) << "near the bottom";
    // Leaves at least 100 pixels between the pill and the lower edge; y grows downwards.
    EXPECT_LT(p.bottom, 1920 - 100);

    w.step(1.4);  // 0.1 s before the end: fading out
    items = draw_now(w);
    ASSERT_EQ(items.size(), 2u);
    // More than half faded, but not yet gone.
    EXPECT_LT(items[1].vertices[0].tint.a, 0.5f);
    EXPECT_GT(items[1].vertices[0].tint.a, 0.0f);
}

TEST(Toast, LongMessagesWrapAndTheSafeAreaLiftsThePill) {
    platform_world w;
    // 65 characters: 1300 pixels on one line, wider than the 860 allowed.
    w.platform().toast("Check your connection and try again in a little while, thank you!");
    w.step(0.5);
    auto items = draw_now(w);
    // The pill and at least two lines, which means the text did wrap.
    ASSERT_GE(items.size(), 3u);
    box pill = bounds(items[0]);
    std::string joined;
    // Starts at 1 to pass over the pill; the remaining items are the lines from top to bottom.
    for (std::size_t i = 1; i < items.size(); ++i) {
        box line = bounds(items[i]);
        EXPECT_LE(line.right - line.left, 860) << items[i].source.key;
        EXPECT_GE(line.top, pill.top);
        EXPECT_LE(line.bottom, pill.bottom);
        if (i > 1) {
            EXPECT_GT(line.top, bounds(items[i - 1]).bottom) << "lines stack downwards";
        }
        // A wrap consumes the space it breaks at, so joining the lines with single spaces must
        // restore the message exactly.
        joined += (i > 1 ? " " : "") + items[i].source.key;
    }
    EXPECT_EQ(joined, "Check your connection and try again in a little while, thank you!");

    w.platform().set_safe_insets(engine::safe_insets{0, 0, 0, 90});
    // The same toast drawn again with no step between, so the inset is the one thing that can have
    // moved it.
    box lifted = bounds(draw_now(w)[0]);
    EXPECT_FLOAT_EQ(pill.bottom - lifted.bottom, 90) << "clear of the bottom inset";
}

}  // namespace
