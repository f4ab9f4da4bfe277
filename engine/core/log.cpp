#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void logger::info(std::string_view line) {
    emit("info", line);
}
void logger::warn(std::string_view line) {
    emit("warn", line);
}
void logger::error(std::string_view line) {
    emit("error", line);
}

void logger::emit(std::string_view level, std::string_view line) {
    if (sink_) sink_->push_back(std::string(level) + ": " + std::string(line));
    if (quiet_) return;
    std::FILE* out = level == "info" ? stdout : stderr;
    std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(out);
}

}  // namespace engine
