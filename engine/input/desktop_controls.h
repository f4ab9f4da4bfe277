// The desktop stand-ins for touch and device motion, as a list for the help overlay and the README.
#pragma once

#include <span>
#include <string_view>

namespace engine {

struct control_line {
    std::string_view keys;
    std::string_view action;
};

std::span<const control_line> desktop_controls();

}  // namespace engine
