/*
 * Turns the argument list into one options value and supplies the help and version texts.
 * parse_options walks the arguments once, left to right: a flag sets a bool, takes the argument
 * after it as its value or, for --report, takes a run of arguments. Numbers go through
 * parse_number, which wants the whole string to be a number. The first bad flag ends the parse
 * with a reason in *error and no options, so the caller does not get a half-filled result.
 */
#include "program/options.h"

#include <charconv>
#include <type_traits>

#include "engine/core/float_chars.h"

namespace mindbend {

namespace {
// Succeeds when the whole string was consumed: for a whole number "12" gives 12, while "12x" stops
// at the x, leaves p short of end and fails. An empty string and a number too large for T fail
// through ec.
template <class T>
bool parse_number(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = engine::float_from_chars(s.data(), end, out);
    else
        r = std::from_chars(s.data(), end, out);
    auto [p, ec] = r;
    return ec == std::errc() && p == end;
}
}  // namespace

// The adjacent literals join into one string with static storage, so the caller prints it as it is
// and has nothing to free.
const char* usage() {
    return "usage: mindbend [FLAGS]          play (players just start it)\n"
           "       mindbend --report DIR... [--out FILE]\n"
           "       mindbend --notifications [--data-dir DIR]\n"
           "\n"
           "  --headless            no window; renders only when a screenshot is asked for\n"
           "  --frames N            stop after N frames (with --scene: fixed 0.02 s steps, then print\n"
           "                        \"frames N seconds S\")\n"
           "  --no-vsync            present without waiting for the display (benchmarks)\n"
           "  --fixed-dt S          every frame lasts S seconds (repeatable runs)\n"
           "  --data-dir DIR        where progress, preferences and the log live\n"
           "  --level N             start in the gameplay scene at level N\n"
           "  --script FILE         scripted input\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --offline             the device is unreachable (no ads)\n"
           "  --remote-config FILE  remote tuning values from a JSON file\n"
           "  --ad-config FILE      fill rate, latency and show failures of the simulated ad network\n"
           "  --now ISO8601         the wall clock starts at this time\n"
           "  --seed N              seed of the random numbers\n"
           "  --assets DIR          the asset folder\n"
           "  --scene RESOURCE      open that scene instead of the splash\n"
           "  --report DIR...       print the play report of these data folders' event logs\n"
           "  --out FILE            with --report: also write the report as an HTML page\n"
           "  --notifications       print the scheduled notifications kept in the data folder\n"
           "  --verbose             developer log lines on the console too\n"
           "  --version             print the version\n"
           "  --help                this list\n";
}

const char* version() {
    return MINDBEND_VERSION;
}

// error must point to a string, as a bad flag writes through it without a null test. A value flag
// given twice keeps its last value, while --report adds to its list.
std::optional<options> parse_options(const std::vector<std::string>& args, std::string* error) {
    options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own ++i then steps past it and does not read it as
        // a flag. The next argument is taken whatever it looks like: `--script --offline` makes
        // "--offline" the script file.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--no-vsync")
            o.no_vsync = true;
        else if (a == "--offline")
            o.offline = true;
        else if (a == "--notifications")
            o.notifications = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--frames") {
            // When the value is absent, value() writes its own message first and the one below
            // replaces it, so an absent and a malformed number read the same to the user.
            long n = 0;
            if (!value(v) || !parse_number(v, n) || n < 0)
                return *error = "--frames needs a whole number >= 0", std::nullopt;
            o.frames = n;
        } else if (a == "--fixed-dt") {
            // !(d > 0) also turns away NaN, which compares false with everything and would pass a
            // test written as d <= 0.
            double d = 0;
            if (!value(v) || !parse_number(v, d) || !(d > 0) || d > 1)
                return *error = "--fixed-dt needs seconds in (0, 1]", std::nullopt;
            o.fixed_dt = d;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v) || !parse_number(v, n) || n < 1)
                return *error = "--level needs a level number >= 1", std::nullopt;
            o.level = n;
        } else if (a == "--seed") {
            // The target is unsigned, so from_chars rejects a minus sign by itself and no range
            // test is needed.
            std::uint64_t n = 0;
            if (!value(v) || !parse_number(v, n)) return *error = "--seed needs a whole number", std::nullopt;
            o.seed = n;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--remote-config") {
            if (!value(o.remote_config)) return std::nullopt;
        } else if (a == "--ad-config") {
            if (!value(o.ad_config)) return std::nullopt;
        } else if (a == "--now") {
            if (!value(o.now)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.asset_dir)) return std::nullopt;
        } else if (a == "--report") {
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) o.report_dirs.push_back(args[++i]);
            // The loop above stops at the next argument that starts with "--": `--report a b --out
            // r.html` gives the folders a and b.
            if (o.report_dirs.empty())
                return *error = "--report needs at least one data folder", std::nullopt;
        } else if (a == "--out") {
            if (!value(o.report_out)) return std::nullopt;
        } else {
            *error = "unknown flag " + a;
            return std::nullopt;
        }
    }
    // Tested after the loop because --out may stand before --report on the command line.
    if (!o.report_out.empty() && o.report_dirs.empty())
        return *error = "--out goes with --report", std::nullopt;
    return o;
}

}  // namespace mindbend
