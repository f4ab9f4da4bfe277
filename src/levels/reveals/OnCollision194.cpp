/*
 * Reacts to the right item by stopping drag, collider and input while the tween plays on. Each
 * handle is checked on its own, so an empty one skips just its step.
 */
#include "src/levels/reveals/OnCollision194.h"

#include "src/core/hud/GP_UI_Manager.h"
#include "src/levels/drop_counter/drop_support.h"

void OnCollision194::on_collision_enter(const engine::contact& c) {
    if (!mindbend::drop::tagged_item(c, "Correct_Item")) return;
    if (Multiple_DragInput* drag = _Drag.get()) drag->set_enabled(false);
    if (engine::box_collider* box = col.get()) box->set_enabled(false);
    if (TweenAnimation* a = anime.get()) a->Play();
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->EventSystem) ui->EventSystem->set_active(false);
}
