// The level timer's display rule: whole minutes, and the rest of the seconds rounded on its own.
#include "src/core/hud/timer_text.h"

#include <gtest/gtest.h>

namespace {

TEST(timer_text, rounds_the_seconds_part_on_its_own) {
    const struct {
        float left;
        const char* shown;
    } cases[] = {
        {180, "03:00"},   {179.98f, "02:60"}, {119.7f, "01:60"}, {119.4f, "01:59"}, {60, "01:00"},
        {59.5f, "00:60"}, {9.2f, "00:09"},    {0.6f, "00:01"},   {0.4f, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(mindbend::timer_text(c.left), c.shown) << c.left << " s left";
}

}  // namespace
