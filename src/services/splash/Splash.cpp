/*
 * Runs the splash as a timed routine: enabling it starts the bar and launch(), which waits, fixes
 * a plan from the remote rule and launch count, waits again, then optionally shows an ad and loads
 * the menu. A missing bar, tween manager, analytics object or ad network skips its step without
 * stopping the launch.
 */
#include "src/services/splash/Splash.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/save/pref_keys.h"
#include "src/services/ads/AdNetwork_Controller.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/analytics/Analytics_Manager.h"
#include "src/services/splash/launch_rule.h"

bool Splash::IsGameFirstOpen = false;

void Splash::on_enable() {
    if (auto* tweens = engine::tween_manager::of(rt())) tweens->restart_all();
    fill_bar(BarSeconds);
    start_routine(launch());
}

void Splash::start() {
    if (SplashScreen) IsGameFirstOpen = true;
}

void Splash::fill_bar(float seconds) {
    auto* tweens = engine::tween_manager::of(rt());
    if (!FillBar) return;
    if (!tweens) {
        FillBar->set_fill_amount(1);
        return;
    }
    // The 12 s fill is still running when launch() asks for the 1 s one; two tweens would fight
    // over the same value.
    tweens->kill_tweens_of(FillBar.get());
    tweens->fill(FillBar.get(), &engine::ui_image::fill_amount, 1.0f, seconds).ease(engine::ease::Linear);
}

int Splash::launch_rule() const {
    const Analytics_Manager* analytics = Analytics_Manager::Instance.get();
    // Without analytics the rule is 0, which means no ad and the short wait.
    return analytics ? analytics->static_Interstitial_Ad_onSession_RC_Fetch : 0;
}

int Splash::launch_count() const {
    return rt().prefs().get_int(mindbend::pref::SessionCount, 0);
}

engine::routine Splash::launch() {
    co_await engine::wait_seconds(mindbend::splash_first_wait_seconds);
    // The rule as it stands now decides this launch, whatever arrives later.
    const mindbend::launch_plan plan = mindbend::plan_launch(launch_rule(), launch_count());
    co_await engine::wait_seconds(plan.wait_seconds);
    if (GlowImages) GlowImages->set_active(true);
    if (plan.show_ad)
        ShowAppOpen();
    else
        fill_bar(1);
    // Runs on both paths and doesn't wait for the ad to close.
    LoadScene();
}

void Splash::LoadScene() {
    rt().load_scene(MainMenuScene);
    mindbend::send_event("Loading_Game");
}

void Splash::ShowAppOpen() {
    Ads_Manager* ads = Ads_Manager::instance.get();
    AdNetwork_Controller* network = ads ? ads->adNetwork_ct.get() : nullptr;
    if (!network) {
        rt().log().info("Splash: no ad network; the launch interstitial is skipped");
        return;
    }
    network->ShowInterstitialAd();
}

void Splash::ShowAdOnSession() {
    // Evaluates the rule afresh, so the answer may differ from the plan launch() used.
    if (mindbend::plan_launch(launch_rule(), launch_count()).show_ad) ShowAppOpen();
}
