/*
 * Checks the easing curves as numbers, as names and as template values. One table holds a row per
 * curve, and both the curve test and the name test walk through it, so a row added there is
 * covered by both. A size comparison with the enum's own name list makes a missing row fail. The
 * template test goes through the field codec instead, first checking a JSON value and then reading
 * it.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ease;

// The name must be spelled exactly like the enumerator, since it is compared in both directions.
// The midpoint may lie outside 0..1, as it does for the Back and Elastic curves.
struct ease_case {
    ease e;
    const char* name;
    float half;  // eased progress at 0.5
};

// Values of the closed-form curves at the midpoint.
const ease_case cases[] = {
    {ease::Linear, "Linear", 0.5f},
    {ease::InSine, "InSine", 0.2928932f},    // 1 - cos(pi/4)
    {ease::OutSine, "OutSine", 0.7071068f},  // sin(pi/4)
    {ease::InOutSine, "InOutSine", 0.5f},
    {ease::InQuad, "InQuad", 0.25f},
    {ease::OutQuad, "OutQuad", 0.75f},
    {ease::InOutQuad, "InOutQuad", 0.5f},
    {ease::InCubic, "InCubic", 0.125f},
    {ease::OutCubic, "OutCubic", 0.875f},
    {ease::InOutCubic, "InOutCubic", 0.5f},
    {ease::InQuart, "InQuart", 0.0625f},
    {ease::OutQuart, "OutQuart", 0.9375f},
    {ease::InOutQuart, "InOutQuart", 0.5f},
    {ease::InQuint, "InQuint", 0.03125f},
    {ease::OutQuint, "OutQuint", 0.96875f},
    {ease::InOutQuint, "InOutQuint", 0.5f},
    {ease::InExpo, "InExpo", 0.03125f},  // 2^-5
    {ease::OutExpo, "OutExpo", 0.96875f},
    {ease::InOutExpo, "InOutExpo", 0.5f},
    {ease::InCirc, "InCirc", 0.1339746f},  // 1 - sqrt(3)/2
    {ease::OutCirc, "OutCirc", 0.8660254f},
    {ease::InOutCirc, "InOutCirc", 0.5f},
    {ease::InElastic, "InElastic", -0.015625f},  // -2^-5 sin(-23/6 pi)
    {ease::OutElastic, "OutElastic", 1.015625f},
    {ease::InOutElastic, "InOutElastic", 0.5f},
    {ease::InBack, "InBack", -0.0876975f},  // 0.25 (2.70158 * 0.5 - 1.70158)
    {ease::OutBack, "OutBack", 1.0876975f},
    {ease::InOutBack, "InOutBack", 0.5f},
    {ease::InBounce, "InBounce", 0.234375f},  // 1 - (7.5625 (1/22)^2 + 0.75)
    {ease::OutBounce, "OutBounce", 0.765625f},
    {ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(TweenEase, EveryCurveStartsAtZeroPassesItsMidpointAndEndsAtOne) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ends are compared exactly, the midpoint only to 2e-6 because the table holds
        // rounded decimals. Exact ends matter for a curve like InExpo: 2^(10t - 10) gives 2^-5
        // halfway but still about 0.001 at t = 0, so the formula alone would not start at zero.
        EXPECT_EQ(engine::ease_at(c.e, 0.0f), 0.0f);
        EXPECT_NEAR(engine::ease_at(c.e, 0.5f), c.half, 2e-6f);
        EXPECT_EQ(engine::ease_at(c.e, 1.0f), 1.0f);
        // Progress outside 0..1 is clamped.
        EXPECT_EQ(engine::ease_at(c.e, -0.5f), 0.0f);
        // Only the progress is clamped, not the result: OutBack must still reach 1.0876975 at its
        // midpoint.
        EXPECT_EQ(engine::ease_at(c.e, 1.5f), 1.0f);
    }
}

TEST(TweenEase, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ease_name(c.e), c.name);
        EXPECT_EQ(engine::ease_from_name(c.name), c.e) << c.name;
    }
    EXPECT_EQ(std::size(cases), engine::enum_names<ease>::names.size());
    // Names are case-sensitive: OutBack exists, outback does not.
    EXPECT_FALSE(engine::ease_from_name("outback").has_value());
    EXPECT_FALSE(engine::ease_from_name("").has_value());
    EXPECT_EQ(engine::default_ease, ease::OutQuad);
}

TEST(TweenEase, TemplatesWriteEasesByName) {
    using codec = engine::field_codec<ease>;
    engine::field_context ctx;
    // An empty string from check() means that the value is accepted; otherwise it is the error
    // message.
    EXPECT_EQ(codec::check(engine::json("InOutSine"), ctx), "");
    // Starts at a different curve, so the comparison below proves that read() wrote the value.
    ease e = ease::Linear;
    codec::read(engine::json("OutBack"), e, ctx);
    EXPECT_EQ(e, ease::OutBack);

    std::string err = codec::check(engine::json("Wobble"), ctx);
    // The message quotes the rejected name and also offers valid ones, of which OutBack stands for
    // the list.
    EXPECT_NE(err.find("\"Wobble\""), std::string::npos) << err;
    EXPECT_NE(err.find("OutBack"), std::string::npos) << err;
}

}  // namespace
