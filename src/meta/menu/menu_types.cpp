/*
 * Fills the engine's type registry with the menu's components, tying each text name to a pointer
 * to a member or, in one case, to a small adapter. Fields expose data and operations expose calls,
 * such as the handlers a button triggers. The compiler checks the member pointers but not the
 * strings, so renaming a member does not rename its entry, and a mistyped string still compiles.
 * Names are given per type: overScale and HidePanel both occur under more than one component.
 */
#include "src/meta/menu/menu_types.h"

#include "src/meta/menu/ExitPanel.h"
#include "src/meta/menu/LoadScene.h"
#include "src/meta/menu/MenuManager.h"
#include "src/meta/menu/Panel_FunCall.h"
#include "src/meta/menu/UpcomingPanel.h"

namespace mindbend {

namespace {

// Registers the menu controller alone; register_menu_types calls it first and then adds the other
// four types to the same registry.
void register_menu_manager(engine::registry& types) {
    // EventSystem and eventSystem are two separate fields whose names differ only in the case of
    // the first letter, so neither string can be changed to the other's spelling without a clash.
    types.add<MenuManager>("MenuManager")
        .field("EventSystem", &MenuManager::EventSystem)
        .field("eventSystem", &MenuManager::eventSystem)
        .field("reward", &MenuManager::reward)
        .field("adicon", &MenuManager::adicon)
        .field("menu_Canvas", &MenuManager::menu_Canvas)
        .field("Tutorial_menu_Canvas", &MenuManager::Tutorial_menu_Canvas)
        .field("Top_Canvas", &MenuManager::Top_Canvas)
        .field("Quit_Btn", &MenuManager::Quit_Btn)
        .field("backBtn_obj", &MenuManager::backBtn_obj)
        .field("exitBtn", &MenuManager::exitBtn)
        .field("Play_Btn", &MenuManager::Play_Btn)
        .field("levelSelection_Canvas", &MenuManager::levelSelection_Canvas)
        .field("loading_Canvas", &MenuManager::loading_Canvas)
        .field("Shop_Canvas", &MenuManager::Shop_Canvas)
        .field("GetCoins_Canvas", &MenuManager::GetCoins_Canvas)
        .field("dailyReward_Canvas", &MenuManager::dailyReward_Canvas)
        .field("timeReward_Canvas", &MenuManager::timeReward_Canvas)
        .field("SpinWheel_Canvas", &MenuManager::SpinWheel_Canvas)
        .field("dailyTask_Canvas", &MenuManager::dailyTask_Canvas)
        .field("settings_Canvas", &MenuManager::settings_Canvas)
        .field("rateUs_Canvas", &MenuManager::rateUs_Canvas)
        .field("Quit_Canvas", &MenuManager::Quit_Canvas)
        .field("notification_Canvas", &MenuManager::notification_Canvas)
        .field("notification_popup", &MenuManager::notification_popup)
        .field("notificationTxt", &MenuManager::notificationTxt)
        .field("notificationTxt_Title", &MenuManager::notificationTxt_Title)
        .field("Notification_Image", &MenuManager::Notification_Image)
        .field("dailyReward_alert", &MenuManager::dailyReward_alert)
        .field("rateUs_Link", &MenuManager::rateUs_Link)
        .field("more_Link", &MenuManager::more_Link)
        .field("privacy_Link", &MenuManager::privacy_Link)
        .field("totalCoins_text", &MenuManager::totalCoins_text)
        .field("MainCam", &MenuManager::MainCam)
        .field("temp", &MenuManager::temp)
        .field("window", &MenuManager::window)
        .field("clickParticle", &MenuManager::clickParticle)
        .field("overScale", &MenuManager::overScale)
        .op("AddCoins", &MenuManager::AddCoins)
        .op("DeductCoins", &MenuManager::DeductCoins)
        .op("UpdateCoins", &MenuManager::UpdateCoins)
        .op("HideNotification", &MenuManager::HideNotification)
        .op("Goto_LevelSelection", &MenuManager::Goto_LevelSelection)
        .op("GotoShopCanvas", &MenuManager::GotoShopCanvas)
        .op("GetCoinsCanvas", &MenuManager::GetCoinsCanvas)
        .op("Goto_DailyReward", &MenuManager::Goto_DailyReward)
        .op("Goto_TimeReward", &MenuManager::Goto_TimeReward)
        .op("Goto_SpinWheel", &MenuManager::Goto_SpinWheel)
        .op("Goto_DailyTask", &MenuManager::Goto_DailyTask)
        .op("Goto_Settings", &MenuManager::Goto_Settings)
        .op("Goto_RateUs", &MenuManager::Goto_RateUs)
        .op("Goto_Close_Panel", &MenuManager::Goto_Close_Panel)
        .op("Goto_LoadingCanvas", &MenuManager::Goto_LoadingCanvas)
        .op("ShowLoadingScreen", &MenuManager::ShowLoadingScreen)
        .op("MainBackBtn", &MenuManager::MainBackBtn)
        .op("BackBtnPressed", &MenuManager::BackBtnPressed)
        // Bound with the canvas; its child "Panel" is the panel that pops out.
        .op("HidePanel", engine::arg_kind::object,
            [](MenuManager& m, const engine::op_arg& a) {
                // MenuManager::HidePanel takes two arguments while the binding supplies one
                // object, so the adapter derives the first argument from the second. The handle
                // may be empty, which gives a null canvas here.
                engine::object* canvas = a.obj.get();
                engine::object* inner = canvas ? canvas->child("Panel") : nullptr;
                // Either argument can be null: without a canvas both are, and with a canvas that
                // has no child called "Panel" only the transform is. The call is made in these
                // cases too, so HidePanel has to cope with them.
                m.HidePanel(inner ? &inner->transform() : nullptr, canvas);
            })
        .op("ShowBackBtn", &MenuManager::ShowBackBtn)
        .op("WatchAdForReward", &MenuManager::WatchAdForReward)
        .op("GiveReward", &MenuManager::GiveReward)
        .op("Open_RateLink", &MenuManager::Open_RateLink)
        .op("Open_MoreGame", &MenuManager::Open_MoreGame)
        .op("Open_PrivacyLink", &MenuManager::Open_PrivacyLink)
        .op("Share", &MenuManager::Share)
        .op("CheckDRStatus", &MenuManager::CheckDRStatus)
        .op("CheckDailyRewardStatus", &MenuManager::CheckDailyRewardStatus)
        .op("ShowClickParticles", &MenuManager::ShowClickParticles)
        .op("HideClickParticles", &MenuManager::HideClickParticles)
        .op("SliderValue", &MenuManager::SliderValue)
        .op("StartTutorial", &MenuManager::StartTutorial);
}

}  // namespace

// No component is needed when this runs: the entries hold pointers to members, which take effect
// only once they are applied to an object.
void register_menu_types(engine::registry& types) {
    register_menu_manager(types);

    // The type is LoadScene and its operation LoadScenes; the final "s" is all that tells the two
    // strings apart.
    types.add<LoadScene>("LoadScene")
        .field("loadingTween", &LoadScene::loadingTween)
        .field("FillBar", &LoadScene::FillBar)
        .field("GlowImages", &LoadScene::GlowImages)
        .field("sceneLoaded", &LoadScene::sceneLoaded)
        .field("sceneIndex", &LoadScene::sceneIndex)
        .op("LoadScenes", &LoadScene::LoadScenes);

    // HidePanel is bound directly here, without an adapter like the one for the MenuManager
    // operation of the same name.
    types.add<ExitPanel>("ExitPanel")
        .field("exitPanel", &ExitPanel::exitPanel)
        .field("overScale", &ExitPanel::overScale)
        .op("Quit", &ExitPanel::Quit)
        .op("HidePanel", &ExitPanel::HidePanel);

    // Operations only, because the component has no data of its own to set: its handlers find
    // their controllers at run time. Back and BackBtn are both needed, the first waiting 0.3 s
    // before it closes and the second acting at once and also showing the quit button. The entry
    // "share" is lower case like its method, unlike the menu's "Share".
    types.add<Panel_FunCall>("Panel_FunCall")
        .op("ButtonClickSfx", &Panel_FunCall::ButtonClickSfx)
        .op("RateUs", &Panel_FunCall::RateUs)
        .op("More", &Panel_FunCall::More)
        .op("Privacy", &Panel_FunCall::Privacy)
        .op("Credit", &Panel_FunCall::Credit)
        .op("share", &Panel_FunCall::share)
        .op("BackBtn", &Panel_FunCall::BackBtn)
        .op("Back", &Panel_FunCall::Back)
        .op("GameRestart", &Panel_FunCall::GameRestart)
        .op("HomeScene", &Panel_FunCall::HomeScene)
        .op("SkipLevel", &Panel_FunCall::SkipLevel)
        .op("NextLevel", &Panel_FunCall::NextLevel)
        .op("GPResume", &Panel_FunCall::GPResume)
        .op("GPSettings", &Panel_FunCall::GPSettings);

    // on_enable is not listed because it overrides a function of the base component and is reached
    // through that. A panel whose overScale is never set through the registry keeps the default
    // from the class, 1.25 by 1.15 by 1.15.
    types.add<UpcomingPanel>("UpcomingPanel")
        .field("panel", &UpcomingPanel::panel)
        .field("overScale", &UpcomingPanel::overScale)
        .op("Close", &UpcomingPanel::Close);
}

}  // namespace mindbend
