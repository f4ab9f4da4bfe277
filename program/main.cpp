// mindbend: opens the game at the splash (or a level), in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "program/options.h"
#include "src/services/analytics/report/report_command.h"
#include "src/wiring/game_app.h"
#include "src/wiring/notification_listing.h"

namespace {

// --notifications: the channels, pending notifications and tray kept in the data folder.
int print_notifications(const mindbend::options& opts) {
    std::string error;
    auto listing = mindbend::stored_notifications(opts, &error);
    if (!listing) {
        std::fprintf(stderr, "mindbend: --notifications: %s\n", error.c_str());
        return 1;
    }
    std::fputs(listing->c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = mindbend::parse_options(args, &error);
    if (!opts) {
        std::fprintf(stderr, "mindbend: %s (mindbend --help lists the flags)\n", error.c_str());
        return 2;
    }
    if (opts->help) {
        std::fputs(mindbend::usage(), stdout);
        return 0;
    }
    if (opts->version) {
        std::printf("mindbend %s\n", mindbend::version());
        return 0;
    }
    if (!opts->report_dirs.empty())
        return mindbend::report::run_report(opts->report_dirs, opts->report_out, stdout, stderr);
    if (opts->notifications) return print_notifications(*opts);
    return mindbend::run_game(*opts);
}
