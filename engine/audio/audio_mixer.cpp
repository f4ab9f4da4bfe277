/*
 * Keeps a decibel level for each of two fixed groups and converts it to a linear gain on request;
 * each accepted change calls the listener, if one is set.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {

audio_mixer::audio_mixer() : db_{{"Music", 0.0f}, {"SFX", 0.0f}} {}

bool audio_mixer::set_group_db(std::string_view group, float db) {
    auto it = db_.find(group);
    if (it == db_.end() || std::isnan(db)) return false;
    it->second = db;
    if (changed_) changed_();
    return true;
}

float audio_mixer::group_db(std::string_view group) const {
    auto it = db_.find(group);
    return it == db_.end() ? 0.0f : it->second;
}

float audio_mixer::group_gain(std::string_view group) const {
    auto it = db_.find(group);
    return it == db_.end() ? 1.0f : db_to_gain(it->second);
}

bool audio_mixer::has_group(std::string_view group) const {
    return db_.find(group) != db_.end();
}

float audio_mixer::db_to_gain(float db) {
    if (std::isnan(db) || db <= silent_db) return 0.0f;
    // A level of -20 dB gives 0.1, and positive levels give gains above 1.
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace engine
