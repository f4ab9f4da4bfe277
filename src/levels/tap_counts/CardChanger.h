// CardChanger: a card that counts its taps on both of its numbers and, at `maxCounter`, switches off its
// box collider so it takes no more. It reports nothing; the template decides with the count it shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"

class CardChanger : public engine::component {
public:
    engine::handle<engine::ui_text> text1;
    engine::handle<engine::ui_text> text2;
    int counter = 0;
    int maxCounter = 6;

    void UpdateText();
};
