/*
 * Goes through the text line by line and takes the number after the colon from the two lines it
 * knows, skipping the rest.
 */
#include "engine/platform/meminfo.h"

#include <cctype>
#include <charconv>
#include <string>

namespace engine {

namespace {
std::optional<long> number_after_colon(std::string_view line) {
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::size_t i = colon + 1;
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    long v = 0;
    // from_chars does not skip blanks, hence the loop above, and stops at the first non-digit:
    // "MemFree:  123456 kB" gives 123456.
    auto [end, ec] = std::from_chars(line.data() + i, line.data() + line.size(), v);
    if (ec != std::errc() || end == line.data() + i) return std::nullopt;
    return v;
}
}  // namespace

memory_info parse_meminfo(std::string_view text) {
    memory_info info;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // A last line without a newline is still read; the text then becomes empty, which ends the
        // loop.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (line.starts_with("MemFree:"))
            info.free_kb = number_after_colon(line);
        else if (line.starts_with("MemAvailable:"))
            info.available_kb = number_after_colon(line);
    }
    return info;
}

}  // namespace engine
