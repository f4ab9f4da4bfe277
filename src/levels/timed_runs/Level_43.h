// Level_43: the school van's stop, with a reset clock. Two cars must stand on their parking spots
// (Stage_43) and the van at this stop; then the van is locked, input goes off and the waiting pupils
// (this object) walk into the van in 1 s, which wins. The clock (6 s, then 5 s after each reset) puts
// every car back at its start when it runs out; it never fails the level.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class DragInput;

class Level_43 : public BaseStage {
public:
    int counter = 0;
    int thisObjectId = 0;
    bool correctVanPos = false;
    engine::handle<DragInput> correctVan;
    engine::handle<engine::object> schoolCar;
    engine::handle<engine::ui_text> timeText;
    std::vector<engine::handle<DragInput>> carDrags;
    std::vector<engine::handle<engine::object>> carsStartPos;
    float currentTime = 6;
    bool isGameOver = false;

    static constexpr const char* van_tag = "Correct";
    static constexpr float rerun_seconds = 5;
    static constexpr double reset_seconds = 1.5;
    static constexpr float board_seconds = 1;
    static constexpr int cars_to_park = 2;

    void CheckAnswer();

    void start() override;
    void update() override;
    void on_trigger_enter(const engine::contact& c) override;
    void on_trigger_exit(const engine::contact& c) override;

private:
    engine::routine reset();
};
