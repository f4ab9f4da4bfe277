// IBaseStage: the four steps of a stage's life as an interface. No stage implements it; the game calls
// stages only through BaseStage.
#pragma once

class IBaseStage {
public:
    virtual ~IBaseStage() = default;
    virtual void PrepareView() = 0;
    virtual void StartStage() = 0;
    virtual void AnswerRight() = 0;
    virtual void AnswerWrong() = 0;
};
