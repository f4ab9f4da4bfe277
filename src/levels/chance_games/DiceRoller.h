// DiceRoller: one die. Rolling draws a face between `minRandomNumber` and `maxRandomNumber`, both
// included and never past the faces the die has (`allDice` holds a picture per face value, entries 1 and
// up), and shows that face alone; the die rolls as it appears. `IncrementDice` (a tap) blocks input,
// shows the rolling picture and rolls a second later; `NextDice` turns the die one face on, the last
// face back to 1.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class BaseStage;

class DiceRoller : public engine::component {
public:
    engine::handle<engine::object> DiceAnim;
    std::vector<engine::handle<engine::object>> allDice;
    int minRandomNumber = 1;
    int maxRandomNumber = 6;
    int currentDiceValue = 0;
    engine::handle<BaseStage> BS;
    engine::audio_clip_ptr clip;

    static constexpr double roll_delay_seconds = 1;

    void IncrementDice();
    void NextDice();
    void RollDice();

    // The highest face value this die has a picture for.
    int face_count() const;

    void on_enable() override;

private:
    engine::routine roll_later();
    void show_face(int value);
};
