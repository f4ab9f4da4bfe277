/*
 * Reads and writes the progress file together with its two siblings, the backup and the set-aside
 * damaged copy. A read tries the main file, then the backup, and reports the result as an outcome
 * plus a message for the log. Parsing goes through a scratch record, so the caller's data changes
 * only on success.
 */
#include "src/core/save/progress_file.h"

#include <optional>

#include "engine/core/files.h"

namespace mindbend {

namespace fs = std::filesystem;

namespace {

// Appends to the whole name and keeps the extension: SaveData.json becomes SaveData.json.bak.
fs::path with_suffix(const fs::path& file, const char* suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

// The error_code overload reports failure without throwing; a path that cannot be examined counts
// as absent.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// Parses one file over a copy of `data`; the error text on failure.
std::optional<std::string> try_read(const fs::path& file, SaveData& data) {
    std::string error;
    auto text = engine::read_file(file, &error);
    if (!text) return error;
    // A parse that fails halfway spoils only this copy.
    SaveData scratch = data;
    if (!engine::from_json_text(*text, scratch, &error)) return error;
    data = std::move(scratch);
    return std::nullopt;
}

}  // namespace

fs::path backup_path(const fs::path& file) {
    return with_suffix(file, ".bak");
}
fs::path corrupt_path(const fs::path& file) {
    return with_suffix(file, ".corrupt");
}

bool progress_file_exists(const fs::path& file) {
    return present(file) || present(backup_path(file));
}

progress_load_result read_progress_file(const fs::path& file, SaveData& data) {
    progress_load_result r;
    std::string main_problem;
    bool main_damaged = false;
    if (present(file)) {
        auto err = try_read(file, data);
        if (!err) {
            r.outcome = progress_load::loaded;
            return r;
        }
        main_damaged = true;
        std::error_code ec;
        // Moved away before any later save, which would otherwise keep the damaged file as the new
        // backup and lose the good one.
        fs::rename(file, corrupt_path(file), ec);
        main_problem = file.filename().string() + " unreadable (" + *err + "), kept as " +
                       corrupt_path(file).filename().string();
        if (ec) main_problem += " failed: " + ec.message();
    } else {
        main_problem = file.filename().string() + " missing";
    }
    fs::path bak = backup_path(file);
    if (!present(bak)) {
        // With neither file present, the outcome stays missing and the message empty, so a first
        // launch logs no warning.
        if (main_damaged) {
            r.outcome = progress_load::unreadable;
            r.message = "progress " + main_problem + "; no backup, keeping the progress in memory";
        }
        return r;
    }
    if (auto err = try_read(bak, data)) {
        r.outcome = progress_load::unreadable;
        r.message = "progress " + main_problem + "; backup " + bak.filename().string() + " unreadable too (" +
                    *err + "), keeping the progress in memory";
        return r;
    }
    r.outcome = progress_load::loaded_backup;
    r.message = "progress " + main_problem + "; loaded the backup " + bak.filename().string();
    return r;
}

bool write_progress_file(const fs::path& file, std::string_view text, std::string* error,
                         const std::function<bool()>& before_rename) {
    engine::write_options options;
    // Must match the suffix in backup_path, or reads would look for the backup under another name.
    options.backup_suffix = ".bak";
    options.before_rename = before_rename;
    return engine::write_file_atomic(file, text, error, options);
}

}  // namespace mindbend
