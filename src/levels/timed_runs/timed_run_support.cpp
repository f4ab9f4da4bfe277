/*
 * Supplies the rounded clock texts, the cross mark switch and the canvas camera binding used by
 * the timed levels.
 */
#include "src/levels/timed_runs/timed_run_support.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "src/core/hud/GP_UI_Manager.h"

namespace mindbend::timed_runs {

std::string seconds_text(float seconds) {
    // 2.6 gives 3 and 2.4 gives 2; just below zero, -0.01 gives 0.
    return std::to_string(std::lround(seconds));
}

std::string clock_text(float seconds) {
    return "00:0" + seconds_text(seconds);
}

void show_cross_mark(bool on) {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (!ui) return;
    // Showing the mark also activates its parent, while hiding turns off the mark alone.
    if (on && ui->marksParent) ui->marksParent->set_active(true);
    if (ui->crossMark) ui->crossMark->set_active(on);
}

void bind_to_main_camera(engine::runtime& rt, const engine::handle<engine::object>& timer_canvas) {
    engine::object* o = timer_canvas.get();
    engine::canvas* c = o ? o->get_component<engine::canvas>() : nullptr;
    if (c) c->world_camera = engine::camera::main(rt);
}

}  // namespace mindbend::timed_runs
