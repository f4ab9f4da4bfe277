// OnCollision101: the mouse trap of level 101 and its judge. The cheese (tagged "Correct_Item") put into
// the trap shows it baited, closes the trap to further contacts, blocks input and sends the mouse in
// (`mouseAnime`); when the mouse arrives (`MouseTrapped`, bound to the tween's end) the trap snaps shut
// and the level is won.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"
#include "src/levels/common/TweenAnimation.h"

class OnCollision101 : public BaseStage {
public:
    engine::handle<TweenAnimation> mouseAnime;
    engine::handle<engine::object> cheeze;
    engine::handle<engine::object> cheezeInTrap;
    engine::handle<engine::object> trap1;
    engine::handle<engine::object> trap2;

    void MouseTrapped();

    void on_collision_enter(const engine::contact& c) override;
};
