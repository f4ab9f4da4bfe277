#include "src/core/session/level_launch.h"

#include "src/core/save/General_Manager.h"
#include "src/services/analytics/Analytics_Manager.h"

namespace mindbend {

namespace {
constexpr double start_up_limit_seconds = 30;

bool start_up_over() {
    const General_Manager* gm = General_Manager::Instance.get();
    if (!gm || gm->path.empty()) return false;
    const Analytics_Manager* analytics = Analytics_Manager::Instance.get();
    return !analytics || analytics->remote_settled();
}
}  // namespace

bool open_level_directly(engine::runtime& rt, int level, double dt, std::string* error) {
    for (double t = 0; !start_up_over(); t += dt) {
        if (t > start_up_limit_seconds) {
            if (error)
                *error =
                    "start-up did not finish within " + std::to_string(int(start_up_limit_seconds)) + " s";
            return false;
        }
        rt.step(dt);
        if (!rt.scene_error().empty()) {
            if (error) *error = rt.scene_error();
            return false;
        }
    }
    General_Manager::Instance->SaveData.currentlvl = level;
    return rt.load_scene_now(gameplay_scene, error);
}

}  // namespace mindbend
