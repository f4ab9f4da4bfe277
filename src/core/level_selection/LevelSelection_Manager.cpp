/*
 * Turns the progress record into one page of 16 slots. LevelStats copies the unlocked and total
 * counts, derives the page from them and sets arrows and scrollbar; SetUpUI then draws the slots
 * from that state. `CNT` is the number of levels before the shown page, so slot j stands for level
 * CNT + j + 1, while `CPage` is the page index behind the arrows and the scrollbar. The arrow
 * methods move both and redraw, and LoadLevel reads the level number back from the chosen slot.
 */
#include "src/core/level_selection/LevelSelection_Manager.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "src/core/hud/game_calls.h"
#include "src/core/hud/panel_motion.h"
#include "src/core/save/General_Manager.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/progress_access.h"
#include "src/meta/menu/MenuManager.h"
#include "src/services/ads/Ads_Manager.h"

namespace {

constexpr int tutorial_sorting_order = 60;

void set_active(const engine::handle<engine::object>& o, bool active) {
    if (o) o->set_active(active);
}

void set_interactable(const engine::handle<engine::button>& b, bool on) {
    if (b) b->set_interactable(on);
}

// True only while the stored session count is exactly 1; a missing count reads as 0 and does not
// qualify.
bool first_launch(engine::runtime& rt) {
    return rt.prefs().get_int(mindbend::pref::SessionCount, 0) == 1;
}

// False without a General_Manager too, so on_enable then still calls StartTutorial, which makes
// its own first-launch check.
bool tutorial_handed_over() {
    return General_Manager::Instance && General_Manager::Instance->isTut;
}

}  // namespace

void LevelSelection_Manager::on_enable() {
    ShowPanel();
    LevelStats();
    if (!tutorial_handed_over()) StartTutorial();
}

void LevelSelection_Manager::LevelStats() {
    generalManager = General_Manager::Instance;
    const SaveData* data = mindbend::save_data();
    // Returns before any member but `generalManager` is changed, so the last drawn page remains.
    if (!data) {
        rt().log().warn("LevelSelection_Manager: no progress record; the page stays as it is");
        return;
    }
    levelsUnlocked = data->totalUnlockLevel;
    totalLevels = data->totalLvl;

    // The arithmetic takes the unlocked level within 1..T; the drawing uses the stored value.
    const int T = std::max(totalLevels, 0);
    // The upper bound is at least 1 because std::clamp needs low <= high, which an empty level
    // list (T = 0) would break. A stored 0 becomes 1.
    const int U = std::clamp(levelsUnlocked, 1, std::max(T, 1));
    // Picks the page holding level U. U = 20 gives 20 / 16 * 16 = 16, so slots show 17 to 32; U =
    // 16 fills its page exactly, and the subtraction gives 0 instead of 16, so slots show 1 to 16.
    CNT = U % PageSize != 0 ? U / PageSize * PageSize : U / PageSize * PageSize - PageSize;
    relabel_slots();
    // Index of the last page, not the number of pages: T = 40 gives 2 (pages 0 to 2), T = 32 gives
    // 1, and T = 0 is raised from -1 to 0.
    totalpage = std::max(T % PageSize != 0 ? T / PageSize : T / PageSize - 1, 0);
    if (T == 0)
        CPage = 0;
    else if (U / T == 0)
        CPage = U / PageSize;
    else if (U / T == 1)
        CPage = totalpage;

    // Both arrows are switched on first, because an earlier visit may have left one off. The two
    // checks are independent, so a single page ends with both off.
    set_interactable(leftBtn, true);
    set_interactable(righttBtn, true);
    if (CPage >= totalpage) set_interactable(righttBtn, false);
    if (CPage <= 0) set_interactable(leftBtn, false);
    set_scrollbar();
    SetUpUI();
}

void LevelSelection_Manager::set_scrollbar() {
    // The middle of three pages (CPage 1, totalpage 2) gives 0.5. The guard avoids dividing 0 by
    // 0.
    sliderValuetoslider = totalpage > 0 ? static_cast<double>(CPage) / static_cast<double>(totalpage) : 0.0;
    if (_scrollbar) _scrollbar->set_value(static_cast<float>(sliderValuetoslider));
}

// Needs `CNT` to be final. The number stored here is also what LoadLevel opens, so label and
// loaded level agree.
void LevelSelection_Manager::relabel_slots() {
    for (int j = 0; j < PageSize; ++j) {
        LevelsUI& slot = levelsUIElements[static_cast<std::size_t>(j)];
        slot.levelNo = CNT + j + 1;
        if (slot.levelNoTxt) slot.levelNoTxt->set_text(std::to_string(slot.levelNo));
    }
}

// Hides the number label and leaves `btnAnimation` untouched; stopping the animation is left to
// the paging methods.
void LevelSelection_Manager::draw_locked(LevelsUI& slot) {
    set_interactable(slot.levelBtn, false);
    mindbend::apply_look(slot.levelStatusIcon.get(), levelLocked);
    set_active(slot.lockSprite, true);
    if (slot.levelNoTxt) slot.levelNoTxt->game_object().set_active(false);
    for (auto& star : slot.stars) mindbend::apply_look(star.get(), grayStar);
}

// Undoes everything draw_locked sets, so it can be drawn straight over a locked slot. With `stars`
// = 2, images 0 and 1 turn golden and image 2 dark.
void LevelSelection_Manager::draw_unlocked(LevelsUI& slot, int stars, bool to_play) {
    if (slot.levelBtn) {
        slot.levelBtn->game_object().set_active(true);
        slot.levelBtn->set_interactable(true);
    }
    mindbend::apply_look(slot.levelStatusIcon.get(), levelPlayed);
    set_active(slot.lockSprite, false);
    if (slot.levelNoTxt) {
        slot.levelNoTxt->game_object().set_active(true);
        slot.levelNoTxt->set_text(std::to_string(slot.levelNo));
    }
    for (std::size_t k = 0; k < slot.stars.size(); ++k)
        mindbend::apply_look(slot.stars[k].get(), static_cast<int>(k) < stars ? goldenStar : darkStar);
    // Comes after the played look so that the to-play look replaces it.
    if (to_play) {
        mindbend::apply_look(slot.levelStatusIcon.get(), levelToPlay);
        if (slot.btnAnimation) slot.btnAnimation->set_enabled(true);
    }
}

// Locks all slots first and then opens the ones that qualify, so nothing from the previous page
// shows through and a missing record leaves the whole page locked. Relies on `CNT` and
// `levelsUnlocked` being current.
void LevelSelection_Manager::SetUpUI() {
    for (auto& slot : levelsUIElements) draw_locked(slot);
    const SaveData* data = mindbend::save_data();
    if (!data) return;
    for (int j = 0; j < PageSize; ++j) {
        LevelsUI& slot = levelsUIElements[static_cast<std::size_t>(j)];
        const int level = CNT + j + 1;
        // A level the list has no entry for stays locked, whatever the unlocked count says.
        if (level > levelsUnlocked || !mindbend::level_entry(*data, level)) continue;
        draw_unlocked(slot, mindbend::level_stars(*data, level), level == levelsUnlocked);
    }
}

namespace {
// The attention animation stops, and the slot it may have left mid-pulse is put back to its size.
void stop_animation(LevelsUI& slot) {
    if (!slot.btnAnimation) return;
    slot.btnAnimation->set_enabled(false);
    slot.btnAnimation->game_object().transform().local_scale = {1, 1, 1};
}
}  // namespace

void LevelSelection_Manager::IncrementLevels() {
    // Moves on only if levels remain past this page: with 40 levels `CNT` goes 0, 16, 32 and stays
    // there, because 32 + 16 is not below 40.
    if (CNT + PageSize < totalLevels) CNT += PageSize;
    CPage += 1;
    if (CPage >= totalpage) {
        CPage = totalpage;
        set_interactable(righttBtn, false);
    }
    set_scrollbar();
    set_interactable(leftBtn, true);
    relabel_slots();
    // Must run before SetUpUI, which switches the animation on again if the level to play is on
    // the new page.
    for (auto& slot : levelsUIElements) stop_animation(slot);
    SetUpUI();
    if (righttBtn) mindbend::pop_in(righttBtn->transform(), overScale);
    mindbend::play_sfx(1);
}

void LevelSelection_Manager::DecrementLevels() {
    CNT = std::max(CNT - PageSize, 0);
    const int previous = CPage;
    CPage -= 1;
    // Coming from page 1 lands on the first page, so the left arrow goes off; the `CPage < 0` case
    // catches a call made when already there.
    if (previous == 1 || CPage < 0) {
        CPage = 0;
        set_interactable(leftBtn, false);
    }
    set_scrollbar();
    set_interactable(righttBtn, true);
    relabel_slots();
    for (auto& slot : levelsUIElements) stop_animation(slot);
    SetUpUI();
    if (leftBtn) mindbend::pop_in(leftBtn->transform(), overScale);
    mindbend::play_sfx(1);
}

// `i` is the slot index on the page, 0 to 15, not a level number: with `CNT` = 16, slot 3 opens
// level 20.
void LevelSelection_Manager::LoadLevel(int i) {
    if (i < 0 || i >= PageSize) {
        rt().log().warn("LevelSelection_Manager: no slot " + std::to_string(i));
        return;
    }
    SaveData* data = mindbend::save_data();
    const int n = levelsUIElements[static_cast<std::size_t>(i)].levelNo;
    // Repeats the lock test of SetUpUI, since this method can also be called by name without going
    // through a disabled button.
    if (!data || n > levelsUnlocked || !mindbend::level_entry(*data, n)) {
        rt().log().warn("LevelSelection_Manager: level " + std::to_string(n) + " is locked");
        return;
    }
    // Stored before the loading canvas is requested, so whatever that call starts already finds
    // the chosen level in the record.
    data->currentlvl = n;
    data->lastLevelPlayed = n;
    if (MenuManager* menu = MenuManager::instance.get())
        menu->Goto_LoadingCanvas();
    else
        rt().log().warn("LevelSelection_Manager: no main menu to load the level from");
    mindbend::play_sfx(1);
    if (first_launch(rt()) && General_Manager::Instance && !General_Manager::Instance->isTut) {
        if (Ads_Manager* ads = Ads_Manager::instance.get()) set_active(ads->ad_Space, true);
        // Marks the tutorial as handed over, so on_enable no longer starts it. The block therefore
        // runs at most once while the flag stays set.
        General_Manager::Instance->isTut = true;
    }
    mindbend::send_event("Level_Loading");
}

// Swaps the menu's tutorial canvas for this panel's own and changes the panel canvas's sorting
// order; outside the first launch it does nothing.
void LevelSelection_Manager::StartTutorial() {
    if (!first_launch(rt())) return;
    set_active(Tutorial_lvlSel_Canvas, true);
    if (MenuManager* menu = MenuManager::instance.get()) set_active(menu->Tutorial_menu_Canvas, false);
    if (levelSelection_Canves)
        if (auto* c = levelSelection_Canves->get_component<engine::canvas>())
            c->sorting_order = tutorial_sorting_order;
}

void LevelSelection_Manager::ShowPanel() {
    if (levelSelection_Panel) mindbend::pop_in(levelSelection_Panel->transform(), overScale);
}

// The canvas is switched off only once the panel has shrunk, or the motion would not be seen.
// Passing `this` as owner keeps the callback from running on a destroyed component.
void LevelSelection_Manager::HidePanel() {
    if (!levelSelection_Panel) {
        set_active(levelSelection_Canves, false);
        return;
    }
    mindbend::pop_out(levelSelection_Panel->transform(), this,
                      [this] { set_active(levelSelection_Canves, false); });
}

void LevelSelection_Manager::levelSelectionEvent() {
    mindbend::send_event("LS_Back");
}
