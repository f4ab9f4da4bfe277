// PhaseStage: the judge of one phase of a level played in several. Its right answer does not end the
// attempt: it hides `phaseObjects`, shows `nextPhase` (where the next phase's judge waits) and, when
// `nextQuestion` is set, puts it into the question banner, with the click sound. Only the first right
// answer moves on; a wrong answer ends the attempt as any stage's does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "src/core/stage/BaseStage.h"

class PhaseStage : public BaseStage {
public:
    std::vector<engine::handle<engine::object>> phaseObjects;
    std::vector<engine::handle<engine::object>> nextPhase;
    std::string nextQuestion;
    bool isPassed = false;

    void AnswerRight() override;
};
