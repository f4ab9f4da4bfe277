/*
 * Shows the slider position as a percentage label and judges the last reading that
 * UpdatePercentText() stored.
 */
#include "src/levels/reveals/Level_106.h"

#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

// The fraction is cut, not rounded: 5.09 gives 50 and 4.99 gives 49.
int Level_106::percent_of(float slider_value) {
    return static_cast<int>(std::trunc(slider_value * 10));
}

void Level_106::start() {
    if (engine::canvas* c = canvas.get()) c->world_camera = engine::camera::main(rt());
    if (percentText && slider) percentText->set_text(std::to_string(percent_of(slider->value)) + "%");
}

void Level_106::UpdatePercentText() {
    if (!slider) return;
    currentValue = percent_of(slider->value);
    if (percentText) percentText->set_text(std::to_string(currentValue) + "%");
}

// Judges the stored currentValue, not the live slider; start() fills the label but leaves that
// field alone.
void Level_106::CheckAnswer() {
    if (currentValue == Correctvalue) {
        SFX(1);
        AnswerRight();
    } else {
        SFX(2);
        AnswerWrong();
    }
}
