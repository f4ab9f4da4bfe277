// Repairs a progress record read from a well-formed file to the nearest one the game can play: a level
// list shorter than the game's is filled from the fresh record, stars are kept in 0..3, negative coins
// become 0, the unlock and current levels stay inside 1..totalLvl, level 1 stays open. Returns one phrase
// per repair (empty when the record was sound), for the log.
#pragma once

#include <string>
#include <vector>

#include "src/core/save/SaveData.h"

namespace mindbend {

std::vector<std::string> repair_progress(SaveData& loaded, const SaveData& fresh);

// The level list of a new build merged with the old progress: the new build's entries, keeping the
// unlocks and stars the player earned on every level both lists have.
std::vector<GameLvlData> merged_level_list(const std::vector<GameLvlData>& new_build,
                                           const std::vector<GameLvlData>& old_progress);

}  // namespace mindbend
