// The level timer's display: the time left rounded to whole seconds, shown as minutes and seconds, each
// with at least two digits, joined by ":" (1 min 59.7 s reads "02:00").
#pragma once

#include <string>

namespace mindbend {

std::string timer_text(float seconds_left);

}  // namespace mindbend
