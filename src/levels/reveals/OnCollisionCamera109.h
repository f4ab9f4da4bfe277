// OnCollisionCamera109: the dragged camera of level 109. Brought to the spot facing the subject (tagged
// "correctPos") it takes the one photo of the attempt: the flash and the printed picture appear, the
// camera stops dragging, and two seconds later the picture stops printing and can be dragged.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/levels/reveals/Level_109.h"
#include "src/mechanics/drag/DragInput.h"

class OnCollisionCamera109 : public engine::component {
public:
    engine::handle<Level_109> mainLevel;
    engine::handle<engine::object> CameraFlash;
    engine::handle<engine::object> printerPicture;
    engine::handle<DragInput> picDrag;

    static constexpr double print_seconds = 2;

    void EnablePicDrag();

    void on_collision_enter(const engine::contact& c) override;
};
