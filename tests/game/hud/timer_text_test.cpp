// The level timer's display rule: minutes and seconds both come from one rounded whole-second count, so
// the seconds never show 60.
#include "src/core/hud/timer_text.h"

#include <gtest/gtest.h>

namespace {

TEST(timer_text, minutes_and_seconds_share_one_whole_second_count) {
    const struct {
        float left;
        const char* shown;
    } cases[] = {
        {180, "03:00"},  {179.98f, "03:00"}, {179.4f, "02:59"}, {119.7f, "02:00"}, {119.4f, "01:59"},
        {60, "01:00"},   {59.5f, "01:00"},   {59.4f, "00:59"},  {9.2f, "00:09"},   {0.6f, "00:01"},
        {0.4f, "00:00"}, {0, "00:00"},       {-3, "00:00"},     {600.2f, "10:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(mindbend::timer_text(c.left), c.shown) << c.left << " s left";
}

}  // namespace
