// The runtime: owns the object tree of the current scene and the persistent objects, runs the frame
// loop and holds the services every component reaches through rt(): time, wall clock, random numbers,
// the type registry, resources, preferences, log and the engine systems.
//
// Frame order: frame_begin (systems) → start → fixed steps (fixed_update, physics) → before_update →
// start → update → timed calls → routines → after_update (tweens) → late_update → render →
// end of frame (destruction, preference flush, frame_end, scene change). component.h tells the life
// cycle in full.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/system.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"

namespace engine {

// The logical screen: its pixel size (y down, origin top-left) and the safe area inside it. Headless runs
// use the 1080 x 1920 design size; the window sets its drawable size.
struct screen_info {
    int width = 1080;
    int height = 1920;
    float safe_x = 0, safe_y = 0, safe_width = 1080, safe_height = 1920;
};

struct runtime_config {
    std::filesystem::path asset_root;
    std::filesystem::path data_folder;
    std::uint64_t seed = 0;           // 0: a random seed
    std::optional<local_time> now;    // wall clock start; system time when empty
    std::vector<std::string> scenes;  // resource paths by build index
    int max_fixed_steps_per_frame = 8;
    bool quiet_log = false;
};

class runtime {
public:
    explicit runtime(runtime_config config);
    ~runtime();
    runtime(const runtime&) = delete;
    runtime& operator=(const runtime&) = delete;

    // Services.
    registry& types() { return types_; }
    resources& assets() { return assets_; }
    const frame_time& time() const { return time_; }
    frame_time& time_mut() { return time_; }
    wall_clock& clock() { return clock_; }
    random& rng() { return rng_; }
    // A seeded run (--seed) restarts its random numbers from the seed and `salt`, so that a part of the
    // game (a level, by its number) draws the same numbers however the player got there. Unseeded runs
    // keep drawing from the one sequence.
    void reseed_rng(std::uint64_t salt);
    logger& log() { return log_; }
    preferences& prefs() { return *prefs_; }
    const std::filesystem::path& data_folder() const { return config_.data_folder; }
    screen_info& screen() { return screen_; }
    const screen_info& screen() const { return screen_; }

    // Systems, added once at start-up; found by type.
    template <class T>
    T* add_system(std::unique_ptr<T> s) {
        T* raw = s.get();
        systems_.push_back(std::move(s));
        system_index_[typeid(T)] = raw;
        for (auto& h : live_)
            if (component* c = h.get()) raw->component_listed(*this, *c);
        return raw;
    }
    template <class T>
    T* find_system() const {
        auto it = system_index_.find(typeid(T));
        return it == system_index_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Objects.
    object* create_object(std::string name, object* parent = nullptr);
    // Builds a validated template. Its objects are awake and enabled on return (if active).
    object* instantiate(const template_resource& t, object* parent = nullptr);
    // Loads (cached) and builds a template; null with the reason in *error.
    object* instantiate(std::string_view resource_path, object* parent = nullptr,
                        std::string* error = nullptr);
    // Destroys at the end of the frame (with on_disable and on_destroy). From now on the object and its
    // subtree receive no callbacks and are not found by path.
    void destroy(object* o);
    void destroy(component* c);
    // Keeps the object's whole tree (from its root) through scene loads.
    void dont_destroy_on_load(object* o);

    const std::vector<std::unique_ptr<object>>& roots() const { return roots_; }
    // Counts the objects moved to another parent so far: caches of what lies above an object compare it.
    std::uint64_t reparent_count() const { return reparent_count_; }
    // Components attached to objects so far: lets callers cache what an object's components can do.
    std::uint64_t components_added() const { return components_added_; }
    // Object by path from a root: "Canvas/Panel/Close". Inactive objects are found too.
    object* find(std::string_view path) const;
    template <class T>
    T* find_object_of_type(bool include_inactive = false) const {
        for (auto& r : roots_)
            if (auto* t = r->get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }

    // Scenes. A load replaces every object that is not persistent.
    void load_scene(int build_index);  // after the current frame
    // Loads right away between frames (e.g. at start-up); false with a reason on failure. Asked for
    // during a frame or a scene load, the scene is checked now and loaded after it, as load_scene does.
    bool load_scene_now(int build_index, std::string* error = nullptr);
    int active_scene() const { return active_scene_; }
    int scene_count() const { return static_cast<int>(config_.scenes.size()); }
    unsigned scene_generation() const { return scene_generation_; }
    signal<int>& scene_loaded() { return scene_loaded_; }
    // The last scene load's failure (a broken scene template), empty otherwise.
    const std::string& scene_error() const { return scene_error_; }

    // One frame of dt seconds.
    void step(double dt);
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    void send_application_focus(bool focused);
    void send_application_pause(bool paused);
    void shutdown();  // on_application_quit, then everything is destroyed

    // Timed calls and routines (component::invoke and start_routine use these).
    void invoke(component& c, std::string_view operation, double delay, double interval);
    void cancel_invoke(component& c, std::string_view operation);
    bool is_invoking(const component& c, std::string_view operation) const;
    routine_id start_routine(component& c, routine r);
    void stop_routine(routine_id id);
    void stop_routines_of(const component& c);

    // Called by objects and components.
    void component_attached(component& c);
    void object_deactivated(object& o);
    // Every live component in creation order, for systems that walk them.
    template <class Fn>
    void for_each_component(Fn&& fn) {
        std::size_t n = live_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (component* c = live_[i].get(); c && c->is_active_and_enabled()) fn(*c);
    }

private:
    friend class object;

    struct timed_call {
        handle<component> target;
        std::string operation;
        double due;
        double interval;  // < 0: once
        bool cancelled = false;
    };
    struct routine_entry {
        routine_id id;
        handle<component> owner;
        std::coroutine_handle<routine::promise_type> h;
        long suspended_frame = 0;
        bool stopped = false;
        bool running = false;
    };

    void run_starts();
    void run_phase(const std::vector<handle<component>>& list, void (component::*fn)());
    void run_timed_calls();
    void run_routines();
    void arm_wait(routine_entry& e);
    bool resume(routine_entry& e);  // false when finished
    void process_destroys();
    void end_routines_of(const component& c);  // stops them and releases their frames
    void destroy_now(object& o);
    void destroy_component_now(component& c);
    void unload_scene();
    void activate_tree(object& root);
    object* build(const template_node& node, object* parent,
                  std::vector<std::pair<const template_node*, object*>>& made);

    runtime_config config_;
    screen_info screen_;
    logger log_;
    registry types_;
    resources assets_;
    frame_time time_;
    wall_clock clock_;
    random rng_;
    std::unique_ptr<preferences> prefs_;
    std::vector<std::unique_ptr<system>> systems_;
    std::unordered_map<std::type_index, system*> system_index_;

    std::vector<std::unique_ptr<object>> roots_;
    std::uint64_t reparent_count_ = 0;
    std::uint64_t components_added_ = 0;
    std::vector<handle<component>> live_;
    // The live components whose type defines fixed_update, update, late_update (unregistered: all).
    std::vector<handle<component>> fixed_updating_, updating_, late_updating_;
    std::vector<handle<component>> pending_start_;
    std::vector<handle<object>> destroy_objects_;
    std::vector<handle<component>> destroy_components_;
    std::vector<timed_call> timed_;
    std::vector<std::unique_ptr<routine_entry>> routines_;
    routine_id next_routine_ = 1;
    double fixed_accumulator_ = 0;
    int busy_ = 0;                // inside a frame or a scene load: immediate loads wait
    bool destroyed_any_ = false;  // lists hold handles to destroyed things

    int active_scene_ = -1;
    std::optional<int> pending_scene_;
    unsigned scene_generation_ = 0;
    signal<int> scene_loaded_;
    std::string scene_error_;
    bool quit_requested_ = false;
    bool shut_down_ = false;
};

}  // namespace engine
