/*
 * Strips JSON text in a single pass that tells strings, comments and whitespace apart, and
 * rewrites a file once the stripped text has been proved equal to the original. The pass does not
 * check JSON grammar; compact_file does that by parsing both texts before it writes.
 */
#include "tools/compact_json/compact.h"

#include "engine/core/files.h"
#include "engine/core/json_text.h"

namespace compact_json {

std::optional<std::string> compact(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why, std::size_t at) -> std::optional<std::string> {
        if (error) *error = why + " at byte " + std::to_string(at);
        return std::nullopt;
    };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
        } else if (c == '"') {
            // An escape is skipped as a pair, so in "a\"b" the inner quote does not end the
            // string. A backslash at the very end can carry i past the size, hence the >= below.
            const std::size_t start = i++;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            if (i >= text.size()) return fail("string not closed", start);
            out.append(text.substr(start, ++i - start));
        } else if (text.substr(i, 2) == "//") {
            const std::size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (text.substr(i, 2) == "/*") {
            const std::size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) return fail("comment not closed", i);
            i = end + 2;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

bool compact_file(const std::string& path, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& what) {
        if (error) *error = path + ": " + what;
        return false;
    };
    auto text = engine::read_file(path, &why);
    if (!text) return fail(why);
    auto small = compact(*text, &why);
    if (!small) return fail(why);
    auto before = engine::parse_json_text(*text, &why, /*allow_comments=*/true);
    if (!before) return fail(why);
    // Comments are not allowed this time, so one left behind would fail the parse.
    auto after = engine::parse_json_text(*small, &why);
    if (!after) return fail("compacted text does not parse: " + why);
    if (*after != *before) return fail("compacted text is a different document");
    // Bytes are only ever dropped, so equal sizes mean equal text and the write can be skipped.
    if (small->size() == text->size()) return true;
    return engine::write_file_atomic(path, *small, error);
}

}  // namespace compact_json
