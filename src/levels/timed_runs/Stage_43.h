// Stage_43: a parking spot of level 43. A car (tagged "correctPos") that arrives counts for the owner and
// asks it to check; one that leaves stops counting. The van (named "Correct Van") does not belong here:
// its drag is locked for 1 s.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class DragInput;
class Level_43;

class Stage_43 : public engine::component {
public:
    engine::handle<::Level_43> Level_43;
    engine::handle<DragInput> correctVan;

    static constexpr const char* car_tag = "correctPos";
    static constexpr const char* van_name = "Correct Van";
    static constexpr double van_lock_seconds = 1;

    void on_trigger_enter(const engine::contact& c) override;
    void on_trigger_exit(const engine::contact& c) override;

private:
    engine::routine unlock_van();
};
