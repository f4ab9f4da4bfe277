// Where players get stuck: per-level figures over the event logs of many players (one log each).
//
// A player's log is cut into attempts: each "LevelStart_N" opens an attempt of level N that lasts until
// the next start. In an attempt, "LevelComplete_N" completes the level, "LevelFailed_N" fails it (by the
// timer when "LF_Level_1_Time0" is in the same attempt, otherwise by a wrong answer), and "GP_Skip"
// followed by the start of another level without a completion skips it. Hints count by the level their
// event names: "GH_<hint>_Level_N" is a hint bought with coins, "GH_<k>_Rew_Level_N" a hint ad asked for.
// An attempt lasts from its start to its last event of these kinds (or "LevelRestart_N"); other events in
// between, such as the next launch's session events, do not lengthen it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "src/services/analytics/report/event_log.h"

namespace mindbend::report {

// The levels the funnel always shows, the game's level count; levels seen beyond it are added up to
// `highest_level`; events naming higher levels are ignored.
inline constexpr int funnel_levels = 200;
inline constexpr int highest_level = 9999;

struct level_figures {
    int level = 0;
    // Players who...
    int started = 0;
    int completed = 0;
    int failed = 0;        // failed at least once, either way
    int failed_timer = 0;  // ran out of time at least once
    int failed_wrong = 0;  // gave a wrong answer at least once
    int skipped = 0;
    // Over the players who completed it: attempts up to and including the first completion, and the
    // seconds those attempts lasted (each from its start to its last event).
    std::optional<double> median_attempts;
    std::optional<double> median_seconds;
    int hints_bought = 0;  // hints bought with coins, all players
    int hint_ads = 0;      // hint ads asked for, all players

    // Completed over started; nullopt when nobody started it.
    std::optional<double> completion_rate() const;
};

struct play_report {
    int players = 0;
    int unreadable_lines = 0;
    std::vector<level_figures> levels;  // levels 1..N in order

    // Up to n started levels with the lowest completion rate (ties: more players first, then lower level).
    std::vector<const level_figures*> worst(std::size_t n) const;
};

play_report build_play_report(const std::vector<event_log>& players);

}  // namespace mindbend::report
