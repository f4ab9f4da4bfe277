/*
 * Judges an attempt and serves the level's shared feedback. Both verdicts go through verdict_open
 * and then end_attempt, whose two flags on the GameManager close the gate for later answers. The
 * helpers reach the gameplay screen through GP_UI_Manager::Instance and do nothing when it or the
 * part they need is absent. ChangeScale and ResetScale work as a pair around isClickAble and
 * tempScale.
 */
#include "src/core/stage/BaseStage.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_text.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/hud/game_calls.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/LvlInfo.h"
#include "src/core/sound/SoundManager.h"

engine::handle<BaseStage> BaseStage::Instance;

namespace {

constexpr float press_scale = 0.9f;
constexpr float press_seconds = 0.07f;

const LvlInfo* level_info() {
    const GameManager* gm = mindbend::game_manager();
    return gm ? gm->current_Level_Object.get() : nullptr;
}

}  // namespace

void BaseStage::awake() {
    Instance = this;
}

bool BaseStage::verdict_open() const {
    const GameManager* gm = mindbend::game_manager();
    return gm && !gm->IsGamePlayHalted && !gm->attempt_ended;
}

// Call only after verdict_open returned true: that check also proves the GameManager exists, and
// it is used here without a null test.
void BaseStage::end_attempt(bool right) {
    GameManager* gm = mindbend::game_manager();
    // Both flags are set before the screen and the sound are called, so an answer given from
    // within those calls is already refused.
    gm->IsGamePlayHalted = true;
    gm->attempt_ended = true;
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->answer_ending(right);
    mindbend::play_sfx(right ? 1 : 2);
}

void BaseStage::AnswerRight() {
    if (!verdict_open()) return;
    end_attempt(true);
}

void BaseStage::AnswerWrong() {
    if (!verdict_open()) return;
    end_attempt(false);
}

void BaseStage::CompareLists() {
    if (OrderList == RightOrder)
        AnswerRight();
    else
        AnswerWrong();
}

// Only the count matters, not the ids or their order: 4, 4, 1, 2 passes, while three or five
// entries do nothing.
void BaseStage::IsLists() {
    if (OrderList.size() == 4) AnswerRight();
}

void BaseStage::ClearList() {
    OrderList.clear();
    currentIndex = 0;
    EnableAllColliders();
}

void BaseStage::EnableAllColliders() {
    for (auto& c : collidersArray) {
        engine::box_collider* box = c.get();
        if (!box) continue;
        box->set_enabled(true);
        // The number badge goes away with the reset, since the item is no longer part of an order.
        if (auto* badge = box->game_object().get_component_in_children<engine::sprite_renderer>())
            badge->game_object().set_active(false);
    }
}

// Shows currentIndex as it stands; advancing it is left to the caller. The question text changes
// even when bg is null.
void BaseStage::AssignOrderNumber(engine::object* bg) {
    ChangeQuestion();
    if (!bg) return;
    bg->set_active(true);
    if (auto* text = bg->get_component_in_children<engine::ui_text>())
        text->set_text(std::to_string(currentIndex));
}

void BaseStage::ChangeQuestion() {
    const LvlInfo* info = level_info();
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (!info || info->changedQuestion.empty() || !ui || !ui->Question_Text) return;
    ui->Question_Text->set_text(info->changedQuestion);
}

void BaseStage::PlaceMark(engine::transform* t) {
    if (!t) return;
    if (GP_UI_Manager* ui = GP_UI_Manager::Instance.get()) ui->place_marks_over(*t);
}

void BaseStage::HideDefaultMarks() {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->marksParent) ui->marksParent->set_active(false);
}

void BaseStage::DisableEventSystem() {
    GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    if (ui && ui->EventSystem) ui->EventSystem->set_active(false);
}

// isClickAble admits one press at a time, because tempScale holds a single scale. A second press
// before the reset would store the shrunken 0.9 instead of the resting 1.0, and the item would
// never regain its size.
void BaseStage::ChangeScale(engine::transform* t) {
    if (!t || !isClickAble) return;
    isClickAble = false;
    tempScale = {t->local_scale.x, t->local_scale.y};
    const engine::vec3 pressed = t->local_scale * press_scale;
    if (auto* tweens = engine::tween_manager::of(rt())) {
        // A tween still running on the item would write the same scale as the new one.
        tweens->kill_tweens_of(*t);
        tweens->scale(*t, pressed, press_seconds);
    } else {
        t->local_scale = pressed;
    }
}

void BaseStage::ResetScale(engine::transform* t) {
    if (!t || isClickAble) return;
    // Only x and y were saved, so z keeps its present value.
    const engine::vec3 restored{tempScale.x, tempScale.y, t->local_scale.z};
    if (auto* tweens = engine::tween_manager::of(rt())) {
        tweens->kill_tweens_of(*t);
        // Presses stay blocked until the item is back at full size, 0.07 s later.
        tweens->scale(*t, restored, press_seconds).on_complete(this, [this] { isClickAble = true; });
    } else {
        t->local_scale = restored;
        isClickAble = true;
    }
}

// The index refers to the GameManager's commonClips, not to this stage's _clip or the
// SoundManager's sounds.
void BaseStage::SFX(int i) {
    const GameManager* gm = mindbend::game_manager();
    const SoundManager* sound = SoundManager::Instance.get();
    if (!gm || !sound || i < 0 || static_cast<std::size_t>(i) >= gm->commonClips.size()) return;
    if (auto* source = sound->sfx_Source.get())
        source->play_one_shot(gm->commonClips[static_cast<std::size_t>(i)]);
}
