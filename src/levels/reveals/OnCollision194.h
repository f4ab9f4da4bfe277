// OnCollision194: where the item of level 194 (tagged "Correct_Item") has to go. It takes the item once:
// its several-finger drag stops, the collider `col` closes, input is blocked and `anime` plays; the
// tween's end, bound in the template, decides.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/shape_colliders.h"
#include "src/levels/common/TweenAnimation.h"
#include "src/mechanics/drag/Multiple_DragInput.h"

class OnCollision194 : public engine::component {
public:
    engine::handle<TweenAnimation> anime;
    engine::handle<Multiple_DragInput> _Drag;
    engine::handle<engine::box_collider> col;

    void on_collision_enter(const engine::contact& c) override;
};
