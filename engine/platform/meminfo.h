// Free memory as the kernel reports it in /proc/meminfo ("MemFree:  123456 kB" lines).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct memory_info {
    std::optional<long> free_kb;       // MemFree
    std::optional<long> available_kb;  // MemAvailable
};

// Reads the MemFree and MemAvailable lines; a line that is missing or has no number leaves its value empty.
memory_info parse_meminfo(std::string_view text);

}  // namespace engine
