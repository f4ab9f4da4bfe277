// A --script run: loads the script, plays it through the input system against the scene's objects, takes
// its screenshots through the renderer and asks the game for its `expect` verdicts.
#pragma once

#include <functional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/input/script_player.h"

namespace mindbend {

// How the game answers `expect right|wrong|complete|failed` (pending until the outcome is known).
using expect_provider = std::function<engine::expect_outcome(engine::runtime&, engine::expect_kind)>;
expect_provider game_expectations();

class script_run {
public:
    // Loads and starts the script; false with the reason (file, line) when it cannot.
    bool start(engine::runtime& rt, const std::string& file, std::string* error);

    bool ended() const { return player_ && !player_->running(); }
    bool failed() const { return player_ && player_->failed(); }
    std::string error() const { return player_ ? player_->error() : std::string(); }

private:
    engine::script_player* player_ = nullptr;
};

}  // namespace mindbend
