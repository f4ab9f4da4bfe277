// CompareString: tiles add text pieces (GetReferenceText); once the text is longer than eight
// characters it is judged, exactly once: right when it reads "ACHIEVEMENT". Later pieces change nothing.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/ui_text.h"
#include "src/core/stage/BaseStage.h"

class CompareString : public BaseStage {
public:
    std::string fullText;
    engine::handle<engine::ui_text> inputField;
    bool isGameOver = false;

    static constexpr std::size_t judge_length = 8;  // judged once longer than this
    static constexpr const char* answer = "ACHIEVEMENT";

    void AddString(std::string piece);

    void awake() override;
};
