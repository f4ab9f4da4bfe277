// Shared by the pad tests: the mechanics runtime with a sound manager (so pad sounds can be counted as
// voices) and HUD marks and input switch the pads show and hide.
#pragma once

#include <string>

#include "engine/audio/audio_system.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "tests/game/mechanics/mechanics_fixture.h"

namespace mechanics_test {

class pad_fixture : public mechanics_fixture {
protected:
    void SetUp() override {
        mechanics_fixture::SetUp();
        build("Prefabs/SoundManager");
        GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
        check_mark = rt().create_object("checkMark");
        cross_mark = rt().create_object("crossMark");
        event_system = rt().create_object("EventSystem");
        ui->checkMark = check_mark;
        ui->crossMark = cross_mark;
        ui->EventSystem = event_system;
        check_mark->set_active(false);
        cross_mark->set_active(false);
    }

    // Sounds started so far (voices still playing at this frame).
    std::size_t voices() { return engine::audio_system::of(rt())->voice_count(); }

    engine::object* check_mark = nullptr;
    engine::object* cross_mark = nullptr;
    engine::object* event_system = nullptr;
};

}  // namespace mechanics_test
