/*
 * Turns styled spans into positioned runs in three passes. The text is first cut into tokens and
 * measured, then the tokens are gathered into lines, and last the lines are stacked, aligned and
 * merged into one run per stretch of a style. A style is named throughout by the index of its
 * span, so two spans that look alike still give separate runs.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slack for float rounding: widths are sums of measured pieces, and text that fits exactly must
// not wrap over a tiny excess.
constexpr float fit_epsilon = 1e-3f;

struct style {
    color col;
    int px = 1;
    bool bold = false;
};

struct piece {
    enum class kind { word, space, newline } type;
    std::string text;
    int style = 0;
    vec2 size;  // layout units
};

struct line {
    std::vector<piece> pieces;
    float width = 0;
    int style = 0;  // for the height of an empty line
};

class measurer {
public:
    measurer(draw_target& t, const std::vector<style>& styles, float ppu)
        : t_(t), styles_(styles), ppu_(ppu) {}
    vec2 operator()(std::string_view text, int s) const {
        vec2 px = t_.measure_text(text, text_style{styles_[s].px, styles_[s].bold});
        // Measured at the pixel size used for drawing, then scaled back, so line breaking sees the
        // real glyph widths in layout units.
        return px / ppu_;
    }

private:
    draw_target& t_;
    const std::vector<style>& styles_;
    float ppu_;
};

// Byte count of a character, read from the high bits of its first byte: 0xE2 >> 4 is 0xE, so 3. A
// stray continuation byte counts as 1, which keeps the cutting loop moving forward.
std::size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

void append(line& l, piece p) {
    l.width += p.size.x;
    l.pieces.push_back(std::move(p));
}

}  // namespace

text_block layout_text(draw_target& target, const std::vector<rich_span>& spans,
                       const text_layout_options& opt) {
    text_block block;
    if (spans.empty()) return block;
    float ppu = opt.pixels_per_unit > 0 ? opt.pixels_per_unit : 1;
    std::vector<style> styles;
    // Filled in step with spans, so styles[i] belongs to spans[i]. Sizes are rounded to whole
    // pixels and kept at 1 or more.
    for (auto& s : spans)
        styles.push_back({s.color, std::max(1, static_cast<int>(std::lround(s.size * ppu))), s.bold});
    measurer measure(target, styles, ppu);

    // Tokens: words (one piece per style they cross), space runs, line breaks.
    std::vector<std::vector<piece>> tokens;
    // Carried over from span to span: "ab" in one style followed directly by "cd" in another
    // becomes one token of two pieces, which wraps as a single word.
    bool in_word = false;
    for (int si = 0; si < static_cast<int>(spans.size()); ++si) {
        const std::string& t = spans[si].text;
        std::size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '\n') {
                tokens.push_back({piece{piece::kind::newline, {}, si, {}}});
                in_word = false;
                ++i;
            } else if (c == ' ' || c == '\t') {
                std::size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
                // Each tab becomes one plain space.
                tokens.push_back({piece{piece::kind::space, std::string(j - i, ' '), si, {}}});
                in_word = false;
                i = j;
            } else {
                std::size_t j = i;
                while (j < t.size() && t[j] != '\n' && t[j] != ' ' && t[j] != '\t') ++j;
                piece p{piece::kind::word, t.substr(i, j - i), si, {}};
                if (in_word)
                    tokens.back().push_back(std::move(p));
                else
                    tokens.push_back({std::move(p)});
                in_word = true;
                i = j;
            }
        }
    }
    for (auto& tok : tokens)
        for (auto& p : tok)
            if (p.type != piece::kind::newline) p.size = measure(p.text, p.style);

    float max_width = opt.area.width();
    std::vector<line> lines(1);
    lines[0].style = 0;
    std::vector<piece> spaces;
    for (auto& tok : tokens) {
        const piece& first = tok.front();
        if (first.type == piece::kind::newline) {
            // Spaces waiting before a line break are dropped and add nothing to the line's width.
            spaces.clear();
            lines.push_back({});
            lines.back().style = first.style;
            continue;
        }
        if (first.type == piece::kind::space) {
            // Held back until the next word shows whether they are needed. They vanish at a wrap,
            // at a line break and at the end of the text.
            spaces.push_back(first);
            continue;
        }
        float word_width = 0, space_width = 0;
        for (auto& p : tok) word_width += p.size.x;
        for (auto& p : spaces) space_width += p.size.x;
        line* l = &lines.back();
        // With 60 used, a space of 5 and a word of 40, a width of 100 is exceeded by 5 and the
        // word moves down without the space. An empty line takes the word whatever its width,
        // since moving it would gain nothing.
        if (opt.wrap && !l->pieces.empty() && l->width + space_width + word_width > max_width + fit_epsilon) {
            lines.push_back({});
            lines.back().style = first.style;
            l = &lines.back();
        } else {
            for (auto& s : spaces) append(*l, s);
        }
        spaces.clear();
        if (!(opt.wrap && word_width > max_width + fit_epsilon)) {
            for (auto& p : tok) append(*l, p);
            continue;
        }
        // Wider than the line: cut between characters.
        for (auto& p : tok) {
            std::size_t i = 0;
            while (i < p.text.size()) {
                // Limited to the bytes left, so a character cut short at the end of a piece does
                // not count past it.
                std::size_t n =
                    std::min(utf8_length(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
                std::string ch = p.text.substr(i, n);
                i += n;
                vec2 sz = measure(ch, p.style);
                // The check for an empty line lets a character wider than the area stand alone
                // instead of leaving a blank line above it.
                if (!l->pieces.empty() && l->width + sz.x > max_width + fit_epsilon) {
                    lines.push_back({});
                    lines.back().style = p.style;
                    l = &lines.back();
                }
                // Characters of one style grow the last piece rather than making a piece each.
                if (!l->pieces.empty() && l->pieces.back().style == p.style) {
                    l->pieces.back().text += ch;
                    l->pieces.back().size.x += sz.x;
                    l->pieces.back().size.y = std::max(l->pieces.back().size.y, sz.y);
                    l->width += sz.x;
                } else {
                    append(*l, piece{piece::kind::word, ch, p.style, sz});
                }
            }
        }
    }

    // Line heights, the block's size and where it starts.
    std::vector<float> heights;
    float total = 0, widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        float h = 0;
        for (auto& p : lines[i].pieces) h = std::max(h, p.size.y);
        // A blank line has no piece to measure, so it takes the height of a space in its own
        // style.
        if (lines[i].pieces.empty()) h = measure(" ", lines[i].style).y;
        heights.push_back(h);
        // Spacing applies between lines, not below the last: two lines of 20 at a spacing of 1.5
        // make 30 + 20 = 50.
        total += i + 1 < lines.size() ? h * opt.line_spacing : h;
        widest = std::max(widest, lines[i].width);
    }
    // Relies on the order of text_anchor, three columns to a row: middle_right is 5, so row 1 and
    // column 2.
    int row = static_cast<int>(opt.alignment) / 3, col = static_cast<int>(opt.alignment) % 3;
    const ui_rect& a = opt.area;
    float y = row == 0 ? a.y0 : row == 1 ? (a.y0 + a.y1 - total) * 0.5f : a.y1 - total;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const line& l = lines[i];
        float x = col == 0 ? a.x0 : col == 1 ? (a.x0 + a.x1 - l.width) * 0.5f : a.x1 - l.width;
        std::size_t k = 0;
        while (k < l.pieces.size()) {
            // One run per stretch of pieces in one style.
            std::size_t m = k;
            std::string text;
            float advance = 0;
            while (m < l.pieces.size() && l.pieces[m].style == l.pieces[k].style) {
                text += l.pieces[m].text;
                advance += l.pieces[m].size.x;
                ++m;
            }
            int s = l.pieces[k].style;
            // The joined text is measured again for its box, while x moves on by the summed piece
            // widths that the line breaking and alignment used.
            vec2 sz = measure(text, s);
            float top = y + heights[i] - sz.y;  // runs of one line share their bottom
            block.runs.push_back({std::move(text),
                                  styles[s].col,
                                  styles[s].px,
                                  styles[s].bold,
                                  {x, top, x + sz.x, top + sz.y},
                                  static_cast<int>(i)});
            x += advance;
            k = m;
        }
        y += heights[i] * opt.line_spacing;
    }
    block.line_count = static_cast<int>(lines.size());
    block.size = {widest, total};
    return block;
}

}  // namespace engine
