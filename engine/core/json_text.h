// JSON text to a value, with a readable reason (line and column) when the text is not JSON; floats
// written as their shortest decimal form.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/float_chars.h"
#include "engine/core/json_reader.h"

namespace engine {

// Files nest objects and lists far less deeply than this; deeper text is refused before it is parsed, so
// nothing that walks a parsed value recursively (copies, template expansion) can run out of stack.
inline constexpr int max_json_depth = 256;

// The deepest nesting of objects and lists in JSON text (strings and comments skipped); stops counting
// once past `limit`.
inline int json_nesting_depth(std::string_view text, int limit = max_json_depth) {
    int depth = 0, deepest = 0;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = std::min(text.find("*/", i + 2), text.size()) + 1;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

template <class Json = nlohmann::json>
std::optional<Json> parse_json_text(std::string_view text, std::string* error, bool allow_comments = false) {
    // Well-formed text (every file the game writes or ships) takes the quick reader; the rest, and
    // every error message, nlohmann's parser.
    if (auto quick = json_reader<Json>(text, allow_comments, max_json_depth).read()) return quick;
    if (json_nesting_depth(text) > max_json_depth) {
        if (error) *error = "nested more than " + std::to_string(max_json_depth) + " levels deep";
        return std::nullopt;
    }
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
    } catch (const typename Json::exception& e) {  // e.g. a number beyond a double ("1e400")
        if (error) *error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
}

// Made once, in json_text.cpp, for the two flavours the engine reads: the parser is the same optimised
// code whichever file asks for it.
extern template std::optional<nlohmann::json> parse_json_text<nlohmann::json>(std::string_view, std::string*,
                                                                              bool);
extern template std::optional<nlohmann::ordered_json> parse_json_text<nlohmann::ordered_json>(
    std::string_view, std::string*, bool);

// A JSON number that reads as a float without turning infinite: finite and within ±FLT_MAX. Every
// float read from a file goes through this, so 1e39 is refused instead of loading as infinity.
template <class Json>
bool is_float_number(const Json& j) {
    if (!j.is_number()) return false;
    const double d = j.template get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// A JSON number that fits the integer type T (whole, in range).
template <class T, class Json>
bool is_whole_number_of(const Json& j) {
    if (j.is_number_unsigned())
        return j.template get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max());
    if (j.is_number_integer()) {
        const auto v = j.template get<std::int64_t>();
        return v >= std::int64_t(std::numeric_limits<T>::lowest()) &&
               (std::is_unsigned_v<T> || v <= std::int64_t(std::numeric_limits<T>::max()));
    }
    return false;
}

// The double that prints as the float's shortest decimal form (0.1f -> 0.1, not 0.10000000149011612),
// and reads back as the same float. A value that is not finite is written as the nearest one that is
// (NaN as 0), so nothing written can be refused when it is read back.
inline double json_float(float f) {
    if (std::isnan(f)) f = 0;
    if (std::isinf(f)) f = f > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    char buf[32];
    auto res = float_to_chars(buf, buf + sizeof buf, f);
    double d = f;
    float_from_chars(buf, res.ptr, d);
    // The shortest form of the largest floats (3.4028235e+38) is just above the float range as a double.
    return std::fabs(d) <= std::numeric_limits<float>::max() ? d : static_cast<double>(f);
}

}  // namespace engine
