/*
 * Builds the table that ties text names to C++ members for the gameplay screen's four component
 * types. Each `add` opens a type; `field` binds a name to a data member, and `op` binds a name to
 * a method that can then be called by that name. The bindings are stored as member pointers, so
 * registration needs no instance and runs none of the methods. A name is a plain string, separate
 * from the member it points to, so renaming one does not rename the other.
 */
#include "src/core/hud/hud_types.h"

#include "engine/render/picture_field.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/LevelComplete.h"
#include "src/core/hud/LevelFailed.h"
#include "src/core/hud/startanimation.h"

namespace mindbend {

// Call it before loading a scene or canvas that names these types. A new component of this screen
// needs its own `add` block here, and a new field or method needs its own line before data can
// refer to it.
void register_hud_types(engine::registry& types) {
    // Names are scoped to their type: `SkipLevel` is registered here and again for LevelFailed,
    // each bound to its own class's method. The op `LoadScene` is the method
    // GP_UI_Manager::LoadScene, not the component class of the same name that set_loading_target
    // searches for.
    types.add<GP_UI_Manager>("GP_UI_Manager")
        .field("GP_ButtomCanves", &GP_UI_Manager::GP_ButtomCanves)
        .field("GP_TopCanves", &GP_UI_Manager::GP_TopCanves)
        .field("Question_Text", &GP_UI_Manager::Question_Text)
        .field("Question_BG", &GP_UI_Manager::Question_BG)
        .field("levelName_Text", &GP_UI_Manager::levelName_Text)
        .field("Hint_Text", &GP_UI_Manager::Hint_Text)
        .field("HintCoin_Text", &GP_UI_Manager::HintCoin_Text)
        .field("pauseIcon", &GP_UI_Manager::pauseIcon)
        .field("LevelFailedCanvas", &GP_UI_Manager::LevelFailedCanvas)
        .field("LevelCompleteCanvas", &GP_UI_Manager::LevelCompleteCanvas)
        .field("HintCanvas", &GP_UI_Manager::HintCanvas)
        .field("PausedCanvas", &GP_UI_Manager::PausedCanvas)
        .field("loading_Canvas", &GP_UI_Manager::loading_Canvas)
        .field("shop_Canvas", &GP_UI_Manager::shop_Canvas)
        .field("MainCam", &GP_UI_Manager::MainCam)
        .field("adIcon", &GP_UI_Manager::adIcon)
        .field("notification_Canvas", &GP_UI_Manager::notification_Canvas)
        .field("notification_popup", &GP_UI_Manager::notification_popup)
        .field("notificationTxt", &GP_UI_Manager::notificationTxt)
        .field("notificationTxt_Title", &GP_UI_Manager::notificationTxt_Title)
        .field("animTargetPos", &GP_UI_Manager::animTargetPos)
        .field("animCoins", &GP_UI_Manager::animCoins)
        .field("Notification_Image", &GP_UI_Manager::Notification_Image)
        .field("Placement_Notification_Image", &GP_UI_Manager::Placement_Notification_Image)
        .field("marksParent", &GP_UI_Manager::marksParent)
        .field("checkMark", &GP_UI_Manager::checkMark)
        .field("crossMark", &GP_UI_Manager::crossMark)
        .field("EventSystem", &GP_UI_Manager::EventSystem)
        .field("topPanelCoin", &GP_UI_Manager::topPanelCoin)
        .field("timer", &GP_UI_Manager::timer)
        .field("gpTimer", &GP_UI_Manager::gpTimer)
        .op("LvlCompleteCanvas", &GP_UI_Manager::LvlCompleteCanvas)
        .op("LvlFailCanvas", &GP_UI_Manager::LvlFailCanvas)
        .op("levelFailedAnim", &GP_UI_Manager::levelFailedAnim)
        .op("EnableParticles", &GP_UI_Manager::EnableParticles)
        .op("GotoPausedCanvas", &GP_UI_Manager::GotoPausedCanvas)
        .op("Resume", &GP_UI_Manager::Resume)
        .op("GotoHome", &GP_UI_Manager::GotoHome)
        .op("AfterHomeInter", &GP_UI_Manager::AfterHomeInter)
        .op("RestartLevel", &GP_UI_Manager::RestartLevel)
        .op("WatchAdToSkipLevel", &GP_UI_Manager::WatchAdToSkipLevel)
        .op("SkipLevel", &GP_UI_Manager::SkipLevel)
        .op("NextLevel", &GP_UI_Manager::NextLevel)
        .op("LoadScene", &GP_UI_Manager::LoadScene)
        .op("GetHintCanvas", &GP_UI_Manager::GetHintCanvas)
        .op("GotoShopCanvas", &GP_UI_Manager::GotoShopCanvas)
        .op("GotoSettingCanvas", &GP_UI_Manager::GotoSettingCanvas)
        .op("AddCoins", &GP_UI_Manager::AddCoins)
        .op("DeductCoins", &GP_UI_Manager::DeductCoins)
        .op("UpdateCoins", &GP_UI_Manager::UpdateCoins)
        .op("WatchAdToGetCoins", &GP_UI_Manager::WatchAdToGetCoins)
        .op("FreeCoins", &GP_UI_Manager::FreeCoins)
        .op("HidePanel", &GP_UI_Manager::HidePanel);

    // `WatchAd` and `DoubleReward` are separate ops, so each can be called by name without the
    // other.
    types.add<LevelComplete>("LevelComplete")
        .field("levelCompletePanel", &LevelComplete::levelCompletePanel)
        .field("notClickable", &LevelComplete::notClickable)
        .field("rewardTxt", &LevelComplete::rewardTxt)
        .field("lvlCompleteTxt", &LevelComplete::lvlCompleteTxt)
        .field("lvlStars", &LevelComplete::lvlStars)
        .field("watchAdBtn", &LevelComplete::watchAdBtn)
        .field("Comp_animator", &LevelComplete::Comp_animator)
        .field("confetti", &LevelComplete::confetti)
        .op("WatchAd", &LevelComplete::WatchAd)
        .op("DoubleReward", &LevelComplete::DoubleReward);

    // `GameRestart` is this panel's own method; GP_UI_Manager registers its counterpart under the
    // different name `RestartLevel`.
    types.add<LevelFailed>("LevelFailed")
        .field("levelFailed_Animator", &LevelFailed::levelFailed_Animator)
        .field("levelFailedPanel", &LevelFailed::levelFailedPanel)
        .field("lvlFailedTxt", &LevelFailed::lvlFailedTxt)
        .op("SkipLevel", &LevelFailed::SkipLevel)
        .op("GameRestart", &LevelFailed::GameRestart);

    // `delay` starts at 4 seconds from its initializer. `overScale` is const and so has no entry,
    // and on_enable and on_disable are component overrides that need no op.
    types.add<startanimation>("startanimation").field("delay", &startanimation::delay);
}

}  // namespace mindbend
