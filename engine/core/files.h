// File helpers: whole-file reads and crash-safe writes (temporary file in the same folder, flushed and
// synced, then renamed over the target).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> read_file(const std::filesystem::path& path, std::string* error = nullptr);

struct write_options {
    // Keep the file being replaced as path + backup_suffix (e.g. ".bak") before the rename.
    std::string backup_suffix;
    // Test seam: runs after the temporary file is complete and before the rename; returning false
    // abandons the write (as a crash there would), leaving the old file in place.
    std::function<bool()> before_rename;
};

bool write_file_atomic(const std::filesystem::path& path, std::string_view content,
                       std::string* error = nullptr, const write_options& options = {});

// The app's data folder: $XDG_DATA_HOME/mindbend (or ~/.local/share/mindbend), unless overridden.
std::filesystem::path default_data_folder();

}  // namespace engine
