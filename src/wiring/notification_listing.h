// --notifications: the channels, pending notifications and tray kept in the data folder (--data-dir, or
// the default one), as text.
#pragma once

#include <optional>
#include <string>

#include "program/options.h"

namespace mindbend {

// The listing, or nullopt with the reason when the store cannot be read.
std::optional<std::string> stored_notifications(const options& opts, std::string* error);

}  // namespace mindbend
