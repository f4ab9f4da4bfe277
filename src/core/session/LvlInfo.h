// LvlInfo: the text descriptor on the root of every level template: its number, question texts, hints
// and the win and lose lines of the result panels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class LvlInfo : public engine::component {
public:
    int level = 0;
    std::string levelName;
    std::string question;         // empty: the level shows no question banner
    std::string changedQuestion;  // empty: the question never changes
    std::vector<std::string> guides;
    std::string winDialogue;
    std::string LoseDialogue;
};
