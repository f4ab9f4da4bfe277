// What the timed tap-stage scripts share: the clock's texts and switching the shown stage picture.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "src/levels/tap_stages/Level_Data.h"

namespace mindbend::tap_stages {

// The clock reads "00:0" followed by the whole seconds left, joined as they are ("00:0" and 2 read 00:02).
std::string seconds_text(int seconds);
// "00:" followed by the whole seconds, for clocks that show two-digit starts ("00:" and 12 read 00:12).
std::string plain_seconds_text(int seconds);
inline constexpr const char* stopped_text = "00:00";

// Hides the picture of stage `from` and shows that of stage `to`; indexes out of range are skipped.
void show_stage(const std::vector<Level_Data>& stages, std::size_t from, std::size_t to);

}  // namespace mindbend::tap_stages
