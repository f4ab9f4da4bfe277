// General_Manager: owner of the one progress record for the whole run. It loads, merges or creates the
// progress file on its first frame, counts app launches, writes the file at the save points other parts
// ask for (SaveDataToJson) and on focus loss, and keeps the play-time countdown. Every other part reads
// and changes Instance->SaveData in memory.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "src/core/save/SaveData.h"

class General_Manager : public engine::component {
public:
    static constexpr const char* SessionCountKey = "SessionCount";
    // Shown once a run when the progress file cannot be written (a read-only or full data folder).
    static constexpr const char* save_failed_toast = "Your progress cannot be saved on this device";
    int Json_Version = 0;
    static engine::handle<General_Manager> Instance;
    ::SaveData SaveData;
    ::SaveData TemData;
    std::string path;
    std::string path_New;
    std::string potion;
    float totalTimeForGift = 0;
    bool isTimerStart = false;
    int mins = 0;
    int secs = 0;
    float playTime_fillerVal = 0;
    bool isTut = false;
    float timer = 0;
    std::vector<int> ChangedLevels;
    static constexpr const char* FMT = "o";

    // Writes the record crash-safely (the previous file kept as ".bak"), then moves the data version
    // marker on. Failures are logged and leave the marker as it was.
    void SaveDataToJson();
    // Reads the progress file (or its backup) over the record; a damaged file is kept aside.
    void LoadDataFromJson();
    void AdNewData();
    int GetSessionCount();
    void IncrementSessionCount();
    void GetTime();
    float GetPlayTime(float total);
    float GetBarValue(float total);
    void ResetPlayTimeFiller();

    // Test seam: runs after a write's temporary file is complete and before it replaces the file;
    // returning false abandons that write as a crash there would.
    std::function<bool(const std::filesystem::path&)> before_rename;

    void awake() override;
    void start() override;
    void update() override;
    void on_application_focus(bool focused) override;

private:
    bool write_record(const std::string& file, const ::SaveData& record);
    void load_into(const std::string& file, ::SaveData& record);
    void set_data_version_marker();

    bool duplicate_ = false;
    bool repaired_ = false;          // the last load repaired the record
    bool told_save_failed_ = false;  // the player has been told that saving fails
};
