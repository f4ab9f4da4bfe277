/*
 * Draws what the simulated SDK says is on screen and passes a press on the close button back to
 * it. The view holds no ad state: each call asks the SDK for its visible banners, the full-screen
 * ad and the countdown. Sizes are written in density-independent pixels and scaled by the screen
 * width. ad_layout works out the close button for both update and draw, so the area that reacts is
 * the area that is drawn. Within draw, the order of the painter calls is the stacking order, so
 * backgrounds must come before what lies on them.
 */
#include "src/services/ads/sim_ad_view.h"

#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "src/services/ads/sim_sdk.h"

namespace sim_ads {

namespace {

using engine::color;
using engine::picture;
using engine::vec2;

// Screen pixels per density-independent pixel: the SDK sizes its views for a 360-dp-wide phone.
float density(const engine::screen_info& s) {
    // A 1080-pixel-wide screen gives 3, so a 320x50 banner covers 960x150 pixels. The height plays
    // no part, so turning the phone to landscape enlarges everything.
    return static_cast<float>(s.width) / 360.0f;
}

constexpr color panel_color{0.10f, 0.11f, 0.15f, 1};
constexpr color card_color{0.96f, 0.96f, 0.98f, 1};
constexpr color ink{0.12f, 0.13f, 0.18f, 1};
constexpr color badge_color{1.0f, 0.80f, 0.20f, 1};
constexpr color accent{0.25f, 0.55f, 0.95f, 1};

// Made anew for each draw call, so the item order restarts at 0 every frame.
class painter {
public:
    painter(engine::draw_target& t) : t_(t) {}

    void box(const ad_layout::rect& r, color c, picture p = picture::solid_color()) {
        const vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        emit(engine::make_quad(std::move(p), corners, c, engine::draw_space::screen));
    }
    void rounded(const ad_layout::rect& r, color c, float radius = 0.12f) {
        box(r, c, picture::rounded(radius));
    }
    void circle(vec2 centre, float radius, color c) {
        box({centre.x - radius, centre.y - radius, radius * 2, radius * 2}, c, picture::circle());
    }
    // Text centred on a point.
    void text(const std::string& s, vec2 centre, int size, color c, bool bold = false) {
        // The same size and bold flag go into the picture and the measurement; if they differed,
        // the box would not fit the glyphs.
        picture p{picture::kind::text, s, 0, size, bold};
        vec2 extent = t_.measure_text(s, {size, bold});
        box({centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y}, c, std::move(p));
    }
    void emoji(const std::string& glyphs, vec2 centre, float size) {
        box({centre.x - size / 2, centre.y - size / 2, size, size}, color::white(), picture::emoji(glyphs));
    }

private:
    void emit(engine::draw_item item) {
        item.sorting_layer = sim_ad_view::sorting_layer;
        // Everything shares one sorting layer, so this running number is what separates a label
        // from the panel under it.
        item.order = order_++;
        t_.add(std::move(item));
    }
    engine::draw_target& t_;
    int order_ = 0;
};

// Rounds up, so 4.2 reads "5" and a countdown does not reach 0 early. The small subtraction keeps
// rounding noise such as 3.0000001 from reading "4".
std::string whole_seconds(double s) {
    return std::to_string(static_cast<int>(std::ceil(s - 1e-6)));
}

}  // namespace

ad_layout::rect ad_layout::banner(const engine::screen_info& s, const banner_view& b) {
    float d = density(s);
    // Only the width is capped: at density 3 a 728-wide banner would need 2184 pixels and is cut
    // to the screen's 1080, with its height unchanged.
    float w = std::min(static_cast<float>(s.width), b.size().width * d), h = b.size().height * d;
    // Left and right keep to the safe area, while the centred positions use the whole screen
    // width.
    float left = s.safe_x, right = s.safe_x + s.safe_width - w, centre_x = (s.width - w) / 2;
    float top = s.safe_y, bottom = s.safe_y + s.safe_height - h, centre_y = (s.height - h) / 2;
    switch (b.position()) {
        case ad_position::top:
            return {centre_x, top, w, h};
        case ad_position::bottom:
            return {centre_x, bottom, w, h};
        case ad_position::top_left:
            return {left, top, w, h};
        case ad_position::top_right:
            return {right, top, w, h};
        case ad_position::bottom_left:
            return {left, bottom, w, h};
        case ad_position::bottom_right:
            return {right, bottom, w, h};
        case ad_position::center:
            return {centre_x, centre_y, w, h};
    }
    // Reached only by a value outside the enum, such as one cast from an integer; it falls back to
    // the bottom.
    return {centre_x, bottom, w, h};
}

// Top right of the safe area. On a 1080-wide screen without insets the size is 144 and the margin
// 36, which puts the button at x 900, y 36.
ad_layout::rect ad_layout::close_button(const engine::screen_info& s) {
    float size = 48 * density(s);
    float margin = 12 * density(s);
    return {s.safe_x + s.safe_width - size - margin, s.safe_y + margin, size, size};
}

void sim_ad_view::update() {
    auto* input = engine::input_system::of(rt());
    // The visibility test comes before the hit test, so a press on the empty corner before the
    // button appears does nothing.
    if (!input || !input->pointer_pressed() || !sdk_.close_button_visible()) return;
    if (ad_layout::close_button(rt().screen()).contains(input->pointer_position())) sdk_.press_close();
}

void sim_ad_view::draw(engine::draw_target& target) {
    const engine::screen_info& s = rt().screen();
    const float d = density(s);
    painter p(target);

    // Banners come first, so the full-screen panel painted below covers them.
    for (const banner_view* b : sdk_.visible_banners()) {
        ad_layout::rect r = ad_layout::banner(s, *b);
        p.box(r, panel_color);
        p.box({r.x + 4 * d, r.y + 4 * d, 40 * d, 14 * d}, badge_color);
        p.text("Test Ad", {r.x + 24 * d, r.y + 11 * d}, static_cast<int>(9 * d), ink, true);
        p.text("Simulated banner " + std::to_string(b->size().width) + "x" + std::to_string(b->size().height),
               {r.x + r.w / 2 + 20 * d, r.y + r.h / 2}, static_cast<int>(14 * d), color::white());
    }

    const full_screen_ad* ad = sdk_.showing();
    if (!ad) return;
    const bool rewarded = ad->format() == ad_format::rewarded;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    p.box({0, 0, w, h}, panel_color);

    // The 96 dp left above the card clear the close button, which ends 60 dp below the safe top
    // (12 margin plus 48 size).
    ad_layout::rect card{s.safe_x + 24 * d, s.safe_y + 96 * d, s.safe_width - 48 * d,
                         s.safe_height - 192 * d};
    p.rounded(card, card_color, 0.06f);
    p.box({card.x + 12 * d, card.y + 12 * d, 56 * d, 20 * d}, badge_color);
    p.text("Test Ad", {card.x + 40 * d, card.y + 22 * d}, static_cast<int>(12 * d), ink, true);
    p.emoji(rewarded ? "\xF0\x9F\x8E\x81" : "\xF0\x9F\xA7\xA9", {w / 2, card.y + card.h * 0.36f}, 120 * d);
    p.text(rewarded ? "Rewarded test ad" : "Interstitial test ad", {w / 2, card.y + card.h * 0.6f},
           static_cast<int>(22 * d), ink, true);
    p.text(ad->unit_id(), {w / 2, card.y + card.h * 0.6f + 30 * d}, static_cast<int>(12 * d), ink);

    if (rewarded) {
        const double total = sdk_.config().reward_countdown;
        const double left = sdk_.reward_seconds_left();
        std::string line =
            sdk_.reward_earned() ? "Reward earned!" : "Reward in " + whole_seconds(left) + " s";
        p.text(line, {w / 2, card.y + card.h * 0.75f}, static_cast<int>(18 * d), accent, true);
        ad_layout::rect bar{card.x + 32 * d, card.y + card.h * 0.82f, card.w - 64 * d, 10 * d};
        p.rounded(bar, {0.85f, 0.86f, 0.90f, 1}, 0.5f);
        // With a total of 5 s and 2 s left the bar is 0.6 full. A zero countdown counts as full,
        // which also avoids dividing by zero.
        float done = total > 0 ? static_cast<float>(std::clamp(1.0 - left / total, 0.0, 1.0)) : 1.0f;
        if (done > 0) p.rounded({bar.x, bar.y, bar.w * done, bar.h}, accent, 0.5f);
    }

    ad_layout::rect close = ad_layout::close_button(s);
    vec2 centre{close.x + close.w / 2, close.y + close.h / 2};
    if (sdk_.close_button_visible()) {
        p.circle(centre, close.w / 2, {0.2f, 0.2f, 0.25f, 0.9f});
        p.text("\xE2\x9C\x95", centre, static_cast<int>(close.h * 0.5f), color::white(), true);
    } else if (!rewarded) {
        // Only an interstitial gets this text: a rewarded ad without a button has already earned
        // its reward and closes by itself. With a delay of 5 s and 1.2 s elapsed it reads "Close
        // in 4".
        double left = sdk_.config().close_button_delay - sdk_.showing_seconds();
        p.text("Close in " + whole_seconds(left), {centre.x - close.w, centre.y}, static_cast<int>(14 * d),
               color::white());
    }
}

}  // namespace sim_ads
