// GameManager: the gameplay scene's controller for one level attempt. On its first frame it picks the
// level template (the current level, or its entry in the alternative order), builds it, shows the
// question and "LEVEL n", starts the music, the banner and the level-start event; then it holds the
// attempt's halt flag, stars, reward and hints bought. A level that cannot be built sends the player
// back to the level selection.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class LvlInfo;
class Hints_Manager;
class SoundManager;
class General_Manager;

class GameManager : public engine::component {
public:
    int valueFromRemoteConfig = 0;
    static engine::handle<GameManager> Instance;
    int current_Level_NO = 0;
    bool isTestMode = false;
    bool LoadFromHierarchy = false;
    engine::handle<engine::object> testLevel;
    engine::handle<engine::object> levelToLoad;
    engine::handle<engine::object> current_Level;
    engine::handle<LvlInfo> current_Level_Object;
    engine::handle<Hints_Manager> hints_Manager;
    engine::handle<SoundManager> Audio_Manager;
    engine::handle<General_Manager> general_Manager;
    bool IsGamePlayHalted = false;
    std::vector<engine::audio_clip_ptr> commonClips;
    int Stars = 0;
    int Reward = 0;
    int usedhint = 0;
    std::vector<std::string> lvlFailedDialogs;
    std::vector<std::string> lvlWinDialogs;
    // Never saved: set once an answer is accepted or a result canvas opens. Unlike the halt flag no panel
    // clears it, so the timer and the answer operations stay stopped behind a result.
    bool attempt_ended = false;

    // valueFromRemoteConfig + 2 x currentlvl - 2.
    int CalReward();
    void CalculateHintReward(int hintsUsed);
    void GetLoseDiaLogs();
    void GetwinDiaLogs();

    // The current level number (SaveData.currentlvl), 0 without a progress owner.
    int currentlvl() const;

    void awake() override;
    void on_enable() override;
    void start() override;

private:
    bool build_level();
    void back_to_level_selection(const std::string& why);
};
