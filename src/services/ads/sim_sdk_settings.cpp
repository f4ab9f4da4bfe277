/*
 * Turns a JSON text into a settings value, or into nothing plus a message naming the source and
 * the key at fault. parse_settings starts from the built-in defaults and walks the object twice:
 * first the keys that apply to every format, then the general keys and the per-format objects. The
 * reader checks each value before storing it, and the first bad one ends the parse, so callers do
 * not receive half-read settings.
 */
#include "src/services/ads/sim_sdk_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json_text.h"

namespace sim_ads {

using json = nlohmann::json;

// These names are also the JSON keys of the format objects, so changing one changes which files
// parse.
std::string_view format_name(ad_format f) {
    switch (f) {
        case ad_format::banner:
            return "banner";
        case ad_format::interstitial:
            return "interstitial";
        case ad_format::rewarded:
            return "rewarded";
    }
    return "banner";
}

// Returns a reference into this object, so the parser writes through it. Whatever is neither
// banner nor interstitial gets the rewarded settings.
format_settings& settings::of(ad_format f) {
    return f == ad_format::banner ? banner : f == ad_format::interstitial ? interstitial : rewarded;
}
const format_settings& settings::of(ad_format f) const {
    // The other overload only picks a member and writes nothing, and its result becomes const
    // again on return.
    return const_cast<settings&>(*this).of(f);
}

namespace {

// The parser looks up format objects in this list, so a format left out of it is rejected as an
// unknown key.
constexpr ad_format all_formats[] = {ad_format::banner, ad_format::interstitial, ad_format::rewarded};

// Keeps a view of the name and a pointer to the caller's string, so both must outlive it. The
// pointer may be null when no message is wanted.
struct reader {
    std::string_view name;
    std::string* error;

    // Returns false every time, so a check can report and leave in one statement.
    bool fail(const std::string& key, const std::string& what) const {
        if (error) *error = std::string(name) + ": " + key + ": " + what;
        return false;
    }
    bool seconds(const json& v, const std::string& key, double& out) const {
        // The type test must come first, because get<double> throws on a string or an object. Both
        // bounds are allowed, and out keeps its old value on failure.
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 3600)
            return fail(key, "expected seconds from 0 to 3600");
        out = v.get<double>();
        return true;
    }
    bool chance(const json& v, const std::string& key, double& out) const {
        if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
            return fail(key, "expected a fill rate from 0 to 1");
        out = v.get<double>();
        return true;
    }
    bool flag(const json& v, const std::string& key, bool& out) const {
        if (!v.is_boolean()) return fail(key, "expected true or false");
        out = v.get<bool>();
        return true;
    }
    // One format key ("fill", "latency", ...) into the given formats' settings.
    bool format_key(const std::string& key, const json& v, const std::string& where,
                    std::initializer_list<format_settings*> targets, bool full_screen) const {
        // The value is checked once and then written to every target, so a bad one changes none of
        // them. The prefix in where only serves the message: "banner." and "fill" give
        // "banner.fill".
        double d = 0;
        bool b = false;
        if (key == "fill") {
            if (!chance(v, where + key, d)) return false;
            for (auto* t : targets) t->fill = d;
        } else if (key == "latency") {
            if (!seconds(v, where + key, d)) return false;
            for (auto* t : targets) t->latency = d;
        } else if (full_screen && key == "fail_to_show") {
            if (!flag(v, where + key, b)) return false;
            for (auto* t : targets) t->fail_to_show = b;
        } else if (full_screen && key == "opens") {
            if (!flag(v, where + key, b)) return false;
            for (auto* t : targets) t->opens = b;
        } else {
            // A banner also lands here for fail_to_show and opens, since those two keys are
            // accepted only with full_screen set.
            return fail(where + key,
                        full_screen ? "unknown key" : "unknown key (a banner is never shown full-screen)");
        }
        return true;
    }
};

}  // namespace

std::optional<settings> parse_settings(std::string_view text, std::string_view name, std::string* error) {
    reader r{name, error};
    std::string why;
    // The parser's message goes into a separate string first, so that fail can put the name in
    // front of it.
    auto parsed = engine::parse_json_text(text, &why, /*allow_comments=*/true);
    if (!parsed) {
        r.fail("(file)", why);
        return std::nullopt;
    }
    const json& j = *parsed;
    if (!j.is_object()) {
        r.fail("(file)", "expected an object of settings");
        return std::nullopt;
    }
    // Keys absent from the text keep the defaults of this fresh value.
    settings s;
    // Defaults for every format first, so that a format's own object overrides them whatever the order.
    for (auto& [key, v] : j.items()) {
        if (key == "fill" || key == "latency" || key == "fail_to_show" || key == "opens") {
            // Passing true accepts fail_to_show and opens at the top level, though a banner object
            // refuses them. With "fill" 0 here and "fill" 1 under "banner", banners fill and the
            // other two formats do not.
            if (!r.format_key(key, v, "", {&s.banner, &s.interstitial, &s.rewarded}, true))
                return std::nullopt;
        }
    }
    for (auto& [key, v] : j.items()) {
        // Applied by the first pass; without this skip they would be reported as unknown below.
        if (key == "fill" || key == "latency" || key == "fail_to_show" || key == "opens") continue;
        bool ok = true;
        if (key == "init_latency")
            ok = r.seconds(v, key, s.init_latency);
        else if (key == "close_button_delay")
            ok = r.seconds(v, key, s.close_button_delay);
        else if (key == "reward_countdown")
            ok = r.seconds(v, key, s.reward_countdown);
        else if (key == "earned_close_delay")
            ok = r.seconds(v, key, s.earned_close_delay);
        else if (key == "seed") {
            // Accepts 7 but refuses -1 and 7.0, as a number written with a decimal point is stored
            // as floating point.
            ok = v.is_number_unsigned() || (v.is_number_integer() && v.get<long long>() >= 0);
            if (!ok)
                r.fail(key, "expected a whole number >= 0");
            else
                s.seed = v.get<std::uint64_t>();
        } else {
            // Points into the constant list, not at a loop copy, so it stays valid after the loop.
            const ad_format* f = nullptr;
            for (const auto& candidate : all_formats)
                if (format_name(candidate) == key) f = &candidate;
            if (!f) {
                r.fail(key,
                       "unknown key (expected fill, latency, fail_to_show, opens, init_latency, "
                       "close_button_delay, reward_countdown, earned_close_delay, seed, banner, "
                       "interstitial or rewarded)");
                return std::nullopt;
            }
            if (!v.is_object()) {
                r.fail(key, "expected an object of format settings");
                return std::nullopt;
            }
            // An empty object is accepted and leaves the format with the shared defaults from the
            // first pass.
            for (auto& [fk, fv] : v.items())
                if (!r.format_key(fk, fv, key + ".", {&s.of(*f)}, *f != ad_format::banner))
                    return std::nullopt;
        }
        if (!ok) return std::nullopt;
    }
    return s;
}

// A read failure is reported by read_file itself; later errors start with the file's path.
std::optional<settings> load_settings(const std::filesystem::path& file, std::string* error) {
    auto text = engine::read_file(file, error);
    if (!text) return std::nullopt;
    return parse_settings(*text, file.string(), error);
}

}  // namespace sim_ads
