// Developer log lines: appended to a log file when one is set, and written to the console unless quiet;
// tests may capture them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class logger {
public:
    logger() = default;
    ~logger();
    logger(const logger&) = delete;
    logger& operator=(const logger&) = delete;

    void info(std::string_view line);
    void warn(std::string_view line);
    void error(std::string_view line);

    // While capturing, lines are also appended here ("info: ...", "warn: ...", "error: ...").
    void capture(std::vector<std::string>* sink) { sink_ = sink; }
    void set_quiet(bool quiet) { quiet_ = quiet; }
    // Appends every later line to this file (its folder is made when missing). A file grown past
    // `rotate_bytes` is first moved aside to path + ".1", replacing the one before. False with the reason
    // when it cannot be opened; the lines then go only where they went before.
    bool set_file(const std::filesystem::path& path, std::string* error = nullptr,
                  std::uintmax_t rotate_bytes = 1 << 20);

private:
    void emit(std::string_view level, std::string_view line);
    std::vector<std::string>* sink_ = nullptr;
    std::FILE* file_ = nullptr;
    bool quiet_ = false;
};

}  // namespace engine
