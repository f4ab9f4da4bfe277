// The preference store: string keys with int, float or text values that outlive the app, kept in one
// JSON file in the data folder. Changes are written at flush(); the runtime flushes at the end of any
// frame that changed something, so nothing waits for a clean exit.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

class preferences {
public:
    using value = std::variant<int, float, std::string>;

    // Loads the file if it exists. A malformed file is reported and left as it is; the store starts
    // empty, and the first flush keeps the damaged file aside as file + ".corrupt" before replacing it.
    preferences(std::filesystem::path file, logger* log = nullptr);

    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;
    void set_int(std::string_view key, int v);
    void set_float(std::string_view key, float v);  // not a number or infinite: refused and logged
    void set_string(std::string_view key, std::string_view v);
    bool has_key(std::string_view key) const;
    void delete_key(std::string_view key);
    void delete_all();

    bool dirty() const { return dirty_; }
    // Writes the store if anything changed; false (and logged) when the write failed.
    bool flush();
    const std::string& load_error() const { return load_error_; }
    const std::filesystem::path& file() const { return file_; }
    // How flush writes the file (tests use the before_rename seam).
    void set_write_options(write_options options) { write_options_ = std::move(options); }

private:
    void set(std::string_view key, value v);

    std::filesystem::path file_;
    logger* log_;
    std::map<std::string, value, std::less<>> values_;
    bool dirty_ = false;
    bool keep_damaged_ = false;  // the file on disk did not load: keep it aside at the next flush
    bool write_failed_ = false;  // the last flush failed (logged once until one succeeds)
    std::string load_error_;
    write_options write_options_;
};

}  // namespace engine
