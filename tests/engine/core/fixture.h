// Shared fixture of the engine core tests: a fresh runtime per test over temporary asset and data
// folders, a probe component that writes its life-cycle calls into a journal, and helpers to write
// template files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "tests/support/temp_dir.h"

namespace core_test {

using test_support::temp_dir;

class probe;

// Collects "label:event" lines; `on` lets a test react to one event of one probe.
class journal : public engine::system {
public:
    std::vector<std::string> lines;
    std::map<std::string, std::function<void(probe&)>> on;

    void note(probe& p, std::string_view event);
    // The lines written since the last take.
    std::vector<std::string> take();
    // The lines written since the last take that name one of the events (the others are dropped).
    std::vector<std::string> take(std::initializer_list<std::string_view> events);
};

// Writes every callback it receives; its operations write "label:Op(arg)".
class probe : public engine::component {
public:
    explicit probe(std::string l = "?") : label(std::move(l)) {}

    std::string label;
    int count = 0;
    float amount = 0;
    bool flag = false;
    std::string text;

    void awake() override { note("awake"); }
    void on_enable() override { note("enable"); }
    void start() override { note("start"); }
    void fixed_update() override { note("fixed"); }
    void update() override { note("update"); }
    void late_update() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_application_quit() override { note("quit"); }

    void Ping() { note("Ping"); }
    void Count(int n) { note("Count(" + std::to_string(n) + ")"); }
    void Scale(float f) { note("Scale(" + std::to_string(f) + ")"); }
    void Say(const std::string& s) { note("Say(" + s + ")"); }
    void Flag(bool b) { note(b ? "Flag(true)" : "Flag(false)"); }
    void Aim(engine::object* o) { note("Aim(" + (o ? o->name : std::string("null")) + ")"); }

    void note(std::string_view event);
};

class fixture : public ::testing::Test {
public:
    fixture();
    ~fixture() override;

    // Writes a template file under the asset folder ("Prefabs/Item" -> Prefabs/Item.json).
    void write_asset(std::string_view resource, std::string_view text);
    // Builds the runtime (again) with the given scene list. Probe is registered as "Probe".
    engine::runtime& start(std::vector<std::string> scenes = {});
    engine::runtime& rt() { return *rt_; }
    journal& log() { return *journal_; }
    std::vector<std::string> take() { return journal_->take(); }

    // A new object with a probe labelled `label` (the object is named `label` too).
    probe* spawn(const std::string& label, engine::object* parent = nullptr);
    // Instantiates a resource, failing the test with the reason when it does not load.
    engine::object* load(std::string_view resource, engine::object* parent = nullptr);
    // The load error of a resource that must not load.
    std::string load_error(std::string_view resource);

    void frame(double dt = 0.02) { rt_->step(dt); }
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) rt_->step(dt);
    }

    temp_dir assets_;
    temp_dir data_;
    std::vector<std::string> log_lines_;  // captured log output of the runtime
    std::unique_ptr<engine::runtime> rt_;
    journal* journal_ = nullptr;
};

// Registers the probe type (and nothing else) in a registry.
void register_probe(engine::registry& types);

}  // namespace core_test
