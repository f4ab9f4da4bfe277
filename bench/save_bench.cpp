// The cost of a save point and of reading the progress file back, with the full 200-level record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/record.h"
#include "engine/core/runtime.h"
#include "src/core/save/General_Manager.h"
#include "src/core/save/progress_file.h"

namespace {

namespace fs = std::filesystem;

// The test n < 50 holds for levels 1 to 49, and n % 4 cycles through 0 to 3: level 7 becomes
// {true, 7, 3} and level 50 {false, 50, 2}.
SaveData full_record() {
    SaveData d;
    for (int n = 1; n <= 200; ++n) d.gameLvl_Data.push_back({n < 50, n, n % 4});
    d.totalLvl = 200;
    d.currentlvl = d.totalUnlockLevel = 50;
    d.totalCoins = 12345;
    d.Spin_Time = "2026-03-10T15:30:00.0000000+01:00";
    return d;
}

// Creates a folder on construction and deletes it with its contents on destruction; the random
// suffix makes a clash between concurrent runs unlikely.
struct scratch_folder {
    scratch_folder()
        : path(fs::temp_directory_path() / ("mindbend-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path);
    }
    ~scratch_folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void BM_SerialiseRecord(benchmark::State& state) {
    const SaveData d = full_record();
    // DoNotOptimize keeps the compiler from dropping the unused text and with it the work being
    // timed.
    for (auto _ : state) benchmark::DoNotOptimize(engine::to_json_text(d));
}
BENCHMARK(BM_SerialiseRecord);

// A whole save point: serialise, write a temporary file, sync, keep the backup, rename.
void BM_SaveDataToJson(benchmark::State& state) {
    // Declared before rt and so destroyed after it: the folder outlives the runtime that uses it.
    scratch_folder folder;
    engine::runtime_config cfg;
    cfg.data_folder = folder.path;
    cfg.quiet_log = true;
    engine::runtime rt(cfg);
    auto* gm = rt.create_object("General_Manager")->add_component<General_Manager>();
    gm->SaveData = full_record();
    gm->path = (folder.path / "SaveData.json").string();
    for (auto _ : state) gm->SaveDataToJson();
}
BENCHMARK(BM_SaveDataToJson)->Unit(benchmark::kMicrosecond);

void BM_ReadProgressFile(benchmark::State& state) {
    scratch_folder folder;
    const fs::path file = folder.path / "SaveData.json";
    mindbend::write_progress_file(file, engine::to_json_text(full_record()), nullptr);
    for (auto _ : state) {
        // A fresh record each time, so no read starts from the levels left by the one before.
        SaveData d;
        benchmark::DoNotOptimize(mindbend::read_progress_file(file, d));
    }
}
BENCHMARK(BM_ReadProgressFile)->Unit(benchmark::kMicrosecond);

}  // namespace
