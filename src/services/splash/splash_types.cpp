/*
 * Exposes Splash's fields and operations by name.
 */
#include "src/services/splash/splash_types.h"

#include "src/services/splash/Splash.h"

namespace mindbend {

void register_splash_types(engine::registry& types) {
    // IsGameFirstOpen is absent because it is static: its address is an ordinary pointer, not a
    // pointer to member like the others.
    types.add<Splash>("Splash")
        .field("loadingTween", &Splash::loadingTween)
        .field("FillBar", &Splash::FillBar)
        .field("GlowImages", &Splash::GlowImages)
        .field("sceneLoaded", &Splash::sceneLoaded)
        .field("SplashScreen", &Splash::SplashScreen)
        .op("LoadScene", &Splash::LoadScene)
        .op("ShowAppOpen", &Splash::ShowAppOpen)
        .op("ShowAdOnSession", &Splash::ShowAdOnSession);
}

}  // namespace mindbend
