/*
 * Loads the store once in the constructor, serves reads and changes from the map in memory, and
 * writes the whole map back in flush(). Changes only mark the store dirty, and flush() clears that
 * mark after a successful write, so a failed one is tried again at the next call. A file that
 * fails to load leaves an empty map and a flag that makes the next write keep the old file aside.
 */
#include "engine/core/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
// File form: {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"text": "x"}} so a value keeps its type.
bool read_entries(const json& j, std::map<std::string, preferences::value, std::less<>>& out,
                  std::string& err) {
    if (!j.is_object()) {
        err = "not an object";
        return false;
    }
    for (auto& [k, v] : j.items()) {
        // An entry holds exactly one type key. One with two type keys, or with a value that does
        // not fit its type, fails the whole load.
        if (v.is_object() && v.size() == 1) {
            if (v.contains("int") && is_whole_number_of<int>(v["int"])) {
                out[k] = v["int"].get<int>();
                continue;
            }
            if (v.contains("float") && is_float_number(v["float"])) {
                out[k] = v["float"].get<float>();
                continue;
            }
            if (v.contains("text") && v["text"].is_string()) {
                out[k] = v["text"].get<std::string>();
                continue;
            }
        }
        err = "bad entry \"" + k + "\"";
        return false;
    }
    return true;
}
}  // namespace

preferences::preferences(fs::path file, logger* log) : file_(std::move(file)), log_(log) {
    std::error_code ec;
    // A missing file is no error: the store starts empty and load_error_ stays empty.
    if (!fs::exists(file_, ec)) return;
    std::string err;
    if (auto text = read_file(file_, &err)) {
        if (auto j = parse_json_text(*text, &err); j && read_entries(*j, values_, err)) return;
    }
    // read_entries may have stored some entries before it met the bad one; a half-loaded store is
    // not kept.
    values_.clear();
    keep_damaged_ = true;
    load_error_ = "preferences " + file_.string() + " unreadable (" + err + "); starting with defaults";
    if (log_) log_->warn(load_error_);
}

int preferences::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Types are not converted: a key holding the float 2.0 gives the fallback here, though has_key
    // is true for it.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float preferences::get_float(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string preferences::get_string(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void preferences::set(std::string_view key, value v) {
    auto it = values_.find(key);
    // Setting the same value again causes no file write. The variant compares the type too, so int
    // 1 over float 1 counts as a change.
    if (it != values_.end() && it->second == v) return;
    values_.insert_or_assign(std::string(key), std::move(v));
    dirty_ = true;
}

void preferences::set_int(std::string_view key, int v) {
    set(key, v);
}
void preferences::set_float(std::string_view key, float v) {
    // JSON has no number form for NaN or infinity, so such a value could not be read back.
    if (!std::isfinite(v)) {
        if (log_)
            log_->error("preferences: \"" + std::string(key) +
                        "\" not set: the value is not a finite number");
        return;
    }
    set(key, v);
}
void preferences::set_string(std::string_view key, std::string_view v) {
    set(key, std::string(v));
}
bool preferences::has_key(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void preferences::delete_key(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void preferences::delete_all() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool preferences::flush() {
    if (!dirty_) return true;
    json j = json::object();
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[k] = {{"float", json_float(*f)}};
        else
            j[k] = {{"text", std::get<std::string>(v)}};
    }
    write_options options = write_options_;
    if (keep_damaged_) options.backup_suffix = ".corrupt";
    std::string err;
    if (!write_file_atomic(file_, j.dump(2) + "\n", &err, options)) {
        // Logged only for the first failure in a row, since a dirty store is tried again on every
        // call.
        if (log_ && !write_failed_) log_->error("preferences not saved: " + err);
        write_failed_ = true;
        return false;
    }
    dirty_ = false;
    keep_damaged_ = false;
    write_failed_ = false;
    return true;
}

}  // namespace engine
