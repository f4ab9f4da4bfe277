// OnCollisionLvl60: the parking indicator. While the spot tagged "correctPos" touches this object,
// `parkingArea` is shown instead of `noParkingArea`. It gives no verdict; the template binds one to
// what each area shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class OnCollisionLvl60 : public engine::component {
public:
    engine::handle<engine::object> noParkingArea;
    engine::handle<engine::object> parkingArea;

    static constexpr const char* spot_tag = "correctPos";

    void on_collision_enter(const engine::contact& c) override;
    void on_collision_exit(const engine::contact& c) override;
};
