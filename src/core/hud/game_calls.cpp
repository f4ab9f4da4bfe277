/*
 * Looks up each manager through its static `Instance` handle on every call and forwards one
 * request to it. Calls that return a value answer null, false or 0 when the manager is gone.
 */
#include "src/core/hud/game_calls.h"

#include "src/core/save/General_Manager.h"
#include "src/core/session/GameManager.h"
#include "src/core/sound/SoundManager.h"
#include "src/services/analytics/Analytics_Manager.h"

namespace mindbend {

GameManager* game_manager() {
    return GameManager::Instance.get();
}

SaveData* save_data() {
    General_Manager* gm = General_Manager::Instance.get();
    // The address points into the manager object, so it lasts only as long as that manager; fetch
    // it again for each use instead of storing it.
    return gm ? &gm->SaveData : nullptr;
}

void save_progress() {
    if (General_Manager* gm = General_Manager::Instance.get()) gm->SaveDataToJson();
}

void play_sfx(int index) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySFX(index);
}

void send_event(const std::string& name) {
    if (Analytics_Manager* analytics = Analytics_Manager::Instance.get()) analytics->SelectContent(name);
}

void send_level_start_event(const std::string& name, int level) {
    if (Analytics_Manager* analytics = Analytics_Manager::Instance.get()) analytics->LevelStart(name, level);
}

void send_level_result_event(const std::string& name, int level) {
    if (Analytics_Manager* analytics = Analytics_Manager::Instance.get())
        analytics->LevelComplete(name, level);
}

bool gameplay_stopped() {
    const GameManager* gm = game_manager();
    // Either flag stops play. With no GameManager the answer is false, so play counts as running.
    return gm && (gm->IsGamePlayHalted || gm->attempt_ended);
}

void halt_gameplay() {
    // Leaves `attempt_ended` alone: halting does not end the attempt.
    if (GameManager* gm = game_manager()) gm->IsGamePlayHalted = true;
}

int current_level() {
    const SaveData* data = save_data();
    return data ? data->currentlvl : 0;
}

}  // namespace mindbend
