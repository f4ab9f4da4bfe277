/*
 * Works out the per-level figures in two stages. attempts_of() replays one player's events in
 * order and cuts them into attempts; build_play_report() folds these into one record per level for
 * that player, then adds the records to the totals, so a player raises each player count of a
 * level at most once. Hints are counted straight from the events, outside the attempts. Medians
 * come last, when all players have been added.
 */
#include "src/services/analytics/report/play_report.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <string_view>

namespace mindbend::report {

namespace {

// The number after `prefix` when the name is exactly prefix + a positive whole number.
std::optional<int> numbered(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole rest must be used up: "12b" stops early and is refused, as are an empty rest and a
    // value too big for int.
    if (ec != std::errc() || end != name.data() + name.size() || n < 1 || n > highest_level)
        return std::nullopt;
    return n;
}

// The level of a hint event and whether it was an ad ("GH_2_Rew_Level_7") or a purchase.
struct hint_event {
    int level;
    bool ad;
};

// In "GH_2_Rew_Level_7" the last "_Level_" is at 8, so the middle is "2_Rew": a number before
// "_Rew" makes it an ad, any other middle a purchase.
std::optional<hint_event> hint_of(std::string_view name) {
    if (!name.starts_with("GH_")) return std::nullopt;
    const std::size_t at = name.rfind("_Level_");
    // "GH_Level_7" has its marker at 2, overlapping the prefix; without this check at - 3 would
    // wrap round to a huge length.
    if (at == std::string_view::npos || at < 3) return std::nullopt;
    auto level = numbered(name.substr(at), "_Level_");
    if (!level) return std::nullopt;
    const std::string_view middle = name.substr(3, at - 3);
    const bool ad = middle.ends_with("_Rew") && numbered(middle.substr(0, middle.size() - 4), "").has_value();
    return hint_event{*level, ad};
}

double seconds_between(const engine::local_time& from, const engine::local_time& to) {
    return std::chrono::duration<double>(to.utc - from.utc).count();
}

// Takes a copy because it sorts. An even count averages the middle two: 1, 2, 4, 10 gives 3.
std::optional<double> median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct attempt {
    int level = 0;
    double seconds = 0;
    bool completed = false;
    bool failed_timer = false;
    bool failed_wrong = false;
    bool skip_asked = false;
};

std::vector<attempt> attempts_of(const event_log& log) {
    std::vector<attempt> out;
    engine::local_time start;
    bool timer_ran_out = false, failed = false;
    // Settles the open attempt's failure once its events are all in, so the timer event counts
    // whether it came before or after the failure. An attempt that was also completed is not
    // marked failed. It writes to out.back(), so it must run before the next attempt is pushed.
    auto close = [&] {
        if (out.empty()) return;
        attempt& a = out.back();
        if (failed) (timer_ran_out ? a.failed_timer : a.failed_wrong) = !a.completed;
    };
    for (const logged_event& e : log.events) {
        if (auto level = numbered(e.name, "LevelStart_")) {
            close();
            out.push_back({.level = *level});
            start = e.time;
            timer_ran_out = failed = false;
            continue;
        }
        if (out.empty()) continue;
        attempt& a = out.back();
        if (numbered(e.name, "LevelComplete_") == a.level)
            a.completed = true;
        else if (numbered(e.name, "LevelFailed_") == a.level)
            failed = true;
        else if (e.name == "LF_Level_1_Time0")
            timer_ran_out = true;
        else if (e.name == "GP_Skip")
            a.skip_asked = true;
        else if (numbered(e.name, "LevelRestart_") != a.level && !hint_of(e.name))
            continue;  // not about this attempt (a new session, a menu button): does not lengthen it
        // max() keeps the length from shrinking or going below 0 if the clock was set back.
        a.seconds = std::max(a.seconds, seconds_between(start, e.time));
    }
    close();
    return out;
}

// One player's contribution to each level's figures.
struct player_level {
    bool started = false, completed = false, failed_timer = false, failed_wrong = false, skipped = false;
    int attempts_to_complete = 0;
    double seconds_to_complete = 0;
};

}  // namespace

std::optional<double> level_figures::completion_rate() const {
    if (started == 0) return std::nullopt;
    return static_cast<double>(completed) / started;
}

// The pointers lead into `levels`, so they hold only while this report lives and `levels` is
// unchanged.
std::vector<const level_figures*> play_report::worst(std::size_t n) const {
    std::vector<const level_figures*> started;
    for (const level_figures& l : levels)
        if (l.started > 0) started.push_back(&l);
    // Each rate is present, as unstarted levels were left out above; the stable sort keeps level
    // order for full ties.
    std::stable_sort(started.begin(), started.end(), [](const level_figures* a, const level_figures* b) {
        if (*a->completion_rate() != *b->completion_rate())
            return *a->completion_rate() < *b->completion_rate();
        return a->started > b->started;
    });
    if (started.size() > n) started.resize(n);
    return started;
}

play_report build_play_report(const std::vector<event_log>& players) {
    play_report report;
    report.players = static_cast<int>(players.size());
    std::map<int, std::vector<double>> attempts, seconds;
    std::map<int, level_figures> figures;
    for (int level = 1; level <= funnel_levels; ++level) figures[level].level = level;

    for (const event_log& log : players) {
        report.unreadable_lines += log.unreadable_lines;
        for (const logged_event& e : log.events)
            if (auto hint = hint_of(e.name)) {
                level_figures& f = figures[hint->level];
                f.level = hint->level;
                (hint->ad ? f.hint_ads : f.hints_bought) += 1;
            }

        const std::vector<attempt> tries = attempts_of(log);
        std::map<int, player_level> mine;
        for (std::size_t i = 0; i < tries.size(); ++i) {
            const attempt& a = tries[i];
            player_level& p = mine[a.level];
            p.started = true;
            p.failed_timer |= a.failed_timer;
            p.failed_wrong |= a.failed_wrong;
            // A player's last attempt is never a skip, since no other level was started after it.
            const bool left_for_another = i + 1 < tries.size() && tries[i + 1].level != a.level;
            p.skipped |= a.skip_asked && !a.completed && left_for_another;
            // Replays after the first completion add no attempts or time, though their failures
            // still count above. Tries of 40 s, 30 s and a completing 20 s give 3 attempts and 90
            // s.
            if (p.completed) continue;
            p.attempts_to_complete += 1;
            p.seconds_to_complete += a.seconds;
            p.completed = a.completed;
        }
        for (const auto& [level, p] : mine) {
            level_figures& f = figures[level];
            f.level = level;
            f.started += 1;
            f.failed_timer += p.failed_timer;
            f.failed_wrong += p.failed_wrong;
            f.failed += p.failed_timer || p.failed_wrong;
            f.skipped += p.skipped;
            if (!p.completed) continue;
            f.completed += 1;
            attempts[level].push_back(p.attempts_to_complete);
            seconds[level].push_back(p.seconds_to_complete);
        }
    }
    for (auto& [level, f] : figures) {
        f.median_attempts = median(attempts[level]);
        f.median_seconds = median(seconds[level]);
    }
    // Levels 1..highest, with no gaps, so the funnel's x axis is the level number.
    const int last = figures.rbegin()->first;
    // If 250 is the highest level seen, operator[] creates zero figures for the unseen ones in
    // 201..249.
    for (int level = 1; level <= last; ++level) {
        level_figures& f = figures[level];
        f.level = level;
        report.levels.push_back(f);
    }
    return report;
}

}  // namespace mindbend::report
