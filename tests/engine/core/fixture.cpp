/*
 * Gives the core tests a component that records its callbacks and a runtime to run it in. A
 * probe's note() looks up the journal system in its runtime; the journal stores the "label:event"
 * line first and then runs the reaction registered for that line, so lines caused by the reaction
 * follow it. start() builds the runtime, registers the probe type and adds the journal. spawn(),
 * load() and load_error() call start() when there is no runtime yet, but take(), log() and frame()
 * use its pointers unchecked and need it to have run.
 */
#include "tests/engine/core/fixture.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace core_test {

namespace fs = std::filesystem;

void journal::note(probe& p, std::string_view event) {
    std::string line = p.label + ":" + std::string(event);
    lines.push_back(line);
    if (auto it = on.find(line); it != on.end()) {
        auto fn = it->second;  // the reaction may replace itself
        fn(p);
    }
}

std::vector<std::string> journal::take() {
    return std::exchange(lines, {});
}

std::vector<std::string> journal::take(std::initializer_list<std::string_view> events) {
    std::vector<std::string> out;
    for (auto& l : take()) {
        // Cuts at the first colon and compares the whole rest: "A:Count(3)" matches "Count(3)" but
        // not "Count".
        std::string_view ev = std::string_view(l).substr(l.find(':') + 1);
        for (auto e : events)
            if (ev == e) out.push_back(l);
    }
    return out;
}

void probe::note(std::string_view event) {
    if (auto* j = rt().find_system<journal>()) j->note(*this, event);
}

void register_probe(engine::registry& types) {
    types.add<probe>("Probe")
        .field("label", &probe::label)
        .field("count", &probe::count)
        .field("amount", &probe::amount)
        .field("flag", &probe::flag)
        .field("text", &probe::text)
        .op("Ping", &probe::Ping)
        .op("Count", &probe::Count)
        .op("Scale", &probe::Scale)
        .op("Say", &probe::Say)
        .op("Flag", &probe::Flag)
        .op("Aim", &probe::Aim);
}

fixture::fixture() = default;
// Members go in reverse order of declaration, so the runtime dies before log_lines_, which its log
// was told to fill, and before the temporary folders.
fixture::~fixture() = default;

void fixture::write_asset(std::string_view resource, std::string_view text) {
    fs::path file = assets_.path() / std::string(resource);
    if (!file.has_extension()) file += ".json";
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // load can follow.
    std::ofstream(file) << text;
}

engine::runtime& fixture::start(std::vector<std::string> scenes) {
    // The old runtime goes before the new one opens the same folders; probe pointers from it must
    // not be used afterwards.
    rt_.reset();
    engine::runtime_config cfg;
    cfg.asset_root = assets_.path();
    cfg.data_folder = data_.path();
    cfg.seed = 7;
    cfg.quiet_log = true;
    cfg.scenes = std::move(scenes);
    rt_ = std::make_unique<engine::runtime>(cfg);
    rt_->log().capture(&log_lines_);
    register_probe(rt_->types());
    // The runtime owns the journal; journal_ is just a view that each start() renews.
    journal_ = rt_->add_system(std::make_unique<journal>());
    return *rt_;
}

probe* fixture::spawn(const std::string& label, engine::object* parent) {
    if (!rt_) start();
    engine::object* o = rt_->create_object(label, parent);
    return o->add_component<probe>(label);
}

engine::object* fixture::load(std::string_view resource, engine::object* parent) {
    if (!rt_) start();
    std::string error;
    engine::object* o = rt_->instantiate(resource, parent, &error);
    // This does not stop the test, so a caller can still get null back.
    EXPECT_NE(o, nullptr) << error;
    return o;
}

std::string fixture::load_error(std::string_view resource) {
    if (!rt_) start();
    std::string error;
    engine::object* o = rt_->instantiate(resource, nullptr, &error);
    EXPECT_EQ(o, nullptr) << resource << " loaded although it is broken";
    return error;
}

}  // namespace core_test
