/*
 * Describes each pad class to the engine registry, pairing a string name with a member pointer for
 * every field and operation it exposes. Templates bind to these strings, so changing one breaks
 * the templates that use it, while a renamed C++ member only needs its pointer updated here.
 * Running state such as typed text and slot counts is mostly left out, and starts from the
 * defaults in the class. Types built on BaseStage name it as a second template argument; the two
 * relays do not.
 */
#include "src/mechanics/pads/pads_types.h"

#include "src/mechanics/pads/AlphabetsPad.h"
#include "src/mechanics/pads/CompareLists_Stages.h"
#include "src/mechanics/pads/CompareString.h"
#include "src/mechanics/pads/GetReferenceText.h"
#include "src/mechanics/pads/GetReffrence.h"
#include "src/mechanics/pads/LR_NumPad.h"
#include "src/mechanics/pads/NumPad.h"

namespace mindbend {

void register_pads_types(engine::registry& types) {
    // The typed number, countTexts and textCounter are not exposed, so a template sets the answers
    // and limits but not the progress. Spellings such as "ChcekCorrectAnwser" are part of the
    // bound name and must match the templates letter for letter.
    types.add<NumPad, BaseStage>("NumPad")
        .field("text", &NumPad::text)
        .field("questionText", &NumPad::questionText)
        .field("CorrectAns", &NumPad::CorrectAns)
        .field("CorrectAns2", &NumPad::CorrectAns2)
        .field("CorrectAns3", &NumPad::CorrectAns3)
        .field("textInputCount", &NumPad::textInputCount)
        .field("isHide", &NumPad::isHide)
        .field("hideAfter", &NumPad::hideAfter)
        .field("allTexts", &NumPad::allTexts)
        .field("underscores", &NumPad::underscores)
        .field("_submit_SFX", &NumPad::_submit_SFX)
        .field("_clear_SFX", &NumPad::_clear_SFX)
        .field("_click_SFX", &NumPad::_click_SFX)
        .op("GetCurrentNum", &NumPad::GetCurrentNum)
        .op("GetCurrentSingleNumber", &NumPad::GetCurrentSingleNumber)
        .op("ClearEnterN0", &NumPad::ClearEnterN0)
        .op("ClearAllTexts", &NumPad::ClearAllTexts)
        .op("ChcekCorrectAnwser", &NumPad::ChcekCorrectAnwser)
        .op("CheckCorrectAnswers", &NumPad::CheckCorrectAnswers);

    // currentPanel is not exposed and starts at 0, so the first ChangePanel on a list of several
    // panels hides panels[0] and shows panels[1]. The panel meant to be seen first therefore
    // belongs at the front of the list.
    types.add<CompareLists_Stages, BaseStage>("CompareLists_Stages")
        .field("penCounterText", &CompareLists_Stages::penCounterText)
        .field("pensToRemove", &CompareLists_Stages::pensToRemove)
        .field("panels", &CompareLists_Stages::panels)
        .field("maxCount", &CompareLists_Stages::maxCount)
        .field("nextBtn", &CompareLists_Stages::nextBtn)
        .op("UpdateCounter", &CompareLists_Stages::UpdateCounter)
        .op("UpdatePenCounter", &CompareLists_Stages::UpdatePenCounter)
        .op("CallChangePanelWithDelay", &CompareLists_Stages::CallChangePanelWithDelay)
        .op("ChangePanel", &CompareLists_Stages::ChangePanel);

    // Here counter is exposed, so a template can start the pad at a number other than -1. The
    // label is written only by UpdateText and ClearEnterN0, so a preset number needs a matching
    // label text in the template or a call to UpdateText.
    types.add<LR_NumPad, BaseStage>("LR_NumPad")
        .field("counter", &LR_NumPad::counter)
        .field("numTxt", &LR_NumPad::numTxt)
        .field("CorrectAns", &LR_NumPad::CorrectAns)
        .field("CorrectAns2", &LR_NumPad::CorrectAns2)
        .field("mainLevel", &LR_NumPad::mainLevel)
        .field("_submit_SFX", &LR_NumPad::_submit_SFX)
        .field("_clear_SFX", &LR_NumPad::_clear_SFX)
        .field("_click_SFX", &LR_NumPad::_click_SFX)
        .op("IncrementLevels", &LR_NumPad::IncrementLevels)
        .op("DecrementLevels", &LR_NumPad::DecrementLevels)
        .op("UpdateText", &LR_NumPad::UpdateText)
        .op("ClearEnterN0", &LR_NumPad::ClearEnterN0)
        .op("ChcekCorrectAnwser", &LR_NumPad::ChcekCorrectAnwser)
        .op("CheckCorrectAnswer2", &LR_NumPad::CheckCorrectAnswer2)
        .op("CheckCurrentPanelAnswer", &LR_NumPad::CheckCurrentPanelAnswer);

    // An exposed counter lets a pad begin at a later panel: with counter 1, CheckAnswers first
    // compares against correctAnswers[1] and then moves on to panels[2] if there is one.
    types.add<AlphabetsPad, BaseStage>("AlphabetsPad")
        .field("text", &AlphabetsPad::text)
        .field("CorrectAns", &AlphabetsPad::CorrectAns)
        .field("textInputCount", &AlphabetsPad::textInputCount)
        .field("panelChange", &AlphabetsPad::panelChange)
        .field("nextPanel", &AlphabetsPad::nextPanel)
        .field("panels", &AlphabetsPad::panels)
        .field("correctAnswers", &AlphabetsPad::correctAnswers)
        .field("counter", &AlphabetsPad::counter)
        .field("allTexts", &AlphabetsPad::allTexts)
        .field("underscores", &AlphabetsPad::underscores)
        .field("_submit_SFX", &AlphabetsPad::_submit_SFX)
        .field("_clear_SFX", &AlphabetsPad::_clear_SFX)
        .field("_click_SFX", &AlphabetsPad::_click_SFX)
        .op("GetCurrentLetter", &AlphabetsPad::GetCurrentLetter)
        .op("GetCurrentLetterSingleText", &AlphabetsPad::GetCurrentLetterSingleText)
        .op("ClearText", &AlphabetsPad::ClearText)
        .op("ClearAllTexts", &AlphabetsPad::ClearAllTexts)
        .op("CheckCorrectAnwser", &AlphabetsPad::CheckCorrectAnwser)
        .op("CheckAnswers", &AlphabetsPad::CheckAnswers);

    // The answer and the judging length are constants of the class and cannot be set from a
    // template. A preset fullText counts toward the length and is put in front of the first piece.
    types.add<CompareString, BaseStage>("CompareString")
        .field("fullText", &CompareString::fullText)
        .field("inputField", &CompareString::inputField)
        .op("AddString", &CompareString::AddString);

    // SendString takes no argument because the piece comes from textID, so each tile needs its own
    // textID.
    types.add<GetReferenceText>("GetReferenceText")
        .field("textID", &GetReferenceText::textID)
        .field("mainLevel", &GetReferenceText::mainLevel)
        .op("SendString", &GetReferenceText::SendString);

    // For automatic comparison, tapOrderAuto has to be set on the target that receives the last
    // tap, since each target tests its own flag.
    types.add<GetReffrence>("GetReffrence")
        .field("id", &GetReffrence::id)
        .field("Obj_Stage", &GetReffrence::Obj_Stage)
        .field("tapOrderAuto", &GetReffrence::tapOrderAuto)
        .op("Get_Id", &GetReffrence::Get_Id);
}

}  // namespace mindbend
