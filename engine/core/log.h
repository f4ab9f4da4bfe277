// Developer log lines: plain text on the console; tests may capture them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class logger {
public:
    void info(std::string_view line);
    void warn(std::string_view line);
    void error(std::string_view line);

    // While capturing, lines are also appended here ("info: ...", "warn: ...", "error: ...").
    void capture(std::vector<std::string>* sink) { sink_ = sink; }
    void set_quiet(bool quiet) { quiet_ = quiet; }

private:
    void emit(std::string_view level, std::string_view line);
    std::vector<std::string>* sink_ = nullptr;
    bool quiet_ = false;
};

}  // namespace engine
