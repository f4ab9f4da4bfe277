// Splash: the first scene's controller. It fills the loading bar while the long-lived managers start,
// then, by the remote launch-ad rule and the launch count, loads the main menu after about 7 s, or after
// about 10 s together with the launch interstitial, which then covers the menu.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_image.h"

class Splash : public engine::component {
public:
    static constexpr int MainMenuScene = 1;
    static constexpr float BarSeconds = 12;

    float loadingTween = 0;
    engine::handle<engine::ui_image> FillBar;
    engine::handle<engine::object> GlowImages;
    bool sceneLoaded = false;
    // Set when a splash marked as the launch splash starts.
    static bool IsGameFirstOpen;
    bool SplashScreen = false;

    void LoadScene();
    void ShowAppOpen();
    void ShowAdOnSession();

    void on_enable() override;
    void start() override;

private:
    engine::routine launch();
    void fill_bar(float seconds);
    int launch_rule() const;
    int launch_count() const;
};
