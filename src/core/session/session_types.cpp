/*
 * Gives the registry the text names of the level descriptor and the level controller. LvlInfo
 * exposes all of its data, the texts that differ from template to template, while GameManager
 * exposes part of its state and three operations.
 */
#include "src/core/session/session_types.h"

#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"

namespace mindbend {

void register_session_types(engine::registry& types) {
    types.add<LvlInfo>("LvlInfo")
        .field("level", &LvlInfo::level)
        .field("levelName", &LvlInfo::levelName)
        .field("question", &LvlInfo::question)
        .field("changedQuestion", &LvlInfo::changedQuestion)
        .field("guides", &LvlInfo::guides)
        .field("winDialogue", &LvlInfo::winDialogue)
        .field("LoseDialogue", &LvlInfo::LoseDialogue);
    // valueFromRemoteConfig, current_Level and current_Level_Object have no entry; GameManager
    // assigns them itself in on_enable and build_level. The two dialogue lists are the pools its
    // line-picking operations draw from.
    types.add<GameManager>("GameManager")
        .field("current_Level_NO", &GameManager::current_Level_NO)
        .field("isTestMode", &GameManager::isTestMode)
        .field("LoadFromHierarchy", &GameManager::LoadFromHierarchy)
        .field("testLevel", &GameManager::testLevel)
        .field("levelToLoad", &GameManager::levelToLoad)
        .field("IsGamePlayHalted", &GameManager::IsGamePlayHalted)
        .field("commonClips", &GameManager::commonClips)
        .field("lvlFailedDialogs", &GameManager::lvlFailedDialogs)
        .field("lvlWinDialogs", &GameManager::lvlWinDialogs)
        .op("CalculateHintReward", &GameManager::CalculateHintReward)
        .op("GetLoseDiaLogs", &GameManager::GetLoseDiaLogs)
        .op("GetwinDiaLogs", &GameManager::GetwinDiaLogs);
}

}  // namespace mindbend
