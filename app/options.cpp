/*
 * Turns command-line arguments into an options value in one left-to-right pass. Flags with an
 * argument consume the next element of the list, numbers are parsed strictly and range-checked,
 * and the first mistake ends the pass with a message and no result. When a flag is repeated, the
 * later value replaces the earlier one.
 */
#include "app/options.h"

#include <charconv>

namespace mindbend {

namespace {
template <class T>
bool parse_number(const std::string& s, T& out) {
    // The end pointer is compared below so that the whole string must be used: "12x" fails even
    // though from_chars reads 12 from it. Empty text, a leading plus and out-of-range numbers fail
    // too.
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

const char* usage() {
    return "usage: mindbend [--headless] [--frames N] [--fixed-dt S] [--data-dir DIR] [--level N]\n"
           "                [--script FILE] [--screenshot FILE] [--offline] [--remote-config FILE]\n"
           "                [--ad-config FILE] [--now ISO8601] [--seed N] [--assets DIR] [--scene "
           "RESOURCE]\n"
           "                [--notifications]\n";
}

// Failures write through error without a null check, so callers must pass a valid pointer.
std::optional<options> parse_options(const std::vector<std::string>& args, std::string* error) {
    options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                *error = a + " needs a value";
                return false;
            }
            // Moving i here keeps the loop from reading the value as a flag. The value is not
            // inspected, so "--script --offline" takes "--offline" as the script.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--offline")
            o.offline = true;
        else if (a == "--notifications")
            o.notifications = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--frames") {
            long n;
            if (!value(v) || !parse_number(v, n) || n < 0)
                return *error = "--frames needs a whole number >= 0", std::nullopt;
            o.frames = n;
        } else if (a == "--fixed-dt") {
            double d;
            // The form !(d > 0) also refuses NaN, which from_chars accepts; infinity is caught by
            // d > 1.
            if (!value(v) || !parse_number(v, d) || !(d > 0) || d > 1)
                return *error = "--fixed-dt needs seconds in (0, 1]", std::nullopt;
            o.fixed_dt = d;
        } else if (a == "--level") {
            int n;
            if (!value(v) || !parse_number(v, n) || n < 1)
                return *error = "--level needs a level number >= 1", std::nullopt;
            o.level = n;
        } else if (a == "--seed") {
            std::uint64_t n;
            // from_chars takes no minus sign for an unsigned type, so "-1" is refused without a
            // range test.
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
        } else {
            *error = "unknown flag " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace mindbend
