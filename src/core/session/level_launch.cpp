/*
 * Steps the runtime until the start-up managers are ready, then opens the gameplay scene on a
 * chosen level. In refuse mode the level is checked first, so a bad number fails before a frame
 * runs or currentlvl is touched.
 */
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
    // Without an analytics manager there is no fetch to wait for.
    return !analytics || analytics->remote_settled();
}
}  // namespace

bool wait_for_start_up(engine::runtime& rt, double dt, std::optional<long> max_frames, long* frames_run,
                       std::string* error) {
    long frames = 0;
    // Readiness is tested before each frame, so a finished start-up runs none. The limit counts
    // stepped time, not wall time: with dt 0.5 the frame at t = 30 still runs and the next pass
    // fails.
    for (double t = 0; !start_up_over(); t += dt) {
        if (max_frames && frames >= *max_frames) {
            if (error) error->clear();
            if (frames_run) *frames_run = frames;
            return false;
        }
        if (t > start_up_limit_seconds) {
            if (error)
                *error =
                    "start-up did not finish within " + std::to_string(int(start_up_limit_seconds)) + " s";
            return false;
        }
        rt.step(dt);
        ++frames;
        if (!rt.scene_error().empty()) {
            if (error) *error = rt.scene_error();
            return false;
        }
    }
    if (frames_run) *frames_run = frames;
    return true;
}

bool level_flag_usable(engine::runtime& rt, int level, std::string* error) {
    const General_Manager* gm = General_Manager::Instance.get();
    // With no manager the total is 0, so every number is refused.
    const int total = gm ? gm->SaveData.totalLvl : 0;
    if (level < 1 || level > total) {
        if (error)
            *error = "level " + std::to_string(level) + " is not one of levels 1.." + std::to_string(total);
        return false;
    }
    return rt.assets().load_template("Level/" + std::to_string(level), error, &rt) != nullptr;
}

bool open_level_directly(engine::runtime& rt, int level, double dt, std::string* error,
                         unknown_level unknown) {
    if (unknown == unknown_level::refuse && !level_flag_usable(rt, level, error)) return false;
    if (!wait_for_start_up(rt, dt, std::nullopt, nullptr, error)) return false;
    // A successful wait proves the instance exists, and setting the level after it keeps the
    // loading of progress from replacing the choice.
    General_Manager::Instance->SaveData.currentlvl = level;
    return rt.load_scene_now(gameplay_scene, error);
}

}  // namespace mindbend
