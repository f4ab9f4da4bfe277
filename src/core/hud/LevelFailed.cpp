/*
 * Records a lost attempt and passes the panel's buttons on to GP_UI_Manager. Enabling the panel
 * fetches the game manager, which start then relies on for the stars, the lose line and the halt
 * flag.
 */
#include "src/core/hud/LevelFailed.h"

#include <algorithm>
#include <string>

#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/SaveData.h"
#include "src/core/save/progress_access.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"

void LevelFailed::on_enable() {
    gameManager = GameManager::Instance;
    if (levelFailedPanel) mindbend::pop_in(levelFailedPanel->transform(), overScale);
}

void LevelFailed::start() {
    GameManager* gm = gameManager.get();
    // Without a game manager the text stays as it was and no result is stored, sent or reported.
    if (!gm) return;
    GetStar = gm->Stars;
    const LvlInfo* info = gm->current_Level_Object.get();
    if (lvlFailedTxt) lvlFailedTxt->set_text(info ? info->LoseDialogue : std::string());
    const int n = mindbend::current_level();
    // Only the star count changes here: a failure neither unlocks the level nor pays coins.
    if (SaveData* data = mindbend::save_data())
        if (GameLvlData* entry = mindbend::level_entry(*data, n))
            entry->lvlStars = std::max(entry->lvlStars, GetStar);  // a replay keeps the best result
    mindbend::send_level_result_event("LevelFailed_", n);
    gm->IsGamePlayHalted = true;
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->result_recorded(false);
}

void LevelFailed::SkipLevel() {
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->WatchAdToSkipLevel();
    mindbend::send_event("LF_Rew_SkipL_" + std::to_string(mindbend::current_level()));
}

void LevelFailed::GameRestart() {
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->RestartLevel();
    mindbend::send_event("LF_Restart" + std::to_string(mindbend::current_level()));
}
