/*
 * Cuts marked-up text into runs of a single style. The parser gathers plain characters in a
 * pending buffer and, at each accepted tag, flushes them under the old style before switching to
 * the new one. Open tags live in a style_state: a stack each for colours and sizes, and a counter
 * for bold. A rejected tag changes no state, and its characters go into the buffer like any
 * others.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/core/float_chars.h"

namespace engine {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<color> parse_color(std::string_view v) {
    // Strips one matching pair of quotes; the length test keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        float ch[4] = {1, 1, 1, 1};
        // Reads two digits per channel; the length check above guarantees that i + 1 is in range.
        // "#FF8000" gives 1, 128/255 (about 0.5) and 0, and alpha stays 1.
        for (std::size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
            int hi = hex_digit(v[i]), lo = hex_digit(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return color{ch[0], ch[1], ch[2], ch[3]};
    }
    struct named {
        std::string_view name;
        color c;
    };
    static constexpr named names[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},      {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},        {"orange", {1, 0.65f, 0, 1}},    {"purple", {0.5f, 0, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    };
    // The comparison is exact, and apply_tag lowers only the tag's name, so colour names match in
    // lower case only.
    for (auto& n : names)
        if (n.name == v) return n.c;
    return std::nullopt;
}

// A percentage is relative to the size in force: with current 40, "150%" gives 60, and "50%"
// inside another "50%" gives 10. The number must use up the whole value, so "12px" is refused, as
// are zero and negative sizes.
std::optional<float> parse_size(std::string_view v, float current) {
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty()) return std::nullopt;
    float n = 0;
    auto [end, ec] = engine::float_from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(n) || n <= 0) return std::nullopt;
    return percent ? current * n / 100.0f : n;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The three parts are independent, so closers may interleave: "<b><color=red>x</b></color>" is
// accepted.
struct style_state {
    std::vector<color> colors;
    std::vector<float> sizes;
    int bold_depth = 0;
};

// Applies the tag between '<' and '>' (exclusive); false when it is not a tag we know in a form we accept.
bool apply_tag(std::string_view tag, style_state& st, const color& base_color, float base_size) {
    auto eq = tag.find('=');
    std::string name = lower(tag.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
    bool has_value = eq != std::string_view::npos;
    if (name == "b" && !has_value) {
        ++st.bold_depth;
        return true;
    }
    if (name == "/b" && !has_value) {
        if (st.bold_depth == 0) return false;
        --st.bold_depth;
        return true;
    }
    if (name == "color" && has_value) {
        auto c = parse_color(value);
        if (!c) return false;
        // The factor is the base alpha, not the enclosing tag's, so nested colours do not fade
        // each other.
        c->a *= base_color.a;
        st.colors.push_back(*c);
        return true;
    }
    if (name == "/color" && !has_value) {
        if (st.colors.empty()) return false;
        st.colors.pop_back();
        return true;
    }
    if (name == "size" && has_value) {
        auto s = parse_size(value, st.sizes.empty() ? base_size : st.sizes.back());
        if (!s) return false;
        st.sizes.push_back(*s);
        return true;
    }
    if (name == "/size" && !has_value) {
        if (st.sizes.empty()) return false;
        st.sizes.pop_back();
        return true;
    }
    return false;
}

}  // namespace

std::vector<rich_span> parse_rich_text(std::string_view text, color base_color, float base_size,
                                       bool base_bold) {
    std::vector<rich_span> out;
    style_state st;
    std::string pending;
    auto current = [&] {
        return rich_span{{},
                         st.colors.empty() ? base_color : st.colors.back(),
                         st.sizes.empty() ? base_size : st.sizes.back(),
                         base_bold || st.bold_depth > 0};
    };
    rich_span style = current();
    auto flush = [&] {
        if (pending.empty()) return;
        // Joins neighbours of equal style: "a<b></b>c" yields one span, "ac".
        if (!out.empty() && out.back().color == style.color && out.back().size == style.size &&
            out.back().bold == style.bold) {
            out.back().text += pending;
        } else {
            rich_span s = style;
            s.text = pending;
            out.push_back(std::move(s));
        }
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            // A '<' with another '<' before the next '>' is literal: in "1 < 2 <b>x" the first
            // stays as text and the second still opens bold.
            std::size_t next_open = text.find('<', i + 1);
            if (close != std::string_view::npos &&
                (next_open == std::string_view::npos || next_open > close)) {
                // Works on a copy so that st changes only once the tag is accepted.
                style_state trial = st;
                if (apply_tag(text.substr(i + 1, close - i - 1), trial, base_color, base_size)) {
                    // Must run before style is replaced, because flush labels the pending text
                    // with style.
                    flush();
                    st = std::move(trial);
                    style = current();
                    i = close + 1;
                    continue;
                }
            }
        }
        pending += text[i++];
    }
    flush();
    return out;
}

std::string strip_rich_text(std::string_view text) {
    std::string out;
    // Colour and size here are placeholders: they end up in the spans, not in the text, and do not
    // affect which tags are accepted.
    for (auto& s : parse_rich_text(text, color::white(), 1, false)) out += s.text;
    return out;
}

}  // namespace engine
