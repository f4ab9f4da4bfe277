// The audio mixer: named output groups ("Music" and "SFX") whose volume is set in decibels. 0 dB plays a
// group at full level, -80 dB (or less) silences it completely; in between a level of d dB scales the
// group's sources by 10^(d/20).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class audio_mixer {
public:
    static constexpr float silent_db = -80.0f;

    audio_mixer();

    // False (and nothing changes) for a group the mixer does not have or a level that is not a number.
    bool set_group_db(std::string_view group, float db);
    // The group's level in decibels; 0 for a group the mixer does not have.
    float group_db(std::string_view group) const;
    // The group's linear gain; sources outside any group (empty name) play at 1.
    float group_gain(std::string_view group) const;
    bool has_group(std::string_view group) const;

    static float db_to_gain(float db);

    // Called after every level change (the audio system applies it to the playing sounds at once).
    void on_change(std::function<void()> fn) { changed_ = std::move(fn); }

private:
    std::map<std::string, float, std::less<>> db_;
    std::function<void()> changed_;
};

}  // namespace engine
