/*
 * Sends each log line to up to three places: a sink in memory, a log file and the console. The
 * public calls differ only in the level they hand to emit, which does the writing; quiet_ silences
 * the console alone.
 */
#include "engine/core/log.h"

#include <system_error>

namespace engine {

logger::~logger() {
    if (file_) std::fclose(file_);
}

void logger::info(std::string_view line) {
    emit("info", line);
}
void logger::warn(std::string_view line) {
    emit("warn", line);
}
void logger::error(std::string_view line) {
    emit("error", line);
}

bool logger::set_file(const std::filesystem::path& path, std::string* error, std::uintmax_t rotate_bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const auto size = std::filesystem::file_size(path, ec);
    // Only a file already past the limit is moved aside, replacing an earlier ".1"; a missing file
    // sets ec and skips this.
    if (!ec && size > rotate_bytes) {
        std::filesystem::path old = path;
        old += ".1";
        std::filesystem::rename(path, old, ec);
    }
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        if (error) *error = path.string() + ": cannot be opened for the log";
        return false;
    }
    // The old log is closed only once the new one is open, so a failed call leaves logging as it
    // was.
    if (file_) std::fclose(file_);
    file_ = f;
    return true;
}

void logger::emit(std::string_view level, std::string_view line) {
    if (sink_) sink_->push_back(std::string(level) + ": " + std::string(line));
    if (file_) {
        std::fprintf(file_, "%.*s: %.*s\n", static_cast<int>(level.size()), level.data(),
                     static_cast<int>(line.size()), line.data());
        std::fflush(file_);
    }
    if (quiet_) return;
    std::FILE* out = level == "info" ? stdout : stderr;
    std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(out);
}

}  // namespace engine
