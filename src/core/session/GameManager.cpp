/*
 * Runs one level attempt, from choosing a template to pricing the result. awake publishes the
 * instance, on_enable takes the remote reward value and the progress owner, and start then builds
 * the level, so the build can use the owner. build_level stores the template's root and its
 * LvlInfo, which the question and dialogue steps read; if it fails, start stops there and the menu
 * scene is loaded. Stars and Reward are filled in when CalculateHintReward is called.
 */
#include "src/core/session/GameManager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "src/core/hints/Hints_Manager.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "src/core/save/General_Manager.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/progress_access.h"
#include "src/core/session/LvlInfo.h"
#include "src/core/sound/SoundManager.h"
#include "src/services/ads/Ads_Manager.h"
#include "src/services/analytics/Analytics_Manager.h"

engine::handle<GameManager> GameManager::Instance;

namespace {

constexpr int main_menu_scene = 1;
constexpr int lose_line_choices = 6;
constexpr int win_line_choices = 7;

// Entry r, r drawn uniformly from the first `choices` entries that exist; null when there are none.
const std::string* pick_line(engine::runtime& rt, const std::vector<std::string>& lines, int choices) {
    const int n = std::min<int>(choices, static_cast<int>(lines.size()));
    if (n <= 0) return nullptr;
    return &lines[static_cast<std::size_t>(rt.rng().range(0, n))];
}

}  // namespace

void GameManager::awake() {
    Instance = this;
}

void GameManager::on_enable() {
    // The reward base is copied here, so a value fetched later is not seen until on_enable runs
    // again.
    if (auto* analytics = Analytics_Manager::Instance.get())
        valueFromRemoteConfig = analytics->maineReward_RC_Fetch;
    general_Manager = General_Manager::Instance;
}

int GameManager::currentlvl() const {
    General_Manager* gm = general_Manager ? general_Manager.get() : General_Manager::Instance.get();
    return gm ? gm->SaveData.currentlvl : 0;
}

void GameManager::back_to_level_selection(const std::string& why) {
    IsGamePlayHalted = true;
    rt().log().error(why + "; back to the level selection");
    // Stored before the scene change, so it is already in place when the menu scene starts.
    rt().prefs().set_int(mindbend::pref::LevelSelection_Manager, 1);
    rt().load_scene(main_menu_scene);
}

bool GameManager::build_level() {
    const int level = currentlvl();
    std::string error;
    engine::object* made = nullptr;
    // With both flags set, the object already in the scene is used; test mode alone instantiates
    // the template number current_Level_NO already holds.
    if (isTestMode && LoadFromHierarchy) {
        made = testLevel.get();
        if (!made) error = "the test level object is not set";
    } else {
        if (!isTestMode) {
            const auto* analytics = Analytics_Manager::Instance.get();
            const General_Manager* gm = general_Manager.get();
            current_Level_NO = analytics && analytics->Levels_Priority && gm
                                   ? mindbend::level_list_value(gm->ChangedLevels, level, level)
                                   : level;
        }
        // Seeding before instantiate starts the random sequence from the same state whenever this
        // template is built, and the lose line drawn below comes from that sequence.
        rt().reseed_rng(static_cast<std::uint64_t>(current_Level_NO));
        made = rt().instantiate("Level/" + std::to_string(current_Level_NO), nullptr, &error);
    }
    LvlInfo* info = made ? made->get_component<LvlInfo>() : nullptr;
    if (made && !info) {
        error = made->name + " has no LvlInfo on its root";
        // The scene's own test object is left alone; an instance made here is destroyed, after its
        // name has gone into the message.
        if (!(isTestMode && LoadFromHierarchy)) rt().destroy(made);
    }
    if (!info) {
        std::string which = "level " + std::to_string(level);
        if (isTestMode || current_Level_NO != level)
            which += " (template Level/" + std::to_string(current_Level_NO) + ")";
        back_to_level_selection(which + " not started: " + error);
        return false;
    }
    current_Level = made;
    current_Level_Object = info;
    // Test mode keeps the template's own lose line.
    if (!isTestMode) GetLoseDiaLogs();
    return true;
}

void GameManager::start() {
    if (!build_level()) return;
    const int level = currentlvl();
    if (auto* ui = GP_UI_Manager::Instance.get()) {
        if (current_Level_Object->question.empty()) {
            if (auto* banner = ui->Question_BG.get()) banner->set_active(false);
        } else if (auto* text = ui->Question_Text.get()) {
            text->set_text(current_Level_Object->question);
        }
        if (auto* name = ui->levelName_Text.get()) name->set_text("LEVEL " + std::to_string(level));
    }
    if (auto* sound = SoundManager::Instance.get()) sound->PlayGamePlayuBGMusic();
    if (auto* ads = Ads_Manager::instance.get()) ads->Show_BottomBanner();
    if (auto* analytics = Analytics_Manager::Instance.get()) analytics->LevelStart("LevelStart_", level);
}

// Each level adds 2: a remote value of 20 gives 20 at level 1 and 28 at level 5.
int GameManager::CalReward() {
    return valueFromRemoteConfig + currentlvl() * 2 - 2;
}

// The price index is one less than the hint count, and that single entry is deducted, not a
// running sum: a base of 28 with prices 5 and 12 pays 23 after one hint and 16 after two. A
// missing manager or entry costs 0.
void GameManager::CalculateHintReward(int hintsUsed) {
    const Hints_Manager* hints = hints_Manager.get();
    auto price = [&](std::size_t k) {
        return hints && k < hints->hintPrices.size() ? hints->hintPrices[k] : 0;
    };
    switch (hintsUsed) {
        case 0:
            Stars = 3;
            Reward = CalReward();
            break;
        case 1:
            Stars = 2;
            Reward = CalReward() - price(0);
            break;
        case 2:
            Stars = 1;
            Reward = CalReward() - price(1);
            break;
        // Three or more hints, or a negative count, earn nothing.
        default:
            Stars = 0;
            Reward = 0;
            break;
    }
}

void GameManager::GetLoseDiaLogs() {
    LvlInfo* info = current_Level_Object.get();
    const int level = currentlvl();
    // Levels 31 to 64 and 101 upward draw a line; the others keep the text from their template.
    if (!info || level < 31 || (level >= 65 && level <= 100)) return;
    if (const std::string* line = pick_line(rt(), lvlFailedDialogs, lose_line_choices))
        info->LoseDialogue = *line;
}

void GameManager::GetwinDiaLogs() {
    LvlInfo* info = current_Level_Object.get();
    if (!info || currentlvl() < 101) return;
    if (const std::string* line = pick_line(rt(), lvlWinDialogs, win_line_choices)) info->winDialogue = *line;
}
