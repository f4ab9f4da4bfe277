#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

using engine::color;
using engine::rich_span;

namespace {

const color white = color::white();
const color red{1, 0, 0, 1};
const color green{0, 1, 0, 1};

std::vector<rich_span> parse(std::string_view s) {
    return engine::parse_rich_text(s, white, 40, false);
}

TEST(UiRichText, TagsNestAndCloseInAnyOrderOfKinds) {
    EXPECT_EQ(parse("a<b>b<color=#FF0000>c</color>d</b>e"),
              (std::vector<rich_span>{{"a", white, 40, false},
                                      {"b", white, 40, true},
                                      {"c", red, 40, true},
                                      {"d", white, 40, true},
                                      {"e", white, 40, false}}));
    // Closers end their own kind: </b> before </color> leaves the colour on.
    EXPECT_EQ(
        parse("<color=#00FF00><b>x</b>y</color>z"),
        (std::vector<rich_span>{{"x", green, 40, true}, {"y", green, 40, false}, {"z", white, 40, false}}));
    // The same kind nests: a closer returns to the outer value.
    EXPECT_EQ(
        parse("<size=60>A<size=20>b</size>C</size>"),
        (std::vector<rich_span>{{"A", white, 60, false}, {"b", white, 20, false}, {"C", white, 60, false}}));
}

TEST(UiRichText, SizesColoursAndNames) {
    EXPECT_EQ(parse("<size=150%>+"), (std::vector<rich_span>{{"+", white, 60, false}}));
    auto s = parse("<color=#1F79D480>50</color>");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].color.r, 0x1F / 255.0f, 1e-6f);
    EXPECT_NEAR(s[0].color.g, 0x79 / 255.0f, 1e-6f);
    EXPECT_NEAR(s[0].color.b, 0xD4 / 255.0f, 1e-6f);
    EXPECT_NEAR(s[0].color.a, 0x80 / 255.0f, 1e-6f);
    EXPECT_EQ(parse("<color=red>R</color><COLOR=\"#00ff00\">G</color>"),
              (std::vector<rich_span>{{"R", red, 40, false}, {"G", green, 40, false}}));
    // A tag colour keeps the base alpha as a factor, so fading text fades its coloured words.
    auto faded = engine::parse_rich_text("<color=#FF0000>x", {1, 1, 1, 0.5f}, 40, false);
    EXPECT_FLOAT_EQ(faded[0].color.a, 0.5f);
    // A bold base stays bold after </b>.
    EXPECT_EQ(engine::parse_rich_text("<b>a</b>b", white, 40, true),
              (std::vector<rich_span>{{"ab", white, 40, true}}));
}

TEST(UiRichText, AnUnclosedTagLastsToTheEnd) {
    EXPECT_EQ(
        parse("You Have Earned COINS : <color=#00FF00>50"),
        (std::vector<rich_span>{{"You Have Earned COINS : ", white, 40, false}, {"50", green, 40, false}}));
    EXPECT_EQ(parse("<b><size=80>big"), (std::vector<rich_span>{{"big", white, 80, true}}));
}

TEST(UiRichText, AnythingMalformedStaysAsText) {
    struct row {
        const char* text;
        const char* shown;
    };
    for (const row& r : {
             row{"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},  // bad colour: both tags stay
             row{"<color=#12345>x", "<color=#12345>x"},
             row{"<color=>x", "<color=>x"},
             row{"<color=mauve>x", "<color=mauve>x"},
             row{"<size=big>x", "<size=big>x"},
             row{"<size=-5>x", "<size=-5>x"},
             row{"a</b>b", "a</b>b"},  // a closer with nothing open
             row{"<i>x</i>", "<i>x</i>"},
             row{"<b=1>x", "<b=1>x"},
             row{"1 < 2 > 0", "1 < 2 > 0"},
             row{"a <b", "a <b"},
             row{"<<b>x", "<x"},
         }) {
        EXPECT_EQ(engine::strip_rich_text(r.text), r.shown) << r.text;
    }
    // The literal part keeps the style around it.
    EXPECT_EQ(parse("<b>[<color=#XYZXYZ>]</b>"),
              (std::vector<rich_span>{{"[<color=#XYZXYZ>]", white, 40, true}}));
}

}  // namespace
