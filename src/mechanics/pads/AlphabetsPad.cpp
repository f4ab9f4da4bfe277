/*
 * Collects typed letters in enterString, shows them on one label or across slot labels, and judges
 * the collected word by exact comparison. Both ways of typing append to the same enterString, and
 * the checks read that string, not the labels. A right word either ends the level through
 * AnswerRight or starts a routine that swaps panels with UI input blocked. CheckAnswers uses
 * counter as the index into both correctAnswers and panels, so the two lists must run in the same
 * order.
 */
#include "src/mechanics/pads/AlphabetsPad.h"

#include "engine/core/runtime.h"
#include "src/mechanics/pads/pad_support.h"

using namespace mindbend;

void AlphabetsPad::awake() {
    BaseStage::awake();
    isClickAble = true;
}

void AlphabetsPad::start() {
    currentText = pads::label_text(text);
}

// The limit is measured on the label before the letter is added, so text already on the label uses
// up room. With textInputCount 2 and "AB" shown, a third letter leaves the label and enterString
// alone, but the click still sounds.
void AlphabetsPad::GetCurrentLetter(std::string letter) {
    const std::string shown = pads::label_text(text);
    currentText = shown + letter;
    if (static_cast<int>(shown.size()) < textInputCount) {
        enterString += letter;
        pads::set_label(text, currentText);
    }
    pads::play_once(_click_SFX);
}

void AlphabetsPad::GetCurrentLetterSingleText(std::string letter) {
    currentText += letter;
    // Letters beyond the last slot label are refused like letters beyond textInputCount.
    if (countTexts < textInputCount && pads::fill_slot(allTexts, underscores, countTexts, letter)) {
        enterString += letter;
        ++countTexts;
    }
    pads::play_once(_click_SFX);
}

void AlphabetsPad::ClearText() {
    enterString.clear();
    pads::set_label(text, "");
    pads::play_once(_clear_SFX);
}

void AlphabetsPad::ClearAllTexts() {
    countTexts = 0;
    enterString.clear();
    pads::clear_slots(allTexts, underscores);
    pads::play_once(_click_SFX);
}

engine::routine AlphabetsPad::next_panel() {
    co_await engine::wait_seconds(input_off_seconds);
    pads::set_ui_input(false);
    co_await engine::wait_seconds(panel_seconds - input_off_seconds);
    pads::show_check_mark(false);
    // Input comes back before nextPanel is tested, so an unset nextPanel does not leave the UI
    // blocked.
    pads::set_ui_input(true);
    if (engine::object* next = nextPanel.get()) {
        next->set_active(true);
        game_object().set_active(false);
    }
}

engine::routine AlphabetsPad::change_panel() {
    co_await engine::wait_seconds(input_off_seconds);
    pads::set_ui_input(false);
    co_await engine::wait_seconds(panel_seconds - input_off_seconds);
    if (counter >= 0 && counter < static_cast<int>(panels.size()))
        if (engine::object* p = panels[static_cast<std::size_t>(counter)].get()) p->set_active(false);
    // The old panel is hidden with the index before this step and the new one shown with the index
    // after it.
    ++counter;
    if (counter >= 0 && counter < static_cast<int>(panels.size()))
        if (engine::object* p = panels[static_cast<std::size_t>(counter)].get()) p->set_active(true);
    pads::show_check_mark(false);
    // Empties enterString so the next panel's word starts from nothing; this also plays the clear
    // sound.
    ClearText();
    pads::set_ui_input(true);
}

void AlphabetsPad::CheckCorrectAnwser() {
    if (enterString == CorrectAns) {
        if (panelChange) {
            pads::show_check_mark(true);
            start_routine(next_panel());
        } else {
            AnswerRight();
        }
        rt().log().info("correct");
    } else {
        AnswerWrong();
        rt().log().info("Wrong");
    }
    pads::play_once(_submit_SFX);
}

void AlphabetsPad::CheckAnswers() {
    if (counter < 0 || counter >= static_cast<int>(correctAnswers.size())) {
        rt().log().error("AlphabetsPad on " + game_object().path() + ": no answer for panel " +
                         std::to_string(counter));
        return;
    }
    if (enterString != correctAnswers[static_cast<std::size_t>(counter)]) {
        AnswerWrong();
        return;
    }
    // With 3 panels, counter 2 gives 2 + 1 >= 3 and ends the level, while 0 and 1 lead on to the
    // next panel.
    if (counter + 1 >= static_cast<int>(panels.size())) {
        AnswerRight();
        return;
    }
    pads::show_check_mark(true);
    start_routine(change_panel());
}
