// LevelSelection_Manager: the main menu's level selection panel. It shows the levels in pages of 16 slots
// (number, stored stars, the highest unlocked level marked to play next, the rest locked), pages with two
// arrows and shows the page on a scrollbar, and hands a chosen level to the menu's loading canvas. It is
// recomputed from the progress record each time the panel is enabled.
//
// The record comes from a file: the page arithmetic takes the unlocked level within 1..totalLvl, a level
// without an entry in the list is drawn locked, stars are drawn within 0..3, and with a single page the
// scrollbar stands at 0.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "src/core/level_selection/LevelsUI.h"
#include "src/core/level_selection/slot_look.h"

class General_Manager;

class LevelSelection_Manager : public engine::component {
public:
    static constexpr int PageSize = 16;

    engine::handle<General_Manager> generalManager;
    engine::handle<engine::object> levelSelection_Panel;
    engine::handle<engine::object> levelSelection_Canves;
    engine::handle<engine::object> Tutorial_lvlSel_Canvas;
    const engine::vec3 overScale{1.25f, 1.15f, 1.15f};
    std::array<LevelsUI, PageSize> levelsUIElements;
    std::vector<mindbend::slot_look> levelStatus;
    mindbend::slot_look levelToPlay;
    mindbend::slot_look levelPlayed;
    mindbend::slot_look levelLocked;
    mindbend::slot_look grayStar;
    mindbend::slot_look darkStar;
    mindbend::slot_look goldenStar;
    engine::handle<engine::scrollbar> _scrollbar;
    int levelsUnlocked = 0;
    int totalLevels = 0;
    engine::handle<engine::button> leftBtn;
    engine::handle<engine::button> righttBtn;
    int CNT = 0;
    int CPage = 0;
    int totalpage = 0;
    double sliderValuetoslider = 0;
    engine::handle<engine::object> imageToFollow;
    engine::handle<engine::object> rectToMove;

    void LevelStats();
    void SetUpUI();
    void IncrementLevels();
    void DecrementLevels();
    void LoadLevel(int i);
    void StartTutorial();
    void ShowPanel();
    void HidePanel();
    void levelSelectionEvent();

    void on_enable() override;

private:
    void set_scrollbar();
    void relabel_slots();
    void draw_locked(LevelsUI& slot);
    void draw_unlocked(LevelsUI& slot, int stars, bool to_play);
};
