// The level timer's display: whole minutes and the rounded rest of the seconds, each with at least two
// digits, joined by ":". The seconds are rounded on their own, so 1 min 59.7 s reads "01:60".
#pragma once

#include <string>

namespace mindbend {

std::string timer_text(float seconds_left);

}  // namespace mindbend
