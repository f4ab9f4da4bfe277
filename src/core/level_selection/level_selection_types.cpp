/*
 * Gives the level selection panel's members and methods the names that data uses to fill and call
 * them. Values for `levelsUIElements` and for the looks go through the field codecs written for
 * LevelsUI and slot_look, so their JSON form is decided there and not here.
 */
#include "src/core/level_selection/level_selection_types.h"

#include "src/core/level_selection/LevelSelection_Manager.h"
#include "src/core/save/General_Manager.h"

namespace mindbend {

// State that LevelStats works out, such as `CNT`, `CPage`, `totalpage` and `levelsUnlocked`, has
// no entry, because it is overwritten whenever the panel is enabled with a progress record.
void register_level_selection_types(engine::registry& types) {
    // `LoadLevel` is the one op here with a parameter, the slot index from 0 to 15. The spellings
    // `Canves` and `righttBtn` are part of the registered names, so correcting one here would
    // break data that uses it.
    types.add<LevelSelection_Manager>("LevelSelection_Manager")
        .field("generalManager", &LevelSelection_Manager::generalManager)
        .field("levelSelection_Panel", &LevelSelection_Manager::levelSelection_Panel)
        .field("levelSelection_Canves", &LevelSelection_Manager::levelSelection_Canves)
        .field("Tutorial_lvlSel_Canvas", &LevelSelection_Manager::Tutorial_lvlSel_Canvas)
        .field("levelsUIElements", &LevelSelection_Manager::levelsUIElements)
        .field("levelStatus", &LevelSelection_Manager::levelStatus)
        .field("levelToPlay", &LevelSelection_Manager::levelToPlay)
        .field("levelPlayed", &LevelSelection_Manager::levelPlayed)
        .field("levelLocked", &LevelSelection_Manager::levelLocked)
        .field("grayStar", &LevelSelection_Manager::grayStar)
        .field("darkStar", &LevelSelection_Manager::darkStar)
        .field("goldenStar", &LevelSelection_Manager::goldenStar)
        .field("_scrollbar", &LevelSelection_Manager::_scrollbar)
        .field("leftBtn", &LevelSelection_Manager::leftBtn)
        .field("righttBtn", &LevelSelection_Manager::righttBtn)
        .field("imageToFollow", &LevelSelection_Manager::imageToFollow)
        .field("rectToMove", &LevelSelection_Manager::rectToMove)
        .op("LevelStats", &LevelSelection_Manager::LevelStats)
        .op("SetUpUI", &LevelSelection_Manager::SetUpUI)
        .op("IncrementLevels", &LevelSelection_Manager::IncrementLevels)
        .op("DecrementLevels", &LevelSelection_Manager::DecrementLevels)
        .op("LoadLevel", &LevelSelection_Manager::LoadLevel)
        .op("StartTutorial", &LevelSelection_Manager::StartTutorial)
        .op("ShowPanel", &LevelSelection_Manager::ShowPanel)
        .op("HidePanel", &LevelSelection_Manager::HidePanel)
        .op("levelSelectionEvent", &LevelSelection_Manager::levelSelectionEvent);
}

}  // namespace mindbend
