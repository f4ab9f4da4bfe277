/*
 * Runs the report in order: read the logs, build the figures, write the page, print the table. The
 * first log that cannot be read ends the run, so no report is built from only part of the players.
 */
#include "src/services/analytics/report/report_command.h"

#include "engine/core/files.h"
#include "src/services/analytics/report/event_log.h"
#include "src/services/analytics/report/play_report.h"
#include "src/services/analytics/report/report_output.h"

namespace mindbend::report {

int run_report(const std::vector<std::string>& data_folders, const std::string& html_out, std::FILE* out,
               std::FILE* err) {
    std::vector<event_log> players;
    for (const std::string& folder : data_folders) {
        std::string error;
        auto log = read_event_log(folder, &error);
        if (!log) {
            std::fprintf(err, "mindbend: report: %s\n", error.c_str());
            return 1;
        }
        players.push_back(std::move(*log));
    }
    const play_report report = build_play_report(players);
    // The page is written before the table is printed, so a failed write returns 1 with nothing
    // sent to `out`.
    if (!html_out.empty()) {
        std::string error;
        if (!engine::write_file_atomic(html_out, report_html(report), &error)) {
            std::fprintf(err, "mindbend: report: %s\n", error.c_str());
            return 1;
        }
    }
    std::fputs(report_table(report).c_str(), out);
    if (!html_out.empty()) std::fprintf(out, "\nwrote %s\n", html_out.c_str());
    return 0;
}

}  // namespace mindbend::report
