// The progress file on disk: crash-safe writes that keep the previous good file as "<file>.bak", and
// reads that never apply a damaged file. A file that cannot be read is moved aside as "<file>.corrupt"
// (so no later save overwrites it) and the backup is tried in its place.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "src/core/save/SaveData.h"

namespace mindbend {

enum class progress_load { loaded, loaded_backup, missing, unreadable };

struct progress_load_result {
    progress_load outcome = progress_load::missing;
    std::string message;  // what went wrong, for one log line; empty on a clean load
};

std::filesystem::path backup_path(const std::filesystem::path& file);
std::filesystem::path corrupt_path(const std::filesystem::path& file);

// The file or its backup is on disk (a missing file with a backup is a load, not a first launch).
bool progress_file_exists(const std::filesystem::path& file);

// Reads the file (or, failing that, its backup) over `data`: keys present replace fields, other fields
// keep their values. On any failure `data` is unchanged.
progress_load_result read_progress_file(const std::filesystem::path& file, SaveData& data);

// Writes `text` through a temporary file renamed into place, keeping the replaced file as the backup.
// `before_rename` is a test seam (see engine::write_options).
bool write_progress_file(const std::filesystem::path& file, std::string_view text, std::string* error,
                         const std::function<bool()>& before_rename = {});

}  // namespace mindbend
