/*
 * Cuts a log's text into lines and keeps, in file order, those that parse to an object with a text
 * name and a readable time. A bad line only raises a counter, so it costs no other events; a file
 * that cannot be read gives no log at all.
 */
#include "src/services/analytics/report/event_log.h"

#include "engine/core/files.h"
#include "engine/core/json_text.h"
#include "src/core/save/stored_time.h"

namespace mindbend::report {

event_log parse_event_log(std::string_view text) {
    event_log log;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        std::string error;
        auto json = engine::parse_json_text(line, &error);
        // is_object() has to come first, because the key lookups need an object; a missing key
        // gives null, which fails is_string().
        if (!json || !json->is_object() || !(*json)["name"].is_string() || !(*json)["time"].is_string()) {
            ++log.unreadable_lines;
            continue;
        }
        auto time = parse_stored_time((*json)["time"].get_ref<const std::string&>());
        if (!time) {
            ++log.unreadable_lines;
            continue;
        }
        log.events.push_back({(*json)["name"].get<std::string>(), *time});
    }
    return log;
}

std::optional<event_log> read_event_log(const std::filesystem::path& data_folder, std::string* error) {
    auto text = engine::read_file(data_folder / "analytics_events.jsonl", error);
    if (!text) return std::nullopt;
    return parse_event_log(*text);
}

}  // namespace mindbend::report
