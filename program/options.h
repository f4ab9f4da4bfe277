// Command-line options of the mindbend binary (tools and tests; players just start the game).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mindbend {

struct options {
    bool headless = false;
    std::optional<long> frames;      // stop after N frames
    std::optional<double> fixed_dt;  // seconds per frame instead of the real frame time
    std::string data_dir;
    std::optional<int> level;  // start in the gameplay scene at this level
    std::string script;        // scripted input file
    std::string screenshot;    // PNG written at the end of the run
    bool offline = false;
    std::string remote_config;
    std::string ad_config;  // simulated ad SDK settings (JSON); default: every load fills
    std::string now;        // ISO 8601 wall clock start
    std::uint64_t seed = 0;
    std::string scene;           // open this scene resource instead of the splash (tools)
    std::string asset_dir;       // where assets/ is (default: next to the binary's source tree)
    bool notifications = false;  // print the scheduled notifications of the data folder and stop
    bool help = false;
    bool version = false;
    bool verbose = false;  // developer log lines on the console too (they always go to the data folder's log)
    std::vector<std::string> report_dirs;  // --report: data folders whose event logs make a play report
    std::string report_out;                // --out: the report's HTML page
};

// Parses argv; on a bad flag returns nullopt with the reason in *error.
std::optional<options> parse_options(const std::vector<std::string>& args, std::string* error);
const char* usage();
const char* version();

}  // namespace mindbend
