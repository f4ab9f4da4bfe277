// Small calls into the scene's and the run's managers that the gameplay screen, its panels, the stages
// and the hints all make: each one checks that the manager exists, so a missing manager means "nothing
// happens", never a crash.
#pragma once

#include <string>

class GameManager;
struct SaveData;

namespace mindbend {

// The current gameplay scene's GameManager, or null.
GameManager* game_manager();
// The run's progress record, or null before the progress owner exists.
SaveData* save_data();
// Writes the progress file (a save point).
void save_progress();
// SoundManager.PlaySFX(index) when a sound manager exists.
void play_sfx(int index);
// An analytics content event (SelectContent); dropped while the service is not ready.
void send_event(const std::string& name);
// A level event: name followed by the level number (LevelStart of the analytics manager).
void send_level_start_event(const std::string& name, int level);
// A level result event (LevelComplete of the analytics manager).
void send_level_result_event(const std::string& name, int level);
// Gameplay is not accepting play: halted, or the attempt already ended.
bool gameplay_stopped();
void halt_gameplay();
// SaveData.currentlvl, 0 without a progress record.
int current_level();

}  // namespace mindbend
