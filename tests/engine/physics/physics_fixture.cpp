/*
 * Builds the runtime the physics tests run in and turns contact callbacks into text they can
 * compare. start() creates a runtime, registers the types and adds the physics world and the
 * journal. Helpers then create objects that each carry a listener, which passes its callbacks
 * through note() to the journal. The constructor calls start() once; calling it again replaces the
 * runtime, so pointers to earlier objects, colliders or systems must not be used afterwards.
 */
#include "tests/engine/physics/physics_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace physics_test {

namespace fs = std::filesystem;

// The prefix ends in "(", so the event has to match in full, and it is compared only at the start
// of a line, so a name in the brackets is not counted.
int journal::count(std::string_view label, std::string_view event) const {
    std::string prefix = std::string(label) + ":" + std::string(event) + "(";
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// The contact is stored even without a journal. The line is written before react runs, so whatever
// a handler causes is logged after the event that caused it.
void listener::note(const std::string& event, const engine::contact& c) {
    seen.push_back(c);
    auto* j = rt().find_system<journal>();
    if (!j) return;
    engine::object* other = c.other.get();
    j->lines.push_back(label + ":" + event + "(" + (other ? other->name : "gone:" + c.other_tag) + ")");
    if (j->react) j->react(*this, event, c);
}

fixture::fixture() {
    start();
}
fixture::~fixture() = default;

engine::runtime& fixture::start(std::vector<std::string> scenes, engine::vec2 gravity) {
    // The old runtime goes first, while the log buffer and folders it was given still exist;
    // world_ and journal_ point to nothing valid until they are set below.
    rt_.reset();
    engine::runtime_config cfg;
    cfg.asset_root = assets_.path();
    cfg.data_folder = data_.path();
    cfg.seed = 7;
    cfg.quiet_log = true;
    cfg.scenes = std::move(scenes);
    rt_ = std::make_unique<engine::runtime>(std::move(cfg));
    rt_->log().capture(&log_lines_);
    engine::register_physics_types(rt_->types());
    // Registered by name so that scene files can add a listener and set its label, as make() does
    // in code.
    rt_->types().add<listener>("listener").field("label", &listener::label);
    world_ = rt_->add_system(std::make_unique<engine::physics_world>(gravity));
    journal_ = rt_->add_system(std::make_unique<journal>());
    return *rt_;
}

void fixture::write_asset(std::string_view resource, std::string_view text) {
    fs::path file = assets_.path() / std::string(resource);
    if (!file.has_extension()) file += ".json";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

engine::object* fixture::make(const std::string& name, engine::vec2 position, float z,
                              engine::object* parent) {
    engine::object* o = rt_->create_object(name, parent);
    // Set after the parent is attached and through set_position, so the position is in world space
    // for children too.
    o->transform().set_position({position, z});
    o->add_component<listener>()->label = name;
    return o;
}

engine::box_collider* fixture::box(engine::object* o, engine::vec2 size, bool trigger) {
    auto* b = o->add_component<engine::box_collider>();
    b->size = size;
    b->is_trigger = trigger;
    return b;
}

engine::rigid_body* fixture::body(engine::object* o, engine::body_kind kind) {
    auto* rb = o->add_component<engine::rigid_body>();
    rb->body_type = kind;
    return rb;
}

}  // namespace physics_test
