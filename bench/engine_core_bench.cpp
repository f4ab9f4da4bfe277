// Engine core benchmarks: loading and building a 50-object template, and one frame of 1,000 objects
// with a component each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/runtime.h"

namespace {

namespace fs = std::filesystem;

class spinner : public engine::component {
public:
    float speed = 1;
    int ticks = 0;
    engine::handle<engine::object> target;
    void fixed_update() override { transform().local_rotation += speed; }
    void update() override {
        ++ticks;
        transform().local_position.x += static_cast<float>(rt().time().delta) * speed;
    }
};

void register_types(engine::registry& types) {
    types.add<spinner>("Spinner").field("speed", &spinner::speed).field("target", &spinner::target);
}

// A scratch folder for the assets and data of one benchmark run.
struct scratch {
    fs::path root;
    scratch() {
        std::string pattern = (fs::temp_directory_path() / "mindbend-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root = pattern;
    }
    ~scratch() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The root, 7 groups and 6 items in each: 50 objects, each with a spinner whose target is a path in the
// template.
void write_template(const fs::path& assets) {
    fs::create_directories(assets / "Level");
    std::string groups;
    for (int g = 0; g < 7; ++g) {
        std::string items;
        for (int i = 0; i < 6; ++i)
            items += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                     R"(", "position": [)" + std::to_string(i) +
                     R"(, 1], "components": [{"type": "Spinner", "speed": 2, "target": "Group)" +
                     std::to_string(g) + "\"}]}";
        groups += std::string(g ? "," : "") + R"({"name": "Group)" + std::to_string(g) +
                  R"(", "components": [{"type": "Spinner", "target": "."}], "children": [)" + items + "]}";
    }
    std::ofstream(assets / "Level/50.json")
        << R"({"name": "Level", "components": [{"type": "Spinner"}], "children": [)" << groups << "]}";
}

engine::runtime_config config(const scratch& s) {
    engine::runtime_config cfg;
    cfg.asset_root = s.root / "assets";
    cfg.data_folder = s.root / "data";
    cfg.seed = 1;
    cfg.quiet_log = true;
    return cfg;
}

// Reading, expanding and validating the file, then building it (a fresh resource cache each time).
void BM_TemplateLoadAndInstantiate(benchmark::State& state) {
    scratch s;
    write_template(s.root / "assets");
    engine::runtime rt(config(s));
    register_types(rt.types());
    for (auto _ : state) {
        engine::resources fresh(s.root / "assets", rt.types());
        std::string error;
        const engine::template_resource* t = fresh.load_template("Level/50", &error, &rt);
        engine::object* o = t ? rt.instantiate(*t) : nullptr;
        if (!o) {
            state.SkipWithError(error.c_str());
            break;
        }
        rt.destroy(o);
        rt.step(0);
    }
}
BENCHMARK(BM_TemplateLoadAndInstantiate)->Unit(benchmark::kMicrosecond);

// Building the kept template again (the usual case after the first load).
void BM_TemplateInstantiateCached(benchmark::State& state) {
    scratch s;
    write_template(s.root / "assets");
    engine::runtime rt(config(s));
    register_types(rt.types());
    for (auto _ : state) {
        std::string error;
        engine::object* o = rt.instantiate("Level/50", nullptr, &error);
        if (!o) {
            state.SkipWithError(error.c_str());
            break;
        }
        rt.destroy(o);
        rt.step(0);
    }
}
BENCHMARK(BM_TemplateInstantiateCached)->Unit(benchmark::kMicrosecond);

// One 0.02 s frame (one physics step, update, late update) of 1,000 objects with a component each.
void BM_FrameOf1000Objects(benchmark::State& state) {
    scratch s;
    engine::runtime rt(config(s));
    register_types(rt.types());
    for (int i = 0; i < 1000; ++i) rt.create_object("O" + std::to_string(i))->add_component<spinner>();
    rt.step(0.02);  // starts
    for (auto _ : state) rt.step(0.02);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
