// Shared set-up of the level-script tests: the game as the app builds it (engine systems, the splash
// managers, the simulated ad SDK) over the real asset folder, with one level opened the way --level opens
// it. Tests move items straight onto their targets (the physics reports the contacts at the next step)
// and read the level's components and the attempt's outcome.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "src/core/hud/GP_UI_Manager.h"
#include "tests/game/core/game_fixture.h"

namespace levels_test {

using outcome = GP_UI_Manager::attempt_outcome;

class level_fixture : public ::testing::Test {
public:
    static constexpr double dt = 0.02;

    // Builds the game and opens the level; its first frame (the level's creation) has run.
    void open(int level);
    void run(double seconds);
    void frames(int n);

    // The level's root object, and an object by its path below it ("Car/Body"); a missing one throws,
    // which fails the test with the path.
    engine::object& root();
    engine::object& at(const std::string& path);
    template <class T>
    T& component(const std::string& path = "") {
        engine::object& o = path.empty() ? root() : at(path);
        T* c = o.get_component<T>();
        if (!c) throw std::runtime_error(o.path() + " has no such component");
        return *c;
    }
    bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }

    // Puts the object at a world point and runs two frames, so that the physics reports its contacts.
    void put(const std::string& path, engine::vec2 world);
    void put(engine::object& o, engine::vec2 world);
    // A loose kinematic object with a box collider, tagged `tag`, at a world point; with `drag_id` it
    // carries a DragInput (or, `smooth`, a SmoothDragInput) with that item id.
    engine::object& probe(const std::string& tag, engine::vec2 world,
                          std::optional<int> drag_id = std::nullopt, bool smooth = false);

    outcome verdict() const;

    engine::runtime& rt() { return *rt_; }

private:
    mindbend::testing::temp_folder data_;
    std::unique_ptr<engine::runtime> rt_;
    std::string root_;
};

}  // namespace levels_test
