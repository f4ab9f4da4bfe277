/*
 * Carries the progress record through a run: awake leaves one instance in charge, start chooses
 * between merging, loading and creating the file, and later saves reuse the path set there. A
 * version marker in the preferences steers that choice and moves on only after a successful write.
 * Reads go through load_into, which repairs the record and raises repaired_ for its caller. The
 * countdown works apart from this, from the realtime clock.
 */
#include "src/core/save/General_Manager.h"

#include <cmath>
#include <limits>

#include "engine/core/record.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "src/core/save/pref_keys.h"
#include "src/core/save/progress_file.h"
#include "src/core/save/progress_repair.h"
#include "src/core/save/stored_time.h"
#include "src/services/analytics/Analytics_Manager.h"

engine::handle<General_Manager> General_Manager::Instance;

namespace {
constexpr double spin_delay_seconds = 6 * 3600;
}

// The flag is needed besides the destroy request: start, update and the focus callback test it, so
// a second copy neither counts a launch nor writes its own record.
void General_Manager::awake() {
    if (Instance && Instance.get() != this) {
        duplicate_ = true;
        rt().destroy(&game_object());
        return;
    }
    Instance = this;
    rt().dont_destroy_on_load(&game_object());
}

void General_Manager::start() {
    if (duplicate_) return;
    GetSessionCount();
    IncrementSessionCount();
    // Set before the file is read, so a stored Spin_Time replaces it, while a newly created record
    // starts with a time six hours ahead.
    if (SaveData.Spin_Time == mindbend::unset_time_marker)
        SaveData.Spin_Time =
            mindbend::format_stored_time(mindbend::add_seconds(rt().clock().now(), spin_delay_seconds));
    path = (rt().data_folder() / "SaveData.json").string();
    // With Json_Version 0, a device without the marker reads 0 and merges; the save then stores 1,
    // so the next launch takes the plain load. Raising Json_Version to 1 matches that 1 and merges
    // once more.
    const int marker = rt().prefs().get_int(mindbend::pref::SetOldData1, 0);
    if (marker == Json_Version) {
        path_New = (rt().data_folder() / "SaveData_New.json").string();
        AdNewData();
    } else if (mindbend::progress_file_exists(path)) {
        LoadDataFromJson();
    } else {
        SaveDataToJson();
    }
}

void General_Manager::update() {
    if (duplicate_ || !isTimerStart) return;
    timer += static_cast<float>(rt().time().delta);
    // GetTime reads the clock itself, so dropping the remainder here only delays a refresh and
    // adds no drift to the countdown.
    if (timer > 1.0f) {
        GetTime();
        timer = 0;
    }
}

void General_Manager::on_application_focus(bool focused) {
    if (!duplicate_ && !focused) SaveDataToJson();
}

// ---- progress file ----

bool General_Manager::write_record(const std::string& file, const ::SaveData& record) {
    potion = engine::to_json_text(record);
    // path stays empty until start has run, so a focus loss before that ends here.
    if (file.empty()) {
        rt().log().warn("progress not saved: the data folder is not known yet");
        return false;
    }
    std::function<bool()> seam;
    if (before_rename) seam = [this, file] { return before_rename(file); };
    std::string error;
    if (!mindbend::write_progress_file(file, potion, &error, seam)) {
        rt().log().error("progress not saved: " + error);
        // The player is told once a run; the game plays on and every later save tries again.
        if (!told_save_failed_)
            if (auto* p = engine::platform::of(rt())) p->toast(std::string(save_failed_toast), 4.0);
        told_save_failed_ = true;
        return false;
    }
    return true;
}

// Called only after a successful write: if the merged record never reaches the disk, the marker
// still equals Json_Version and the next launch merges again.
void General_Manager::set_data_version_marker() {
    engine::preferences& prefs = rt().prefs();
    const int next = Json_Version + 1;
    if (prefs.has_key(mindbend::pref::SetOldData1) && prefs.get_int(mindbend::pref::SetOldData1) == next)
        return;
    prefs.set_int(mindbend::pref::SetOldData1, next);
    prefs.flush();
}

void General_Manager::SaveDataToJson() {
    if (write_record(path, SaveData)) set_data_version_marker();
}

void General_Manager::load_into(const std::string& file, ::SaveData& record) {
    if (file.empty()) return;
    // The record as it stood before the read; repair_progress takes replacement levels from it.
    const ::SaveData fresh = record;
    mindbend::progress_load_result r = mindbend::read_progress_file(file, record);
    if (!r.message.empty()) rt().log().warn(r.message);
    if (r.outcome != mindbend::progress_load::loaded && r.outcome != mindbend::progress_load::loaded_backup)
        return;
    std::vector<std::string> repairs = mindbend::repair_progress(record, fresh);
    if (repairs.empty()) return;
    std::string line = "progress repaired (" + file + "):";
    for (const std::string& r : repairs) line += " " + r + ";";
    rt().log().warn(line);
    repaired_ = true;
}

void General_Manager::LoadDataFromJson() {
    load_into(path, SaveData);
    // A repaired record is written back at once, so the damage is not read again.
    if (repaired_) SaveDataToJson();
    repaired_ = false;
}

void General_Manager::AdNewData() {
    // The scratch record starts as the new build's record, so an unreadable scratch file cannot empty
    // the level list.
    TemData = SaveData;
    // Must come before path is read, because that read puts the old progress over SaveData.
    write_record(path_New, SaveData);
    if (mindbend::progress_file_exists(path_New)) load_into(path_New, TemData);
    if (mindbend::progress_file_exists(path)) load_into(path, SaveData);
    repaired_ = false;
    // If the new build has 60 levels and the old file 50, totalLvl becomes 60 again and levels 1
    // to 50 keep their progress.
    SaveData.totalLvl = TemData.totalLvl;
    // The new build's level list, keeping what the player earned on the levels both builds have.
    SaveData.gameLvl_Data = mindbend::merged_level_list(TemData.gameLvl_Data, SaveData.gameLvl_Data);
    SaveDataToJson();
}

// ---- launch counter ----

int General_Manager::GetSessionCount() {
    engine::preferences& prefs = rt().prefs();
    if (!prefs.has_key(SessionCountKey)) {
        prefs.set_int(SessionCountKey, 0);
        prefs.flush();
    }
    return prefs.get_int(SessionCountKey);
}

void General_Manager::IncrementSessionCount() {
    const int stored = GetSessionCount();
    const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;  // saturates
    rt().prefs().set_int(SessionCountKey, count);
    rt().prefs().flush();
    if (auto* analytics = Analytics_Manager::Instance.get())
        analytics->SelectContent("Session" + std::to_string(count));
}

// ---- play-time countdown ----

void General_Manager::GetTime() {
    // With totalTimeForGift 300 and the clock at 100.5, left is 199.5, giving mins 3, secs 19 and
    // a fill of 101.5 / 300, about 0.34.
    const float t = static_cast<float>(rt().time().realtime);
    const float left = totalTimeForGift - t;
    mins = static_cast<int>(std::floor(left / 60.0f));
    secs = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
    playTime_fillerVal = totalTimeForGift > 0 ? (t + 1) / totalTimeForGift : 1.0f;
    SaveData.TotalTimeinGame = t + 1;
    // Stops once less than a second is left: 0.5 floors to 0 and 0. Past the end both are
    // negative, so a late call stops it too.
    if (mins <= 0 && secs <= 0) isTimerStart = false;
}

float General_Manager::GetPlayTime(float total) {
    return total - static_cast<float>(rt().time().realtime);
}

float General_Manager::GetBarValue(float total) {
    return static_cast<float>(rt().time().realtime) + total;
}

// Leaves isTimerStart and timer alone, so a running countdown fills these values again at its next
// GetTime.
void General_Manager::ResetPlayTimeFiller() {
    mins = 0;
    secs = 0;
    playTime_fillerVal = 0;
}
