/*
 * Lays out and draws the current toast as a rounded background with centred lines of text. Each
 * draw, toast_view fetches the message and style from the platform and converts the safe-area gap
 * to canvas pixels; draw_toast then takes the opacity, wraps the text, measures the lines and adds
 * the quads. Nothing is cached between frames, so a changed message or style shows at the next
 * draw.
 */
#include "engine/platform/toast.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"

namespace engine {

namespace {

constexpr double fade_in = 0.15, fade_out = 0.3;
constexpr float canvas_width = 1080, canvas_height = 1920;

// Two triangles share the diagonal from corner 0 to corner 2; texture coordinates run from (0, 0)
// at (x, y) to (1, 1) at the opposite corner.
draw_item quad(picture source, float x, float y, float w, float h, color tint, int order, int layer) {
    draw_item item;
    item.source = std::move(source);
    item.vertices = {{{x, y}, tint, {0, 0}},
                     {{x + w, y}, tint, {1, 0}},
                     {{x + w, y + h}, tint, {1, 1}},
                     {{x, y + h}, tint, {0, 1}}};
    item.indices = {0, 1, 2, 0, 2, 3};
    item.space = draw_space::screen;
    item.sorting_layer = layer;
    item.order = order;
    return item;
}

picture text_picture(const std::string& line, const text_style& style) {
    picture p;
    p.type = picture::kind::text;
    p.key = line;
    p.font_size = style.size;
    p.bold = style.bold;
    return p;
}

}  // namespace

float toast_message::opacity_at(double t) const {
    if (!visible_at(t)) return 0;
    // The smaller ramp wins. For a toast shown at 10 for 2 s, opacity is 0.5 at 10.075 (fading in)
    // and at 11.85 (fading out). One lasting only 0.3 s peaks at about 0.67, because the ramps
    // cross before reaching 1.
    double in = (t - shown_at) / fade_in, out = (shown_at + seconds - t) / fade_out;
    return static_cast<float>(std::clamp(std::min(in, out), 0.0, 1.0));
}

std::vector<std::string> wrap_text(std::string_view text, float max_width, const text_style& style,
                                   draw_target& target) {
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        // Empty lines are skipped, so blank paragraphs leave no gap. The clear() is needed because
        // a moved-from string has unspecified contents.
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
    };
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view paragraph = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        while (!paragraph.empty()) {
            auto start = paragraph.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            paragraph.remove_prefix(start);
            auto end = paragraph.find(' ');
            std::string_view word = paragraph.substr(0, end);
            // The rest keeps its leading space, which the next pass strips; runs of spaces
            // therefore collapse to one.
            paragraph = end == std::string_view::npos ? std::string_view() : paragraph.substr(end);
            std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            // The test for an empty line lets a word wider than max_width through whole, on its
            // own line.
            if (!line.empty() && target.measure_text(longer, style).x > max_width) {
                flush();
                line = std::string(word);
            } else {
                line = std::move(longer);
            }
        }
        flush();
    }
    return lines;
}

void draw_toast(const toast_message& message, double t, const toast_style& style, float bottom_inset,
                draw_target& target) {
    const float alpha = message.opacity_at(t);
    if (alpha <= 0) return;
    const auto lines = wrap_text(message.text, style.max_text_width, style.text, target);
    // Text of only spaces and newlines yields no lines; returning here keeps front() and back()
    // below valid.
    if (lines.empty()) return;

    std::vector<picture> pictures;
    std::vector<vec2> sizes;
    float text_w = 0;
    for (auto& l : lines) {
        pictures.push_back(text_picture(l, style.text));
        sizes.push_back(target.picture_size(pictures.back()));
        text_w = std::max(text_w, sizes.back().x);
    }
    const float line_h = sizes.front().y * style.line_spacing;
    const float text_h = line_h * static_cast<float>(lines.size() - 1) + sizes.back().y;
    const float w = text_w + 2 * style.padding_x, h = text_h + 2 * style.padding_y;
    const float x = (canvas_width - w) / 2, y = canvas_height - style.bottom_margin - bottom_inset - h;

    color bg = style.background;
    bg.a *= alpha;
    // The radius is a fraction of the shorter side, at most half. With a cap of 52, a height of 96
    // gives 0.5 (fully round ends) and a height of 142 about 0.37.
    const float radius = std::min(0.5f, style.max_corner / std::min(w, h));
    target.add(quad(picture::rounded(radius), x, y, w, h, bg, 0, style.sorting_order));
    color fg = style.foreground;
    fg.a *= alpha;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lx = (canvas_width - sizes[i].x) / 2,
                    ly = y + style.padding_y + line_h * static_cast<float>(i);
        // Order 1 against the background's 0, within the same sorting layer, puts the text on top.
        target.add(quad(pictures[i], lx, ly, sizes[i].x, sizes[i].y, fg, 1, style.sorting_order));
    }
}

void toast_view::draw(draw_target& target) {
    platform* p = platform::of(rt());
    if (!p || !p->current_toast()) return;
    const screen_info& screen = rt().screen();
    const float bottom = static_cast<float>(screen.height) - (screen.safe_y + screen.safe_height);
    // On a 2400-pixel-high screen the scale is 0.8, so a 100-pixel gap becomes 80 canvas pixels.
    // The height test avoids dividing by zero.
    const float scale = screen.height > 0 ? canvas_height / static_cast<float>(screen.height) : 1.0f;
    draw_toast(*p->current_toast(), rt().time().unscaled_time, p->toast_look(),
               std::max(0.0f, bottom) * scale, target);
}

}  // namespace engine
