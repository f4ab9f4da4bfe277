/*
 * Runs at start; each step checks its own handle, so without a gameplay screen the canvas still
 * gets its camera.
 */
#include "src/levels/reveals/Level_157.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "src/core/hud/GP_UI_Manager.h"

void Level_157::start() {
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get())
        if (ui->pauseIcon) ui->pauseIcon->set_active(false);
    if (engine::canvas* c = settingCavnas.get()) c->world_camera = engine::camera::main(rt());
}
