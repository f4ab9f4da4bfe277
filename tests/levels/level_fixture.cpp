/*
 * Builds a new headless game for each open() and lets a test step it, move its objects and read
 * the outcome of the attempt. open() has to come first: it creates the runtime and keeps the name
 * of the level's root object, through which the path lookups find what lies below it. The game
 * advances in fixed steps of dt, and put() and probe() step it too, so they add to a test's
 * timing.
 */
#include "tests/levels/level_fixture.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/shape_colliders.h"
#include "src/core/session/GameManager.h"
#include "src/core/session/level_launch.h"
#include "src/mechanics/drag/DragInput.h"
#include "src/mechanics/drag/SmoothDragInput.h"
#include "src/services/ads/sim_sdk.h"
#include "src/services/analytics/analytics_service.h"
#include "src/wiring/engine_setup.h"
#include "src/wiring/game_types.h"
#include "tests/support/source_paths.h"

namespace levels_test {

// A failed ASSERT leaves just this function; when open() is called from SetUp, gtest then skips
// the test body.
void level_fixture::open(int level) {
    engine::runtime_config cfg;
    cfg.asset_root = test_support::asset_dir();
    cfg.data_folder = data_.path();
    cfg.seed = 1;
    cfg.quiet_log = true;
    cfg.now = engine::parse_iso8601("2026-03-10T09:30:00+01:00");
    cfg.scenes = {"Scenes/Splash", "Scenes/MainMenu", "Scenes/Gameplay"};
    // Replaces the game of an earlier open(), so references to its objects end here; the data
    // folder is the fixture's own and stays the same.
    rt_ = std::make_unique<engine::runtime>(cfg);
    mindbend::register_engine_types(rt_->types());
    mindbend::register_game_types(rt_->types());
    std::string error;
    ASSERT_TRUE(mindbend::install_engine_systems(*rt_, {.headless = true, .rasterise = false}, &error))
        << error;
    mindbend::analytics_service::install(*rt_, mindbend::testing::immediate());
    sim_ads::sdk::install(*rt_, {});
    ASSERT_TRUE(rt_->load_scene_now(mindbend::splash_scene, &error)) << error;
    ASSERT_TRUE(mindbend::open_level_directly(*rt_, level, dt, &error)) << error;
    frames(1);
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->current_Level)
        << "level " << level << " did not start";
    root_ = GameManager::Instance->current_Level->name;
}

void level_fixture::run(double seconds) {
    // run(0.5) makes about 25 steps; t is a sum of rounded doubles, so the count can be one off.
    // Use frames() where the exact number matters.
    for (double t = 0; t < seconds; t += dt) rt_->step(dt);
}

void level_fixture::frames(int n) {
    for (int i = 0; i < n; ++i) rt_->step(dt);
}

engine::object& level_fixture::root() {
    engine::object* o = rt_ ? rt_->find(root_) : nullptr;
    if (!o) throw std::runtime_error("no level object " + root_);
    return *o;
}

engine::object& level_fixture::at(const std::string& path) {
    engine::object* o = rt_ ? rt_->find(root_ + "/" + path) : nullptr;
    if (!o) throw std::runtime_error("no object " + root_ + "/" + path);
    return *o;
}

void level_fixture::put(const std::string& path, engine::vec2 world) {
    put(at(path), world);
}

void level_fixture::put(engine::object& o, engine::vec2 world) {
    o.transform().set_position({world.x, world.y, o.transform().position().z});
    frames(2);
}

engine::object& level_fixture::probe(const std::string& tag, engine::vec2 world, std::optional<int> drag_id,
                                     bool smooth) {
    engine::object* o = rt_->create_object("Probe");
    o->tag = tag;
    o->transform().set_position({world.x, world.y, 0.2f});
    o->add_component<engine::box_collider>()->size = {1, 1};
    o->add_component<engine::rigid_body>()->body_type = engine::body_kind::kinematic_body;
    // Without drag_id neither component is added and smooth has no effect.
    if (drag_id && smooth) o->add_component<SmoothDragInput>()->itemId = *drag_id;
    if (drag_id && !smooth) o->add_component<DragInput>()->itemId = *drag_id;
    frames(2);
    return *o;
}

outcome level_fixture::verdict() const {
    const GP_UI_Manager* ui = GP_UI_Manager::Instance.get();
    return ui ? ui->outcome() : outcome::playing;
}

}  // namespace levels_test
