// Locale-free float text in the shortest form that reads back exactly: std::to_chars/from_chars, or
// where a toolchain's library lacks their floating-point forms (the web build's), the C library's
// conversions held to the same rules (no leading spaces or '+', no hex, the whole shortest form).
#pragma once

#include <charconv>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#endif

namespace engine {

template <class F>
std::to_chars_result float_to_chars(char* first, char* last, F value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    static_assert(std::is_floating_point_v<F>);
    const int most = std::is_same_v<F, float> ? 9 : 17;
    char buf[64];
    int n = 0;
    for (int digits = 1; digits <= most; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        F back = std::is_same_v<F, float> ? static_cast<F>(std::strtof(buf, nullptr))
                                          : static_cast<F>(std::strtod(buf, nullptr));
        if (back == value || value != value) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = buf[i];
    return {first + n, std::errc()};
#endif
}

template <class F>
std::from_chars_result float_from_chars(const char* first, const char* last, F& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    static_assert(std::is_floating_point_v<F>);
    const std::string text(first, last);
    const char* s = text.c_str();
    const char* body = s[0] == '-' ? s + 1 : s;
    const bool starts_right = (*body >= '0' && *body <= '9') || *body == '.' || *body == 'i' ||
                              *body == 'I' || *body == 'n' || *body == 'N';
    const bool hex = body[0] == '0' && (body[1] == 'x' || body[1] == 'X');
    if (!starts_right || hex) return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double parsed =
        std::is_same_v<F, float> ? static_cast<double>(std::strtof(s, &end)) : std::strtod(s, &end);
    if (end == s) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - s);
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = static_cast<F>(parsed);
    return {stop, std::errc()};
#endif
}

}  // namespace engine
