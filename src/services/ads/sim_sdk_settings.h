// Settings of the simulated ad SDK: per-format fill rate, load latency and show behaviour, read from a
// JSON file (the --ad-config flag). Without a file every load fills after 0.3 s.
//
//   {
//     "latency": 0.3, "fill": 1,               // defaults for every format
//     "init_latency": 0.1,
//     "interstitial": {"fill": 0.5, "fail_to_show": true},
//     "rewarded": {"latency": 1.5, "opens": false},
//     "banner": {"fill": 0}
//   }
//
// "fill" is the chance (0..1) that a load gets an ad, "latency" the seconds until a load completes,
// "fail_to_show" makes every show of that format fail, "opens": false makes a show hang without ever
// appearing. Comments are allowed; an unknown key or a value out of range is an error naming the key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sim_ads {

enum class ad_format { banner, interstitial, rewarded };
std::string_view format_name(ad_format f);

struct format_settings {
    double fill = 1;            // chance that a load fills
    double latency = 0.3;       // seconds from request to completion
    bool fail_to_show = false;  // full-screen formats: every show fails
    bool opens = true;          // full-screen formats: false leaves a show hanging, never presented
};

struct settings {
    double init_latency = 0.1;        // seconds until initialisation completes
    double close_button_delay = 2;    // interstitial: seconds before the close button appears
    double reward_countdown = 5;      // rewarded: seconds to watch before the reward is earned
    double earned_close_delay = 0.5;  // rewarded: seconds the card stays up after the reward
    std::uint64_t seed = 1;           // fill decisions
    format_settings banner, interstitial, rewarded;

    format_settings& of(ad_format f);
    const format_settings& of(ad_format f) const;
};

// Null with "NAME: key: what is wrong" in *error.
std::optional<settings> parse_settings(std::string_view json_text, std::string_view name, std::string* error);
std::optional<settings> load_settings(const std::filesystem::path& file, std::string* error);

}  // namespace sim_ads
