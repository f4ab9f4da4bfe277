#include "engine/core/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

// File form: {"key": {"int": 3}, "other": {"float": 0.5}, "name": {"text": "x"}} so a value keeps its type.
preferences::preferences(fs::path file, logger* log) : file_(std::move(file)), log_(log) {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::string err;
    auto text = read_file(file_, &err);
    if (text) {
        try {
            json j = json::parse(*text);
            if (!j.is_object()) throw std::runtime_error("not an object");
            for (auto& [k, v] : j.items()) {
                if (!v.is_object() || v.size() != 1) throw std::runtime_error("bad entry \"" + k + "\"");
                if (v.contains("int") && v["int"].is_number_integer()) values_[k] = v["int"].get<int>();
                else if (v.contains("float") && v["float"].is_number()) values_[k] = v["float"].get<float>();
                else if (v.contains("text") && v["text"].is_string()) values_[k] = v["text"].get<std::string>();
                else throw std::runtime_error("bad entry \"" + k + "\"");
            }
            return;
        } catch (const std::exception& e) {
            err = e.what();
        }
    }
    values_.clear();
    load_error_ = "preferences " + file_.string() + " unreadable (" + err + "); starting with defaults";
    fs::path aside = file_;
    aside += ".corrupt";
    fs::rename(file_, aside, ec);
    if (log_) log_->warn(load_error_);
}

int preferences::get_int(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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
    if (it != values_.end() && it->second == v) return;
    values_.insert_or_assign(std::string(key), std::move(v));
    dirty_ = true;
}

void preferences::set_int(std::string_view key, int v) { set(key, v); }
void preferences::set_float(std::string_view key, float v) { set(key, v); }
void preferences::set_string(std::string_view key, std::string_view v) { set(key, std::string(v)); }
bool preferences::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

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
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"float", *f}};
        else j[k] = {{"text", std::get<std::string>(v)}};
    }
    std::string err;
    if (!write_file_atomic(file_, j.dump(2) + "\n", &err)) {
        if (log_) log_->error("preferences not saved: " + err);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
