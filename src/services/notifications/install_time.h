// The "InstallTime" preference: written in the round-trip form of every stored time, read tolerantly so a
// value written in the plain "MM/dd/yyyy HH:mm:ss" form (the device's default text form) still counts.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/time.h"

namespace mindbend {

// The stored time, or nullopt when the text is in neither form. The plain form carries no offset: it is
// taken as local time at offset_minutes.
std::optional<engine::local_time> read_install_time(std::string_view text, int offset_minutes);

}  // namespace mindbend
