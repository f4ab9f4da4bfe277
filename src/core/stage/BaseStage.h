// BaseStage: the judge of a level, and the base of every level script that decides one. A level ends by
// calling AnswerRight or AnswerWrong once: the first call of an attempt halts gameplay, ends the attempt,
// plays the right or wrong sound and hands the two-second ending (the mark over the level, then the result
// panel) to the gameplay screen; every later call is ignored. Beside that it offers the shared services
// levels bind to in their templates: ordered answers, press feedback on items, switching the question text,
// placing the marks and playing the shared sound effects.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/shape_colliders.h"

class BaseStage : public engine::component {
public:
    engine::handle<engine::audio_source> audioSource;
    // The newest stage created.
    static engine::handle<BaseStage> Instance;
    std::vector<int> RightOrder;
    std::vector<int> OrderList;
    int currentIndex = 0;
    int CorrectAnswer = 0;
    std::vector<engine::handle<engine::box_collider>> collidersArray;
    std::vector<engine::audio_clip_ptr> _clip;
    bool isClickAble = true;
    engine::vec2 tempScale{1, 1};

    virtual void AnswerRight();
    virtual void AnswerWrong();

    // Right when OrderList equals RightOrder element by element, wrong otherwise.
    void CompareLists();
    // Right once exactly four ids were produced; nothing otherwise.
    void IsLists();
    void ClearList();
    void EnableAllColliders();
    void AssignOrderNumber(engine::object* bg);
    void ChangeQuestion();
    void PlaceMark(engine::transform* t);
    void HideDefaultMarks();
    void DisableEventSystem();
    void ChangeScale(engine::transform* t);
    void ResetScale(engine::transform* t);
    void SFX(int i);

    void awake() override;

protected:
    // True when this call may end the attempt: a session exists, gameplay is not halted and no verdict
    // was accepted yet.
    bool verdict_open() const;

private:
    void end_attempt(bool right);
};
