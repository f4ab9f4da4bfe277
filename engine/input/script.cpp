/*
 * Turns script text into a list of checked actions, one source line at a time. parse_script cuts
 * the text at newlines, tokenize splits a line into words, and parse_line picks the action by the
 * first word and fills in the fields it uses. Helpers throw parse_failure with the bare reason;
 * parse_script catches it and adds the script name and line number. The first bad line ends the
 * parse, and the actions read before it are dropped.
 */
#include "engine/input/script.h"

#include <cmath>

#include "engine/core/files.h"
#include "engine/core/float_chars.h"

namespace engine {

// Returns the same words parse_line accepts after "expect", so a failure message reads like the
// script line.
std::string_view expect_name(expect_kind k) {
    switch (k) {
        case expect_kind::right:
            return "right";
        case expect_kind::wrong:
            return "wrong";
        case expect_kind::complete:
            return "complete";
        case expect_kind::failed:
            return "failed";
    }
    // Reached only when k holds a value outside the enum.
    return "right";
}

namespace {

// The string is built from the range buf..end that was written, so no terminator is needed. A
// failed conversion prints as "?".
std::string format_number(float v) {
    char buf[32];
    auto [end, ec] = engine::float_to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Carries the reason alone; the code that throws it does not know the line number.
struct parse_failure {
    std::string message;
};

// Splits a line into words; "double quotes" keep spaces; an unquoted # starts a comment.
std::vector<std::string> tokenize(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word begins, so the # in Panel#2 stays part of that word.
        if (c == '#') break;
        std::string word;
        // A quote counts only as the first character of a word, and there is no escape for a quote
        // inside one. tap "A B/C" gives the two words tap and A B/C, and "" gives an empty word.
        if (c == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw parse_failure{"unclosed quote"};
            word = std::string(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        out.push_back(std::move(word));
    }
    return out;
}

// Accepts s only if the whole of it is one finite number: "3px" fails because characters are left
// over, and infinities and NaN fail the last test. The plus sign is removed first because
// from_chars style parsing does not take one.
template <class F>
bool parse_real(std::string_view s, F& out) {
    if (s.empty()) return false;
    if (s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = engine::float_from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Whole words only, as in parse_real, but a leading plus is refused. A value too large for long
// fails instead of wrapping.
bool parse_long(std::string_view s, long& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// what is the verb being parsed; it opens the message so the user sees which action rejected the
// word.
double number(const std::string& s, const char* what) {
    double v = 0;
    if (!parse_real(s, v)) throw parse_failure{std::string(what) + ": \"" + s + "\" is not a number"};
    return v;
}

// "w:1.5,-2" becomes a world target at (1.5, -2). Text without a w: or s: prefix is taken as an
// object path and is not checked further.
script_target target(const std::string& s) {
    script_target t;
    if (s.size() >= 2 && (s[0] == 'w' || s[0] == 's') && s[1] == ':') {
        std::string_view rest = std::string_view(s).substr(2);
        auto comma = rest.find(',');
        float x = 0, y = 0;
        // The second number runs to the end of the word, so a third coordinate as in "s:1,2,3" is
        // an error.
        if (comma == std::string_view::npos || !parse_real(rest.substr(0, comma), x) ||
            !parse_real(rest.substr(comma + 1), y))
            throw parse_failure{"bad target \"" + s + "\" (expected " + s.substr(0, 2) + "X,Y)"};
        t.type = s[0] == 'w' ? script_target::kind::world : script_target::kind::screen;
        t.point = {x, y};
        return t;
    }
    if (s.empty()) throw parse_failure{"empty target"};
    t.type = script_target::kind::object;
    t.path = s;
    return t;
}

// lo and hi count arguments without the verb: drag with 2 to 3 means 3 or 4 words. w must not be
// empty, or the unsigned subtraction would wrap.
void arity(const std::vector<std::string>& w, std::size_t lo, std::size_t hi, const char* usage) {
    if (w.size() - 1 < lo || w.size() - 1 > hi) throw parse_failure{std::string("usage: ") + usage};
}

// Needs at least one word, which parse_script ensures by skipping blank lines. Fields the verb
// does not use keep their defaults.
script_action parse_line(const std::vector<std::string>& w) {
    script_action a;
    const std::string& verb = w[0];
    using k = script_action::kind;
    if (verb == "wait") {
        arity(w, 1, 1, "wait SECONDS");
        a.type = k::wait;
        a.seconds = number(w[1], "wait");
        // Zero is allowed; the player still spends one frame on it.
        if (a.seconds < 0) throw parse_failure{"wait: seconds must not be negative"};
    } else if (verb == "frames") {
        arity(w, 1, 1, "frames N");
        a.type = k::frames;
        if (!parse_long(w[1], a.frames) || a.frames < 1)
            throw parse_failure{"frames: \"" + w[1] + "\" is not a whole number of at least 1"};
    } else if (verb == "tap" || verb == "press") {
        arity(w, 1, 1,
              verb == "tap" ? "tap TARGET (quote a path that has spaces)"
                            : "press TARGET (quote a path that has spaces)");
        a.type = verb == "tap" ? k::tap : k::press;
        a.from = target(w[1]);
    } else if (verb == "release") {
        arity(w, 0, 0, "release");
        a.type = k::release;
    } else if (verb == "drag") {
        arity(w, 2, 3, "drag FROM TO [SECONDS] (quote a path that has spaces)");
        a.type = k::drag;
        a.from = target(w[1]);
        a.to = target(w[2]);
        a.seconds = w.size() > 3 ? number(w[3], "drag") : default_drag_seconds;
        // The player divides elapsed time by this value, so zero must not get through.
        if (a.seconds <= 0) throw parse_failure{"drag: seconds must be positive"};
    } else if (verb == "stroke") {
        // The last word is the duration when it is a number.
        std::size_t n = w.size();
        a.seconds = default_stroke_seconds;
        double seconds = 0;
        // For "stroke A B 2", n drops from 4 to 3 and the path is A, B. For "stroke A 2" it drops
        // to 2, which is one target too few. A final target whose name is a number is therefore
        // read as the duration.
        if (n > 2 && parse_real(w[n - 1], seconds)) {
            a.seconds = seconds;
            --n;
        }
        if (n < 3)
            throw parse_failure{"usage: stroke TARGET TARGET ... [SECONDS] (quote a path that has spaces)"};
        if (a.seconds <= 0) throw parse_failure{"stroke: seconds must be positive"};
        a.type = k::stroke;
        for (std::size_t i = 1; i < n; ++i) a.path.push_back(target(w[i]));
    } else if (verb == "touch") {
        arity(w, 3, 3, "touch down|move|up ID TARGET (quote a path that has spaces)");
        if (w[1] == "down")
            a.type = k::touch_down;
        else if (w[1] == "move")
            a.type = k::touch_move;
        else if (w[1] == "up")
            a.type = k::touch_up;
        else
            throw parse_failure{"touch: \"" + w[1] + "\" is not down, move or up"};
        // Kept as long until the range check has passed, so narrowing to int cannot change the
        // value.
        long id = 0;
        if (!parse_long(w[2], id) || id < 0 || id > 9)
            throw parse_failure{"touch: finger id \"" + w[2] + "\" is not 0..9"};
        a.finger = static_cast<int>(id);
        a.from = target(w[3]);
    } else if (verb == "pinch") {
        arity(w, 3, 4, "pinch TARGET FROM TO [SECONDS] (FROM and TO: pixels between the fingers)");
        a.type = k::pinch;
        a.from = target(w[1]);
        a.spread_from = static_cast<float>(number(w[2], "pinch"));
        a.spread_to = static_cast<float>(number(w[3], "pinch"));
        if (a.spread_from < 1 || a.spread_to < 1)
            throw parse_failure{"pinch: spreads must be at least 1 pixel"};
        a.seconds = w.size() > 4 ? number(w[4], "pinch") : default_drag_seconds;
        if (a.seconds <= 0) throw parse_failure{"pinch: seconds must be positive"};
    } else if (verb == "rotate") {
        arity(w, 1, 2, "rotate TARGET [SECONDS]");
        a.type = k::rotate;
        a.from = target(w[1]);
        a.seconds = w.size() > 2 ? number(w[2], "rotate") : default_rotate_seconds;
        if (a.seconds <= 0) throw parse_failure{"rotate: seconds must be positive"};
    } else if (verb == "tilt") {
        arity(w, 3, 3, "tilt X Y Z");
        a.type = k::tilt;
        a.tilt = {static_cast<float>(number(w[1], "tilt")), static_cast<float>(number(w[2], "tilt")),
                  static_cast<float>(number(w[3], "tilt"))};
    } else if (verb == "shake") {
        arity(w, 0, 0, "shake");
        a.type = k::shake;
    } else if (verb == "orient") {
        arity(w, 1, 1, "orient NAME");
        a.type = k::orient;
        auto o = orientation_from_name(w[1]);
        // unknown has a name in the enum table, so it must be refused separately from a failed
        // lookup.
        if (!o || *o == device_orientation::unknown)
            throw parse_failure{"orient: \"" + w[1] +
                                "\" is not one of portrait, portrait_upside_down, landscape_left, "
                                "landscape_right, face_up, face_down"};
        a.orientation = *o;
    } else if (verb == "screenshot") {
        arity(w, 1, 1, "screenshot FILE");
        a.type = k::screenshot;
        a.file = w[1];
    } else if (verb == "expect") {
        arity(w, 1, 1, "expect right|wrong|complete|failed");
        a.type = k::expect;
        if (w[1] == "right")
            a.expect = expect_kind::right;
        else if (w[1] == "wrong")
            a.expect = expect_kind::wrong;
        else if (w[1] == "complete")
            a.expect = expect_kind::complete;
        else if (w[1] == "failed")
            a.expect = expect_kind::failed;
        else
            throw parse_failure{"expect: \"" + w[1] + "\" is not right, wrong, complete or failed"};
    } else {
        throw parse_failure{"unknown action \"" + verb + "\""};
    }
    return a;
}

}  // namespace

// Coordinates are formatted again from the stored floats, so the digits may differ from those in
// the script.
std::string script_target::text() const {
    switch (type) {
        case kind::object:
            return path;
        case kind::world:
            return "w:" + format_number(point.x) + "," + format_number(point.y);
        case kind::screen:
            return "s:" + format_number(point.x) + "," + format_number(point.y);
    }
    return path;
}

std::optional<input_script> parse_script(std::string_view text, std::string_view name, std::string* error) {
    input_script s;
    s.name = std::string(name);
    int line_no = 0;
    std::size_t pos = 0;
    // The loop leaves through the break below. With <=, empty text or a final newline gives one
    // last empty line, which adds no action.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        ++line_no;
        try {
            auto words = tokenize(line);
            if (!words.empty()) {
                script_action a = parse_line(words);
                a.line = line_no;
                s.actions.push_back(std::move(a));
            }
        } catch (const parse_failure& f) {
            if (error)
                *error = (name.empty() ? "" : std::string(name) + ": ") + "line " + std::to_string(line_no) +
                         ": " + f.message;
            return std::nullopt;
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return s;
}

// The path doubles as the script name in parse errors. A read error has no line number, and error
// may be null in both cases.
std::optional<input_script> load_script(const std::filesystem::path& file, std::string* error) {
    std::string err;
    auto text = read_file(file, &err);
    if (!text) {
        if (error) *error = file.string() + ": " + err;
        return std::nullopt;
    }
    return parse_script(*text, file.string(), error);
}

}  // namespace engine
