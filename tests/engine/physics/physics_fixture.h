// Shared fixture of the physics tests: a runtime with the physics world (and a journal of contact
// reports), helpers to build bodies and colliders, and frames of one physics step each.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders.h"
#include "tests/support/temp_dir.h"

namespace physics_test {

using test_support::temp_dir;

class listener;

// Contact reports as "Label:collision_enter(Other)"; `react` runs a test's reaction to one line.
class journal : public engine::system {
public:
    std::vector<std::string> lines;
    std::function<void(listener&, const std::string& event, const engine::contact&)> react;

    std::vector<std::string> take() { return std::exchange(lines, {}); }
    // The lines of one label that name an event ("collision_exit", ...).
    int count(std::string_view label, std::string_view event) const;
};

// Writes every contact callback it receives into the journal.
class listener : public engine::component {
public:
    std::string label;

    void on_collision_enter(const engine::contact& c) override { note("collision_enter", c); }
    void on_collision_stay(const engine::contact& c) override { note("collision_stay", c); }
    void on_collision_exit(const engine::contact& c) override { note("collision_exit", c); }
    void on_trigger_enter(const engine::contact& c) override { note("trigger_enter", c); }
    void on_trigger_stay(const engine::contact& c) override { note("trigger_stay", c); }
    void on_trigger_exit(const engine::contact& c) override { note("trigger_exit", c); }

    std::vector<engine::contact> seen;  // every contact, in order

private:
    void note(const std::string& event, const engine::contact& c);
};

class fixture : public ::testing::Test {
protected:
    fixture();
    ~fixture() override;

    // Rebuilds the runtime with the given scene list (fresh physics world, gravity as given).
    engine::runtime& start(std::vector<std::string> scenes = {}, engine::vec2 gravity = {0, -9.81f});
    void write_asset(std::string_view resource, std::string_view text);

    engine::runtime& rt() { return *rt_; }
    engine::physics_world& world() { return *world_; }
    journal& log() { return *journal_; }
    std::vector<std::string> take() { return journal_->take(); }

    // An object with a listener labelled with its name.
    engine::object* make(const std::string& name, engine::vec2 position, float z = 0,
                         engine::object* parent = nullptr);
    engine::box_collider* box(engine::object* o, engine::vec2 size = {1, 1}, bool trigger = false);
    engine::rigid_body* body(engine::object* o, engine::body_kind kind);
    engine::vec2 position(engine::object* o) const { return o->transform().position().xy(); }

    // Frames of one physics step each (0.02 s).
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt_->step(0.02);
    }

    temp_dir assets_;
    temp_dir data_;
    std::vector<std::string> log_lines_;
    std::unique_ptr<engine::runtime> rt_;
    engine::physics_world* world_ = nullptr;
    journal* journal_ = nullptr;
};

}  // namespace physics_test
