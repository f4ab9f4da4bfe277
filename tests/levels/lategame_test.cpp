// The turn judge: which phone readings answer right, which answer wrong and which it ignores.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input_system.h"
#include "src/levels/lategame/TurnStage.h"

namespace levels_test {
namespace {

using engine::device_orientation;

TEST(turn_stage, a_reading_answers_only_for_the_sides_the_level_names) {
    struct row {
        device_orientation reading;
        std::optional<bool> expected;
    };
    const row rows[] = {
        {device_orientation::landscape_left, true},        {device_orientation::landscape_right, true},
        {device_orientation::portrait_upside_down, false}, {device_orientation::portrait, std::nullopt},
        {device_orientation::face_up, std::nullopt},       {device_orientation::unknown, std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(
            TurnStage::verdict(r.reading, device_orientation::landscape_left,
                               device_orientation::landscape_right, device_orientation::portrait_upside_down),
            r.expected)
            << static_cast<int>(r.reading);
}

TEST(turn_stage, unused_sides_never_match_an_unknown_reading) {
    // alsoSide and wrongSide left at unknown: an unknown reading (no sensor yet) decides nothing.
    EXPECT_EQ(TurnStage::verdict(device_orientation::unknown, device_orientation::landscape_left,
                                 device_orientation::unknown, device_orientation::unknown),
              std::nullopt);
    EXPECT_EQ(TurnStage::verdict(device_orientation::portrait_upside_down, device_orientation::landscape_left,
                                 device_orientation::unknown, device_orientation::unknown),
              std::nullopt);
}

}  // namespace
}  // namespace levels_test
