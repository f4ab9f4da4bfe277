// Compact JSON text: the same document without comments and without whitespace between tokens, for
// the installed content (players' copies need no authors' notes or indentation).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace compact_json {

// The text with `//` and `/* */` comments and the whitespace outside strings removed, every token kept
// byte for byte. Nullopt with the reason in *error when a string or a comment is not closed.
std::optional<std::string> compact(std::string_view text, std::string* error);

// Compacts one file in place, after checking that the result parses to the same document; false with
// the reason (naming the file) in *error, the file left as it was.
bool compact_file(const std::string& path, std::string* error);

}  // namespace compact_json
