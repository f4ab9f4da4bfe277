// A quick reader for well-formed JSON text: one pass, strings copied by runs, numbers converted with
// from_chars. It gives up (nullopt, no reason) on anything it does not fully handle: \u escapes, numbers
// beyond the integer or double range, nesting deeper than `max_depth`, and every kind of malformed
// text. Where it gives an answer it is the value nlohmann's parser reads from the same text (same
// number kinds, the last of duplicate keys); where it gives up, the caller asks nlohmann's parser,
// which reads the value or names the error.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/core/float_chars.h"

namespace engine {

template <class Json>
class json_reader {
public:
    json_reader(std::string_view text, bool allow_comments, int max_depth)
        : p_(text.data()),
          end_(text.data() + text.size()),
          comments_(allow_comments),
          max_depth_(max_depth) {}

    std::optional<Json> read() {
        Json out;
        if (!skip_space() || p_ == end_ || !value(out, 0) || !skip_space() || p_ != end_) return std::nullopt;
        return out;
    }

private:
    // Spaces, tabs, line breaks and (when allowed) comments; false on a lone or unclosed comment, and on a
    // NUL byte in one (nlohmann ends a line comment there and refuses it in a block).
    bool skip_space() {
        while (p_ != end_) {
            const char c = *p_;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++p_;
            } else if (c == '/' && comments_ && end_ - p_ >= 2 && p_[1] == '/') {
                p_ += 2;
                while (p_ != end_ && *p_ != '\n' && *p_ != '\r')
                    if (*p_++ == '\0') return false;
            } else if (c == '/' && comments_ && end_ - p_ >= 2 && p_[1] == '*') {
                const std::string_view rest(p_ + 2, static_cast<std::size_t>(end_ - p_ - 2));
                const auto close = rest.find("*/");
                if (close == std::string_view::npos ||
                    rest.substr(0, close).find('\0') != std::string_view::npos)
                    return false;
                p_ += 2 + close + 2;
            } else {
                return c != '/';
            }
        }
        return true;
    }

    bool value(Json& out, int depth) {
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"': {
                typename Json::string_t s;
                if (!string(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                return literal("true", out, true);
            case 'f':
                return literal("false", out, false);
            case 'n':
                return literal("null", out, nullptr);
            default:
                return number(out);
        }
    }

    bool object(Json& out, int depth) {
        if (depth > max_depth_) return false;
        ++p_;
        out = Json::object();
        auto& members = *out.template get_ptr<typename Json::object_t*>();
        if (!skip_space() || p_ == end_) return false;
        if (*p_ == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            if (*p_ != '"') return false;
            typename Json::string_t key;
            if (!string(key) || !skip_space() || p_ == end_ || *p_ != ':') return false;
            ++p_;
            if (!skip_space() || p_ == end_) return false;
            // Like nlohmann's reader: the slot is found (or made) first, so a repeated key keeps its
            // first place and takes the last value.
            if (!value(members[std::move(key)], depth) || !skip_space() || p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            if (!skip_space() || p_ == end_) return false;
        }
    }

    bool array(Json& out, int depth) {
        if (depth > max_depth_) return false;
        ++p_;
        out = Json::array();
        auto& items = *out.template get_ptr<typename Json::array_t*>();
        if (!skip_space() || p_ == end_) return false;
        if (*p_ == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            items.emplace_back();
            if (!value(items.back(), depth) || !skip_space() || p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            if (!skip_space() || p_ == end_) return false;
        }
    }

    template <class V>
    bool literal(std::string_view word, Json& out, V v) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        out = v;
        return true;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool number(Json& out) {
        const char* start = p_;
        const char* q = p_;
        if (q != end_ && *q == '-') ++q;
        if (q == end_ || !digit(*q)) return false;
        if (*q == '0') {
            ++q;
        } else {
            while (q != end_ && digit(*q)) ++q;
        }
        bool whole = true;
        if (q != end_ && *q == '.') {
            whole = false;
            ++q;
            if (q == end_ || !digit(*q)) return false;
            while (q != end_ && digit(*q)) ++q;
        }
        if (q != end_ && (*q == 'e' || *q == 'E')) {
            whole = false;
            ++q;
            if (q != end_ && (*q == '+' || *q == '-')) ++q;
            if (q == end_ || !digit(*q)) return false;
            while (q != end_ && digit(*q)) ++q;
        }
        p_ = q;
        if (whole && *start == '-') return convert<typename Json::number_integer_t>(start, q, out);
        if (whole) return convert<typename Json::number_unsigned_t>(start, q, out);
        return convert<typename Json::number_float_t>(start, q, out);
    }

    // Out of range (a whole number past 64 bits, a double's overflow or underflow) is left to nlohmann,
    // which reads some of those as floats or zero.
    template <class N>
    static bool convert(const char* from, const char* to, Json& out) {
        N n{};
        std::from_chars_result r;
        if constexpr (std::is_floating_point_v<N>)
            r = float_from_chars(from, to, n);  // the web build's library has no floating from_chars
        else
            r = std::from_chars(from, to, n);
        auto [ptr, ec] = r;
        if (ec != std::errc() || ptr != to) return false;
        out = n;
        return true;
    }

    // A string at p_ (on its opening quote) into s. Bytes above 0x7f must form well-formed UTF-8, as
    // nlohmann requires.
    bool string(typename Json::string_t& s) {
        ++p_;
        const char* run = p_;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                s.append(run, p_);
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                s.append(run, p_);
                if (++p_ == end_) return false;
                switch (*p_) {
                    case '"':
                        s += '"';
                        break;
                    case '\\':
                        s += '\\';
                        break;
                    case '/':
                        s += '/';
                        break;
                    case 'b':
                        s += '\b';
                        break;
                    case 'f':
                        s += '\f';
                        break;
                    case 'n':
                        s += '\n';
                        break;
                    case 'r':
                        s += '\r';
                        break;
                    case 't':
                        s += '\t';
                        break;
                    default:
                        return false;  // \u and anything unknown
                }
                run = ++p_;
            } else if (c < 0x80) {
                ++p_;
            } else if (!utf8_sequence()) {
                return false;
            }
        }
        return false;
    }

    // One well-formed UTF-8 sequence of two to four bytes at p_ (RFC 3629), stepping past it.
    bool utf8_sequence() {
        const auto b = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const auto tail = [&](std::ptrdiff_t i, unsigned lo = 0x80, unsigned hi = 0xbf) {
            return end_ - p_ > i && b(i) >= lo && b(i) <= hi;
        };
        const unsigned c = b(0);
        int length = 0;
        if (c >= 0xc2 && c <= 0xdf)
            length = tail(1) ? 2 : 0;
        else if (c == 0xe0)
            length = tail(1, 0xa0) && tail(2) ? 3 : 0;
        else if ((c >= 0xe1 && c <= 0xec) || c == 0xee || c == 0xef)
            length = tail(1) && tail(2) ? 3 : 0;
        else if (c == 0xed)
            length = tail(1, 0x80, 0x9f) && tail(2) ? 3 : 0;
        else if (c == 0xf0)
            length = tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
        else if (c >= 0xf1 && c <= 0xf3)
            length = tail(1) && tail(2) && tail(3) ? 4 : 0;
        else if (c == 0xf4)
            length = tail(1, 0x80, 0x8f) && tail(2) && tail(3) ? 4 : 0;
        p_ += length;
        return length != 0;
    }

    const char* p_;
    const char* end_;
    bool comments_;
    int max_depth_;
};

}  // namespace engine
