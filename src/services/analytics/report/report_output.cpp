/*
 * Lays out a finished play_report as text or as HTML; the figures themselves are taken as they
 * come. Both forms walk the same `columns` table, so a column added there appears in the terminal
 * table and in the HTML tables alike. Cells hold only numbers, percentages or "-", which is why
 * they go into the HTML without escaping. The row lists hold pointers into the report, so it must
 * stay unchanged while a form is being built.
 */
#include "src/services/analytics/report/report_output.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace mindbend::report {

namespace {

// snprintf cuts the result at 255 characters, so long text is joined from several calls. The
// values pass through C varargs: each must match its conversion, and a std::string cannot be
// given.
std::string format(const char* pattern, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

std::string figure(const std::optional<double>& value, const char* pattern = "%.1f") {
    return value ? format(pattern, *value) : std::string("-");
}

// A rate of 0.254 prints as 25%; a level nobody started has no rate and prints "-".
std::string rate(const level_figures& f) {
    const auto r = f.completion_rate();
    return r ? format("%.0f%%", *r * 100) : std::string("-");
}

// A plain function pointer is enough because the lambdas below capture nothing.
struct column {
    std::string_view title;
    std::string (*value)(const level_figures&);
};

const column columns[] = {
    {"level", [](const level_figures& f) { return std::to_string(f.level); }},
    {"started", [](const level_figures& f) { return std::to_string(f.started); }},
    {"completed", [](const level_figures& f) { return std::to_string(f.completed); }},
    {"rate", rate},
    {"failed", [](const level_figures& f) { return std::to_string(f.failed); }},
    {"by timer", [](const level_figures& f) { return std::to_string(f.failed_timer); }},
    {"by answer", [](const level_figures& f) { return std::to_string(f.failed_wrong); }},
    {"skipped", [](const level_figures& f) { return std::to_string(f.skipped); }},
    {"attempts", [](const level_figures& f) { return figure(f.median_attempts); }},
    {"seconds", [](const level_figures& f) { return figure(f.median_seconds); }},
    {"hints", [](const level_figures& f) { return std::to_string(f.hints_bought); }},
    {"hint ads", [](const level_figures& f) { return std::to_string(f.hint_ads); }},
};

// Hints are counted by the level in their event name, so a level can have hints without a start;
// it still gets a row.
bool shown(const level_figures& f) {
    return f.started > 0 || f.hints_bought > 0 || f.hint_ads > 0;
}

// A null level gives the heading row, so headings and cells share one width rule.
std::string text_row(const level_figures* f) {
    std::string line;
    for (const column& c : columns) {
        const std::string cell = f ? c.value(*f) : std::string(c.title);
        // "level" gets 6 + 2 = 8 places and "completed" 9 + 2 = 11. A cell that fills its width
        // still gets one space before it, so neighbouring columns do not run together.
        const std::size_t width = std::max<std::size_t>(c.title.size(), 6) + 2;
        line += std::string(cell.size() < width ? width - cell.size() : 1, ' ') + cell;
    }
    return line + "\n";
}

std::string html_rows(const std::vector<const level_figures*>& levels) {
    std::string out = "<table><tr>";
    for (const column& c : columns) out += "<th>" + std::string(c.title) + "</th>";
    out += "</tr>\n";
    for (const level_figures* f : levels) {
        out += "<tr>";
        for (const column& c : columns) out += "<td>" + c.value(*f) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

// Players who started and who completed each level, one pair of bars per level.
std::string funnel_svg(const play_report& report) {
    const int count = static_cast<int>(report.levels.size());
    // Starts at 1 so that the scale cannot be 0, as the bar heights are divided by it.
    int most = 1;
    for (const level_figures& f : report.levels) most = std::max(most, f.started);
    // 10 players round up to 12, giving grid lines at 0, 3, 6, 9 and 12.
    most = (most + 3) / 4 * 4;  // four whole-numbered grid steps
    // With 200 levels each slot is 1000 / 200 = 5 wide and its bars 4.5, leaving a gap; max()
    // avoids dividing by 0 on an empty report.
    const double left = 48, top = 16, plot_w = 1000, plot_h = 260, bar = plot_w / std::max(count, 1);
    std::string svg =
        format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%.0f" height="%.0f" role="img">)",
               left + plot_w + 16, top + plot_h + 44);
    svg += "<title>Players who started and completed each level</title>\n";
    for (int step = 0; step <= 4; ++step) {
        // SVG's y grows downward, so heights are taken off the bottom edge at top + plot_h = 276.
        const double y = top + plot_h - plot_h * step / 4;
        svg += format(R"(<line x1="%.0f" y1="%.1f" x2="%.0f" y2="%.1f" class="grid"/>)", left, y,
                      left + plot_w, y);
        svg += format(R"(<text x="%.0f" y="%.1f" class="axis" text-anchor="end">%.0f</text>)", left - 6,
                      y + 4, most * step / 4.0);
    }
    for (const level_figures& f : report.levels) {
        const double x = left + (f.level - 1) * bar;
        // plot_h is a double and comes first, which keeps this from being a whole-number division.
        // With most = 12, 6 starters give 260 * 6 / 12 = 130.
        const double hs = plot_h * f.started / most, hc = plot_h * f.completed / most;
        if (f.started > 0)
            svg += format(
                R"(<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" class="started"><title>level %d: %d started, %d completed</title></rect>)",
                x, top + plot_h - hs, bar * 0.9, hs, f.level, f.started, f.completed);
        // Drawn later at the same x, so it covers the lower part of the started bar and leaves the
        // players who did not complete showing above it.
        if (f.completed > 0)
            svg += format(R"(<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" class="completed"/>)", x,
                          top + plot_h - hc, bar * 0.9, hc);
        if (f.level == 1 || f.level % 20 == 0)
            svg += format(R"(<text x="%.1f" y="%.0f" class="axis" text-anchor="middle">%d</text>)",
                          x + bar / 2, top + plot_h + 16, f.level);
    }
    svg += format(R"(<text x="%.0f" y="%.0f" class="axis" text-anchor="middle">level</text>)",
                  left + plot_w / 2, top + plot_h + 36);
    return svg + "</svg>\n";
}

}  // namespace

std::string report_table(const play_report& report) {
    std::string out = format("%d player(s)", report.players);
    if (report.unreadable_lines) out += format(", %d unreadable line(s) skipped", report.unreadable_lines);
    out += "\n\n" + text_row(nullptr);
    for (const level_figures& f : report.levels)
        if (shown(f)) out += text_row(&f);
    out += "\nLowest completion rates:\n" + text_row(nullptr);
    for (const level_figures* f : report.worst(10)) out += text_row(f);
    return out;
}

std::string report_html(const play_report& report) {
    std::vector<const level_figures*> levels;
    for (const level_figures& f : report.levels)
        if (shown(f)) levels.push_back(&f);
    std::string out = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Mindbend play report</title>
<style>
body { font-family: DejaVu Sans, sans-serif; background: #FFF8EC; color: #1B1440; margin: 24px; }
h1, h2 { color: #2E2570; }
table { border-collapse: collapse; margin-bottom: 24px; }
th, td { padding: 3px 10px; text-align: right; border-bottom: 1px solid #E4DCCB; }
th { background: #5145CD; color: #FFF8EC; }
.started { fill: #B9B2F0; } .completed { fill: #33C27F; }
.grid { stroke: #E4DCCB; } .axis { font-size: 12px; fill: #1B1440; }
.key span { display: inline-block; width: 12px; height: 12px; margin: 0 4px 0 12px; }
</style></head><body>
<h1>Where players get stuck</h1>
)";
    out += format("<p>%d player(s); %zu level(s) started", report.players, levels.size());
    if (report.unreadable_lines)
        out += format("; %d unreadable log line(s) skipped", report.unreadable_lines);
    // These two inline colours repeat the .started and .completed fills of the style block, so
    // change them together.
    out +=
        ".</p>\n<h2>Funnel</h2>\n<p class=\"key\"><span style=\"background:#B9B2F0\"></span>started"
        "<span style=\"background:#33C27F\"></span>completed</p>\n";
    out += funnel_svg(report);
    out += "<h2>Lowest completion rates</h2>\n" + html_rows(report.worst(10));
    out +=
        "<h2>Every level played</h2>\n<p>Players who started, completed, failed (by the timer or by a wrong "
        "answer) and skipped each level; median attempts and seconds to the first completion; hints bought "
        "with coins and hint ads asked for.</p>\n";
    out += html_rows(levels);
    return out + "</body></html>\n";
}

}  // namespace mindbend::report
