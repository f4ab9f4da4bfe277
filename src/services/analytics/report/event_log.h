// One player's analytics event log (analytics_events.jsonl in a data folder): one JSON object per line
// with the event's "name" and its "time" in the stored-time form.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

namespace mindbend::report {

struct logged_event {
    std::string name;
    engine::local_time time;
};

struct event_log {
    std::vector<logged_event> events;  // in file order
    int unreadable_lines = 0;          // lines that are not an object with a text name and a readable time
};

// Parses the text of a log; blank lines are skipped, unreadable ones counted.
event_log parse_event_log(std::string_view text);

// Reads `analytics_events.jsonl` from a data folder; nullopt with the reason when the file cannot be read.
std::optional<event_log> read_event_log(const std::filesystem::path& data_folder, std::string* error);

}  // namespace mindbend::report
