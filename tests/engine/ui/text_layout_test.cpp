#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

using engine::rich_span;
using engine::text_anchor;
using engine::text_block;
using engine::ui_rect;

namespace {

const engine::color white = engine::color::white();

text_block lay(std::string_view text, ui_rect area, text_anchor a = text_anchor::upper_left, bool wrap = true,
               float ppu = 1) {
    ui_test::fake_target t;  // characters are size/2 wide and size high
    engine::text_layout_options opt;
    opt.area = area;
    opt.alignment = a;
    opt.wrap = wrap;
    opt.pixels_per_unit = ppu;
    return engine::layout_text(t, engine::parse_rich_text(text, white, 20, false), opt);
}

std::vector<std::string> lines_of(const text_block& b) {
    std::vector<std::string> out(b.line_count);
    for (auto& r : b.runs) out[r.line] += r.text;
    return out;
}

TEST(UiTextLayout, WrapsAtSpacesInsideTheWidth) {
    auto b = lay("aaaa bbbb cccc", {0, 0, 100, 500});
    EXPECT_EQ(lines_of(b), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(b.runs[1].box, (ui_rect{0, 20, 40, 40}));
    EXPECT_EQ(b.size, (engine::vec2{90, 40}));
    // The spaces at a wrap are dropped, so the next line starts flush.
    auto gap = lay("aaaa    bbbb", {0, 0, 100, 500});
    EXPECT_EQ(lines_of(gap), (std::vector<std::string>{"aaaa", "bbbb"}));
    EXPECT_FLOAT_EQ(gap.runs[1].box.x0, 0);
    // Without wrapping everything stays on one line, past the edge.
    auto one = lay("aaaa bbbb cccc", {0, 0, 100, 500}, text_anchor::upper_left, false);
    EXPECT_EQ(lines_of(one), (std::vector<std::string>{"aaaa bbbb cccc"}));
    EXPECT_FLOAT_EQ(one.size.x, 140);
}

TEST(UiTextLayout, LineBreaksAndEmptyLines) {
    auto b = lay("ab\n\ncd", {0, 0, 500, 500});
    EXPECT_EQ(lines_of(b), (std::vector<std::string>{"ab", "", "cd"}));
    EXPECT_FLOAT_EQ(b.runs.back().box.y0, 40);  // the empty line keeps its height
    EXPECT_FLOAT_EQ(b.size.y, 60);
}

TEST(UiTextLayout, AWordWiderThanTheLineIsCutBetweenCharacters) {
    EXPECT_EQ(lines_of(lay("abcdefghij", {0, 0, 50, 500})), (std::vector<std::string>{"abcde", "fghij"}));
    EXPECT_EQ(lines_of(lay("xy abcdefghij", {0, 0, 50, 500})),
              (std::vector<std::string>{"xy", "abcde", "fghij"}));
    // Characters are whole UTF-8 sequences.
    EXPECT_EQ(lines_of(lay("ééééé", {0, 0, 30, 500})), (std::vector<std::string>{"ééé", "éé"}));
}

TEST(UiTextLayout, AlignmentPlacesTheBlock) {
    struct row {
        text_anchor a;
        float x, y;
    };
    // "abcd" is 40 x 20 in a 200 x 100 area.
    for (row r : {row{text_anchor::upper_left, 0, 0}, row{text_anchor::upper_center, 80, 0},
                  row{text_anchor::upper_right, 160, 0}, row{text_anchor::middle_left, 0, 40},
                  row{text_anchor::middle_center, 80, 40}, row{text_anchor::middle_right, 160, 40},
                  row{text_anchor::lower_left, 0, 80}, row{text_anchor::lower_center, 80, 80},
                  row{text_anchor::lower_right, 160, 80}}) {
        auto b = lay("abcd", {0, 0, 200, 100}, r.a);
        ASSERT_EQ(b.runs.size(), 1u);
        EXPECT_EQ(b.runs[0].box, (ui_rect{r.x, r.y, r.x + 40, r.y + 20})) << static_cast<int>(r.a);
    }
    // Each line is aligned on its own.
    auto b = lay("ab\nabcd", {0, 0, 200, 100}, text_anchor::upper_center);
    EXPECT_FLOAT_EQ(b.runs[0].box.x0, 90);
    EXPECT_FLOAT_EQ(b.runs[1].box.x0, 80);
}

TEST(UiTextLayout, StyledRunsShareTheirLineAndItsBottom) {
    auto b = lay("a<size=40>B</size><b>c</b> d", {0, 0, 500, 500});
    ASSERT_EQ(b.runs.size(), 4u);
    EXPECT_EQ(b.runs[0].text, "a");
    EXPECT_EQ(b.runs[0].box, (ui_rect{0, 20, 10, 40}));
    EXPECT_EQ(b.runs[1].text, "B");
    EXPECT_EQ(b.runs[1].box, (ui_rect{10, 0, 30, 40}));
    EXPECT_EQ(b.runs[1].pixel_size, 40);
    EXPECT_EQ(b.runs[2].text, "c");
    EXPECT_TRUE(b.runs[2].bold);
    // The space after the bold run is plain text again, one run with "d".
    EXPECT_EQ(b.runs[3].text, " d");
    EXPECT_FALSE(b.runs[3].bold);
    EXPECT_EQ(lines_of(b), (std::vector<std::string>{"aBc d"}));
    // A word made of several styles wraps as one word.
    EXPECT_EQ(lines_of(lay("aaaaaaa b<b>cc</b>", {0, 0, 100, 500})),
              (std::vector<std::string>{"aaaaaaa", "bcc"}));
}

TEST(UiTextLayout, MeasuresAtTheScreenSizeOfTheText) {
    // Half-size screen: the text is drawn at 10 px but lays out the same in canvas units.
    auto b = lay("aaaa bbbb cccc", {0, 0, 100, 500}, text_anchor::upper_left, true, 0.5f);
    EXPECT_EQ(lines_of(b), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(b.runs[0].pixel_size, 10);
    EXPECT_EQ(b.runs[1].box, (ui_rect{0, 20, 40, 40}));
}

}  // namespace
