// `mindbend --report DIR... [--out FILE]`: reads the event logs of the data folders (one player each),
// prints the per-level table and, with an output file, writes the HTML page.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace mindbend::report {

// 0 on success; 1 with a one-line reason on `err` when a folder's log or the page cannot be read/written.
int run_report(const std::vector<std::string>& data_folders, const std::string& html_out, std::FILE* out,
               std::FILE* err);

}  // namespace mindbend::report
