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

bool open_level_directly(engine::runtime& rt, int level, double dt, std::string* error,
                         unknown_level unknown) {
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
    SaveData& data = General_Manager::Instance->SaveData;
    if (unknown == unknown_level::refuse && (level < 1 || level > data.totalLvl)) {
        if (error)
            *error = "level " + std::to_string(level) + " is not one of levels 1.." +
                     std::to_string(data.totalLvl);
        return false;
    }
    const std::string resource = "Level/" + std::to_string(level);
    if (unknown == unknown_level::refuse && !rt.assets().load_template(resource, error, &rt)) return false;
    data.currentlvl = level;
    return rt.load_scene_now(gameplay_scene, error);
}

}  // namespace mindbend
