// JSON text to a value, with a readable reason (line and column) when the text is not JSON; floats
// written as their shortest decimal form.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/float_chars.h"

namespace engine {

template <class Json = nlohmann::json>
std::optional<Json> parse_json_text(std::string_view text, std::string* error, bool allow_comments = false) {
    try {
        return Json::parse(text, nullptr, true, allow_comments);
    } catch (const typename Json::parse_error& e) {
        if (error) {
            std::string what = e.what();
            auto at = what.find("parse error at ");
            *error =
                "not valid JSON" + (at == std::string::npos ? std::string() : " at " + what.substr(at + 15));
        }
        return std::nullopt;
    }
}

// The double that prints as the float's shortest decimal form (0.1f -> 0.1, not 0.10000000149011612),
// and reads back as the same float.
inline double json_float(float f) {
    char buf[32];
    auto res = float_to_chars(buf, buf + sizeof buf, f);
    double d = f;
    float_from_chars(buf, res.ptr, d);
    return d;
}

}  // namespace engine
