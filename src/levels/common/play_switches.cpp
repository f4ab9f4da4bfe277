/*
 * Each switch fetches the gameplay screen anew and checks both it and the wanted object, so
 * nothing is cached between calls.
 */
#include "src/levels/common/play_switches.h"

#include "src/core/hud/GP_UI_Manager.h"

namespace mindbend::play {

void show_input_switch(bool shown) {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->EventSystem) ui->EventSystem->set_active(shown);
}

void show_cross_mark(bool shown) {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->crossMark) ui->crossMark->set_active(shown);
}

// Writes the local position alone; whether the mark is shown stays as it was.
void recentre_check_mark() {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->checkMark) ui->checkMark->transform().local_position = {0, 0, 0};
}

}  // namespace mindbend::play
