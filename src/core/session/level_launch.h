// Opening a level straight from start-up (the --level flag): the splash scene's managers start as on
// any launch (progress loaded and the launch counted, analytics ready, the remote fetch finished or
// failed), then the gameplay scene opens with that level as the current one.
#pragma once

#include <optional>
#include <string>

#include "engine/core/runtime.h"

namespace mindbend {

inline constexpr int splash_scene = 0;
inline constexpr int gameplay_scene = 2;

// Runs frames of `dt` seconds until start-up is over (progress loaded, analytics ready, the remote fetch
// settled). False with the reason when it does not finish within 30 s; false with an empty reason when
// `max_frames` frames ran first. `*frames_run` counts the frames it ran.
bool wait_for_start_up(engine::runtime& rt, double dt, std::optional<long> max_frames, long* frames_run,
                       std::string* error);

// The --level flag names a level of this build (1..the splash scene's totalLvl) whose template loads.
// Needs the splash scene loaded; false with the reason otherwise.
bool level_flag_usable(engine::runtime& rt, int level, std::string* error);

// What to do with a level number the game has no level for, or whose template does not load.
enum class unknown_level {
    refuse,         // the --level flag: an error, and nothing is stored
    open_gameplay,  // as a level chosen in the game: the gameplay scene sends the player back
};

// Expects the splash scene loaded and not yet stepped; runs frames of `dt` seconds until start-up is
// over, then loads the gameplay scene with `level` as the current level. False with the reason when
// start-up cannot finish, or (refuse) when the level is not one of 1..totalLvl or its template fails.
bool open_level_directly(engine::runtime& rt, int level, double dt, std::string* error,
                         unknown_level unknown = unknown_level::refuse);

}  // namespace mindbend
