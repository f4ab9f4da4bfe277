/*
 * Takes the photo on contact, then passes dragging from the camera to the printed picture through
 * a delayed call. picTaken lives on the shared level and keeps later contacts from repeating this.
 */
#include "src/levels/reveals/OnCollisionCamera109.h"

#include "engine/render/animator.h"
#include "src/levels/drop_counter/drop_support.h"

void OnCollisionCamera109::on_collision_enter(const engine::contact& c) {
    Level_109* level = mainLevel.get();
    if (!level || level->picTaken || !mindbend::drop::tagged_item(c, "correctPos")) return;
    level->picTaken = true;
    mindbend::drop::show(CameraFlash.get());
    mindbend::drop::show(printerPicture.get());
    if (auto* drag = game_object().get_component<DragInput>()) {
        drag->set_enabled(false);
        // Scheduled inside this branch, so the picture is released only if this object has a
        // DragInput.
        invoke("EnablePicDrag", print_seconds);
    }
}

void OnCollisionCamera109::EnablePicDrag() {
    if (engine::object* picture = printerPicture.get())
        if (auto* anim = picture->get_component<engine::animator>()) anim->set_enabled(false);
    if (DragInput* drag = picDrag.get()) drag->set_enabled(true);
}
