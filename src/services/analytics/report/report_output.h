// The play report's two forms: a terminal table and a self-contained HTML page (inline SVG and CSS, no
// scripts, nothing fetched from elsewhere).
#pragma once

#include <string>

#include "src/services/analytics/report/play_report.h"

namespace mindbend::report {

// One row per level that somebody started, then the worst levels.
std::string report_table(const play_report& report);

std::string report_html(const play_report& report);

}  // namespace mindbend::report
