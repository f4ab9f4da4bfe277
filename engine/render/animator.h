// A small keyframe animator. It plays one state at a time (see animation_clip.h): each frame it moves
// the state's time on, calls the events passed, samples every track onto its target, and follows a
// transition when its trigger or bool is set. Enabling the animator plays the default state from the
// start; disabling it freezes everything where it is.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/animation_clip.h"

namespace engine {

class animator : public component {
public:
    std::vector<animation_state> states;
    std::string default_state;  // empty: the first state
    float speed = 1;

    // Starts a state at a point of its length (0..1); an unknown name is logged and ignored.
    void play(std::string_view state, float normalized_time = 0);
    void play_default();
    void set_trigger(std::string_view name) { triggers_.insert(std::string(name)); }
    void reset_trigger(std::string_view name) { triggers_.erase(std::string(name)); }
    void set_bool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool get_bool(std::string_view name) const;

    // The playing state's name; empty before the first play.
    std::string_view current_state() const;
    bool is_in_state(std::string_view name) const { return current_state() == name; }
    // Time into the state over its length; looping states count their loops (2.5: half-way through the
    // third pass).
    float normalized_time() const;
    float state_time() const { return time_; }
    // A non-looping state that reached its end (and had no next state).
    bool finished() const { return finished_; }
    // Raised with the state's name when a non-looping state reaches its end.
    signal<std::string>& on_finished() { return finished_signal_; }

    // Applies the current state's tracks at its current time.
    void sample();

    void on_enable() override;
    void update() override;

private:
    const animation_state* state() const;
    void fire_events(float after, float up_to, bool inclusive);
    bool follow_transitions();

    int current_ = -1;
    float time_ = 0;
    float fired_up_to_ = -1;  // events at or before this time have run in this pass
    int loops_ = 0;
    bool finished_ = false;
    unsigned plays_ = 0;  // counts play() calls, so an event that switches state stops the old pass
    std::vector<handle<object>> targets_;
    std::set<std::string> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::set<std::string> reported_;  // problems logged once
    signal<std::string> finished_signal_;
};

}  // namespace engine
