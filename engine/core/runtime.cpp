/*
 * Builds object trees from templates, drives them frame by frame and tears them down again.
 * Objects are owned by their parent or by roots_; the per-phase lists, timed calls and routines
 * refer to components through handles that turn null once the target is gone, so each pass tests a
 * handle before using it. Requests made by callbacks are mostly marked or queued: step carries out
 * destruction and scene changes at its end, when no callback is walking the lists. The busy_ count
 * marks a frame, scene load or shutdown in progress, and step, shutdown and load_scene_now check
 * it before they touch the tree.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <utility>

#include "engine/core/files.h"

namespace engine {

namespace {
// Clock values are sums of frame times; comparisons allow for their rounding.
constexpr double time_epsilon = 1e-7;

// Counts a nested section of work for as long as it lives.
struct busy_section {
    // Holds the counter by reference, so the counter must outlive the section. The destructor also
    // runs when a callback throws, which keeps the count balanced.
    explicit busy_section(int& n) : n_(n) { ++n_; }
    ~busy_section() { --n_; }
    busy_section(const busy_section&) = delete;
    busy_section& operator=(const busy_section&) = delete;

private:
    int& n_;
};

// Lists a parent before its children. Handles are stored instead of pointers because callbacks run
// while the result is walked, and an object may be gone by its turn.
void collect_subtree(object& o, std::vector<handle<object>>& out) {
    out.emplace_back(&o);
    for (auto& ch : o.children()) collect_subtree(*ch, out);
}
}  // namespace

// The initializers depend on the member order in the class: config_ comes before assets_ and rng_,
// which read it, and types_ before assets_, which receives it.
runtime::runtime(runtime_config config)
    : config_(std::move(config)),
      assets_(config_.asset_root, types_),
      rng_(config_.seed ? config_.seed : std::random_device{}()) {
    log_.set_quiet(config_.quiet_log);
    if (config_.now) clock_.set(*config_.now);
    // Resolved before prefs_ is built, so the preferences file and data_folder() use the same
    // folder.
    if (config_.data_folder.empty()) config_.data_folder = default_data_folder();
    // The error_code overload reports a failure without throwing, so construction goes on even
    // when the folder cannot be created.
    std::error_code ec;
    std::filesystem::create_directories(config_.data_folder, ec);
    prefs_ = std::make_unique<preferences>(config_.data_folder / "preferences.json", &log_);
}

// Shutting down in the destructor body lets the quit and destroy callbacks run while the systems,
// log and preferences still exist. After an explicit shutdown it does nothing more.
runtime::~runtime() {
    shutdown();
}

// The product wraps modulo 2^64, and as the multiplier is odd, different salts give different
// seeds. Salt 0 leaves config_.seed unchanged.
void runtime::reseed_rng(std::uint64_t salt) {
    if (config_.seed) rng_.seed(config_.seed ^ (salt * 0x9E3779B97F4A7C15ull));
}

void runtime::shutdown() {
    if (shut_down_) return;
    // A callback is still on the stack here, and destroying the tree would free the object it runs
    // in. shut_down_ stays false, so a later call does the real work.
    if (busy_ > 0) {
        log_.warn("shutdown asked for inside a frame; quitting after it instead");
        request_quit();
        return;
    }
    // Set before any callback, so a shutdown call from on_application_quit returns at once. With
    // busy_ raised as well, a scene load asked for by a callback is only recorded.
    shut_down_ = true;
    busy_section busy(busy_);
    // The size is read again on each round, so components attached by a quit callback are told
    // too. Indexing stays valid when live_ reallocates.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (component* c = live_[i].get(); c && c->is_active_and_enabled()) c->on_application_quit();
    // Takes persistent roots as well, unlike unload_scene. destroy only marks and queues, so
    // roots_ keeps its contents until process_destroys.
    for (auto& r : roots_) destroy(r.get());
    process_destroys();
    // A coroutine handle does not own its frame, so frames still held must be destroyed by hand
    // before the entries go.
    for (auto& e : routines_)
        if (e->h) e->h.destroy();
    routines_.clear();
    timed_.clear();
    // Comes after the destroy callbacks, so values they store are written too.
    prefs_->flush();
}

// ---- objects ----

object* runtime::create_object(std::string name, object* parent) {
    auto o = std::make_unique<object>(*this, std::move(name));
    object* raw = o.get();
    raw->parent_ = parent;
    raw->live_ = true;
    // A child made under a dying parent counts as dying from birth, since the parent was marked
    // before the child existed.
    raw->destroying_ = parent && parent->destroying_;
    raw->scene_generation_ = scene_generation_;
    if (parent)
        parent->children_.push_back(std::move(o));
    else
        roots_.push_back(std::move(o));
    // Runs once the object is linked and live. A root has no parent to ask, so its surroundings
    // count as active.
    raw->refresh_activity(parent ? parent->active_in_hierarchy() : true);
    return raw;
}

// Creates a node and its descendants without assigning template fields; instantiate does that once
// all nodes exist, so a field can refer to an object built later. Each node is recorded in made
// for that second pass.
object* runtime::build(const template_node& node, object* parent,
                       std::vector<std::pair<const template_node*, object*>>& made) {
    auto o = std::make_unique<object>(*this, node.name);
    object* raw = o.get();
    raw->tag = node.tag;
    raw->layer = node.layer;
    raw->active_self_ = node.active;
    raw->destroying_ = parent && parent->destroying_;
    raw->transform().local_position = node.position;
    raw->transform().local_rotation = node.rotation;
    raw->transform().local_scale = node.scale;
    raw->parent_ = parent;
    for (auto& c : node.components) {
        auto comp = c.type->create();
        comp->object_ = raw;
        comp->type_ = c.type;
        comp->enabled_ = c.enabled;
        // Components keep the template's order: instantiate pairs node->components[i] with
        // components_[i].
        raw->components_.push_back(std::move(comp));
    }
    made.emplace_back(&node, raw);
    // In the tree from here on, but not live: inactive, it receives nothing until activate_tree.
    if (parent)
        parent->children_.push_back(std::move(o));
    else
        roots_.push_back(std::move(o));
    for (auto& ch : node.children) build(ch, raw, made);
    return raw;
}

// Works in three passes: build all trees, assign all fields, then activate the roots in order.
// Callbacks therefore find their fields filled in. With several roots the first is returned, with
// none null.
object* runtime::instantiate(const template_resource& t, object* parent) {
    std::vector<std::pair<const template_node*, object*>> made;
    std::vector<object*> tops;
    for (auto& r : t.roots) tops.push_back(build(r, parent, made));

    // Maps template nodes to their new objects, so that field values naming a node can be resolved
    // within this instance.
    std::unordered_map<const template_node*, object*> built(made.begin(), made.end());
    template_paths paths(t);
    for (auto& [node, obj] : made) {
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            const template_component& tc = node->components[i];
            for (auto& [key, value] : tc.fields.items()) {
                const field_info* f = tc.type->field(key);
                if (!f) continue;  // validated: cannot happen
                auto origin = tc.origins.find(key);
                template_scope scope(
                    paths, paths.base(*node, origin == tc.origins.end() ? 0 : origin->second.up), &built);
                field_context ctx{this, &types_, &scope};
                f->assign(*obj->components_[i], value, ctx);
            }
        }
    }

    // Must follow the field pass, since activation can run component callbacks. While one root
    // activates, later roots are not live yet and find skips them.
    for (object* top : tops) activate_tree(*top);
    return tops.empty() ? nullptr : tops.front();
}

// Marks and lists the whole tree first, then refreshes activity once from the top, so the first
// callback already sees its descendants live.
void runtime::activate_tree(object& root) {
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    auto make_live = [&](auto& self, object& o) -> void {
        o.live_ = true;
        o.scene_generation_ = scene_generation_;
        for (auto& c : o.components_) component_attached(*c);
        for (auto& ch : o.children_) self(self, *ch);
    };
    make_live(make_live, root);
    root.refresh_activity(root.parent_ ? root.parent_->active_in_hierarchy() : true);
}

object* runtime::instantiate(std::string_view resource_path, object* parent, std::string* error) {
    const template_resource* t = assets_.load_template(resource_path, error, this);
    return t ? instantiate(*t, parent) : nullptr;
}

// A second request for the same object returns early, so it is queued once. The queue holds a
// handle, which reads null if the object goes with its parent first.
void runtime::destroy(object* o) {
    if (!o || o->destroying_) return;
    o->mark_destroying();
    destroy_objects_.emplace_back(o);
}

void runtime::destroy(component* c) {
    if (!c || c->removed_) return;
    // Takes effect at once for timed calls and routines, which test removed_. The component stays
    // in its object until process_destroys, where on_disable and on_destroy run.
    c->removed_ = true;
    destroy_components_.emplace_back(c);
}

// The flag goes on the root because unload_scene looks at roots only; persistence cannot be given
// to a single branch.
void runtime::dont_destroy_on_load(object* o) {
    if (!o) return;
    while (o->parent_) o = o->parent_;
    o->persistent_ = true;
}

// For "Canvas/Panel/Close" the root must be named "Canvas", and "Panel/Close" is looked up below
// it. If that fails, the search goes on with later roots, so several roots may share a name.
object* runtime::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != first || r->destroying_ || !r->live_) continue;
        if (slash == std::string_view::npos) return r.get();
        if (object* o = r->find(path.substr(slash + 1)); o && o != r.get()) return o;
    }
    return nullptr;
}

// May be called repeatedly: listed_ keeps a component from entering the update lists twice, while
// one not yet started is queued for start again. Duplicates in that queue do no harm, because
// run_starts tests started_.
void runtime::component_attached(component& c) {
    if (!c.listed_) {
        c.listed_ = true;
        live_.emplace_back(&c);
        // Without type information it is unknown which callbacks are defined, so the component
        // joins all three lists.
        const unsigned defined = c.type() ? c.type()->frame_callbacks : frame_callback::all;
        if (defined & frame_callback::fixed_update) fixed_updating_.emplace_back(&c);
        if (defined & frame_callback::update) updating_.emplace_back(&c);
        if (defined & frame_callback::late_update) late_updating_.emplace_back(&c);
        for (auto& s : systems_) s->component_listed(*this, c);
    }
    if (!c.started_) pending_start_.emplace_back(&c);
}

// Only marks the routines as stopped. One of them may be the caller, and a running coroutine must
// not be destroyed.
void runtime::object_deactivated(object& o) {
    for (auto& c : o.components_) stop_routines_of(*c);
}

// ---- destruction ----

void runtime::destroy_now(object& o) {
    std::vector<handle<object>> subtree;
    collect_subtree(o, subtree);
    for (auto& h : subtree)
        if (object* x = h.get()) {
            // The whole subtree is marked, and the systems told, before the first component
            // callback runs.
            x->destroying_ = true;
            for (auto& s : systems_) s->object_destroying(*this, *x);
        }
    // on_disable for the whole subtree first, then on_destroy for everything that woke up.
    if (o.active_in_hierarchy_) o.refresh_activity(false);
    for (auto& h : subtree) {
        object* x = h.get();
        if (!x) continue;
        // A callback may add components to this object, so the loop walks a copy made of handles.
        std::vector<handle<component>> comps;
        for (auto& c : x->components_) comps.emplace_back(c.get());
        for (auto& hc : comps) {
            component* c = hc.get();
            if (!c) continue;
            end_routines_of(*c);
            if (c->enable_called_) {  // a component removed alone keeps its on_disable until here
                c->enable_called_ = false;
                c->on_disable();
            }
            if (c->awoken_) {
                // Cleared before the call, so on_destroy cannot run twice. A component that never
                // woke gets no on_destroy.
                c->awoken_ = false;
                c->on_destroy();
            }
            c->removed_ = true;
        }
    }
    // Routines started by the callbacks above end too.
    for (auto& h : subtree)
        if (object* x = h.get())
            for (auto& c : x->components_) end_routines_of(*c);
    // Looked up only now, because the callbacks may have changed the list. Erasing the owning
    // pointer frees the object and the subtree it owns, so o must not be used afterwards.
    auto& list = o.parent_ ? o.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == &o; });
    if (it != list.end()) list.erase(it);
}

// Routines end before the callbacks, and again afterwards for those the callbacks started. The
// final erase frees c.
void runtime::destroy_component_now(component& c) {
    end_routines_of(c);
    if (c.enable_called_) {
        c.enable_called_ = false;
        c.on_disable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.on_destroy();
    }
    end_routines_of(c);
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void runtime::end_routines_of(const component& c) {
    for (auto& e : routines_) {
        if (e->owner.get() != &c) continue;
        e->stopped = true;
        // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
        // only marked. Clearing the handle keeps later sweeps from destroying the frame twice.
        if (!e->running && e->h) {
            e->h.destroy();
            e->h = {};
        }
    }
}

// Works in rounds because on_destroy may queue more: if A's destroys B and B's destroys C, three
// rounds are needed. After 64 rounds the rest stays queued, so a cycle that keeps creating and
// destroying cannot hang the frame.
void runtime::process_destroys() {
    for (int guard = 0; guard < 64 && (!destroy_objects_.empty() || !destroy_components_.empty()); ++guard) {
        destroyed_any_ = true;
        // The queue is moved out first, so requests made by callbacks go into a fresh list instead
        // of the one being walked.
        auto comps = std::move(destroy_components_);
        destroy_components_.clear();
        for (auto& h : comps)
            if (component* c = h.get()) destroy_component_now(*c);
        auto objs = std::move(destroy_objects_);
        destroy_objects_.clear();
        for (auto& h : objs)
            if (object* o = h.get()) destroy_now(*o);
    }
    if (!destroy_objects_.empty() || !destroy_components_.empty())
        log_.warn("destruction goes on into the next frame: on_destroy keeps destroying more");
    // The sweeps below visit whole lists, so they are skipped when nothing was destroyed.
    if (!destroyed_any_) return;
    destroyed_any_ = false;
    for (auto* list : {&live_, &fixed_updating_, &updating_, &late_updating_})
        std::erase_if(*list, [](const handle<component>& h) { return !h; });
    std::erase_if(pending_start_, [](const handle<component>& h) { return !h; });
    std::erase_if(timed_, [](const timed_call& t) { return t.cancelled || !t.target; });
    std::erase_if(routines_, [](const std::unique_ptr<routine_entry>& e) {
        if ((e->stopped || !e->owner) && !e->running) {
            if (e->h) e->h.destroy();
            return true;
        }
        return false;
    });
}

// ---- scenes ----

void runtime::load_scene(int build_index) {
    // Holds a single request, so the last one in a frame wins. The index is checked when step
    // passes it to load_scene_now.
    pending_scene_ = build_index;
}

void runtime::unload_scene() {
    // Systems are told while the old tree is still whole.
    for (auto& s : systems_) s->scene_unloading(*this);
    for (auto& r : roots_)
        if (!r->persistent_) destroy(r.get());
    process_destroys();
    // Leftover time from the old scene must not cause a fixed step in the new one.
    fixed_accumulator_ = 0;
}

bool runtime::load_scene_now(int build_index, std::string* error) {
    std::string why;
    const template_resource* t = nullptr;
    if (build_index < 0 || build_index >= scene_count())
        why = "no scene with build index " + std::to_string(build_index);
    else
        t = assets_.load_template(config_.scenes[build_index], &why, this);
    // The template is loaded before anything is unloaded, so on failure the current scene stays as
    // it was.
    if (!t) {
        scene_error_ = why;
        log_.error("scene not loaded: " + why);
        if (error) *error = why;
        return false;
    }
    if (busy_ > 0) {
        // Inside a frame (or while a scene is being built) the tree must not change under the caller.
        pending_scene_ = build_index;
        return true;
    }
    busy_section busy(busy_);
    // Drops an older request before any callback runs. One made by a callback during this load is
    // kept and taken up at the end of the next step.
    pending_scene_.reset();
    scene_error_.clear();
    unload_scene();
    // Raised after the unload and before instantiate, so new objects carry the new number while
    // persistent ones keep theirs.
    ++scene_generation_;
    active_scene_ = build_index;
    instantiate(*t, nullptr);
    for (auto& s : systems_) s->scene_loaded(*this);
    scene_loaded_.emit(build_index);
    return true;
}

// ---- frame loop ----

void runtime::run_starts() {
    // start may create further components, which start in the next round of the same call. After
    // 16 rounds the remainder waits for the next call.
    for (int guard = 0; guard < 16 && !pending_start_.empty(); ++guard) {
        auto pending = std::move(pending_start_);
        pending_start_.clear();
        for (auto& h : pending) {
            component* c = h.get();
            // An inactive or disabled component drops out of the queue here and returns only
            // through component_attached.
            if (!c || c->started_ || !c->is_active_and_enabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

// Indexes are used because a callback may append to the list and reallocate it. The lists shrink
// only in process_destroys, which does not run during a phase, so n stays within bounds.
void runtime::run_phase(const std::vector<handle<component>>& list, void (component::*fn)()) {
    // Components added during the pass join in the next frame; those that leave are skipped.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        component* c = list[i].get();
        if (c && c->started_ && c->is_active_and_enabled()) (c->*fn)();
    }
}

void runtime::step(double dt) {
    if (busy_ > 0) {
        log_.error("step called from inside a frame or a scene load; ignored");
        return;
    }
    // Kept outside the block so that the load happens after busy_ has dropped; inside,
    // load_scene_now would merely record the request again.
    std::optional<int> scene;
    {
        busy_section busy(busy_);
        // Written as a negation so that NaN becomes 0 as well as negative values.
        if (!(dt > 0)) dt = 0;
        time_.unscaled_delta = dt;
        // With dt 0.1 and a time scale of 0.5, time advances by 0.05 while unscaled_time and
        // realtime advance by 0.1.
        time_.delta = dt * time_.time_scale;
        time_.time += time_.delta;
        time_.unscaled_time += dt;
        time_.realtime += dt;
        ++time_.frame;
        clock_.advance(dt);

        for (auto& s : systems_) s->frame_begin(*this);
        run_starts();

        // Unused time carries over. With fixed_delta 0.02 and frames of 0.05, the first frame runs
        // two steps and keeps 0.01; the second has 0.06 and runs three.
        fixed_accumulator_ += time_.delta;
        int steps = 0;
        const double frame_delta = time_.delta;
        while (fixed_accumulator_ + time_epsilon >= time_.fixed_delta && time_.fixed_delta > 0) {
            // With a limit of 8 and fixed_delta 0.02, a frame of 1 second runs 8 steps and
            // discards the other 0.84 seconds.
            if (steps == config_.max_fixed_steps_per_frame) {
                fixed_accumulator_ = 0;  // a long frame drops what it cannot catch up on
                break;
            }
            time_.in_fixed_step = true;
            // Code run in a fixed step reads the fixed length as delta; the frame's own value is
            // put back after the loop.
            time_.delta = time_.fixed_delta;
            run_phase(fixed_updating_, &component::fixed_update);
            for (auto& s : systems_) s->fixed_step(*this, time_.fixed_delta);
            time_.in_fixed_step = false;
            // The tolerance can admit a step slightly early, which would leave a tiny negative
            // remainder, so it is clamped to 0.
            fixed_accumulator_ = std::max(0.0, fixed_accumulator_ - time_.fixed_delta);
            ++steps;
        }
        time_.delta = frame_delta;

        for (auto& s : systems_) s->before_update(*this);
        // Starts what the fixed steps created, so those components can still get update in this
        // frame.
        run_starts();
        run_phase(updating_, &component::update);
        run_timed_calls();
        run_routines();
        for (auto& s : systems_) s->after_update(*this);
        run_phase(late_updating_, &component::late_update);
        for (auto& s : systems_) s->render(*this);

        // Comes before the preference flush, so what on_destroy stores is saved in the same frame.
        process_destroys();
        if (prefs_->dirty()) prefs_->flush();
        for (auto& s : systems_) s->frame_end(*this);
        scene = std::exchange(pending_scene_, std::nullopt);
    }
    if (scene) load_scene_now(*scene);
}

void runtime::send_application_focus(bool focused) {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (component* c = live_[i].get(); c && c->is_active_and_enabled()) c->on_application_focus(focused);
    // Flushed after the callbacks, so values stored on losing focus are written too.
    if (!focused) prefs_->flush();
}

void runtime::send_application_pause(bool paused) {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (component* c = live_[i].get(); c && c->is_active_and_enabled()) c->on_application_pause(paused);
    if (paused) prefs_->flush();
}

// ---- timed calls ----

void runtime::invoke(component& c, std::string_view operation, double delay, double interval) {
    // An unset type falls back to a lookup by the component's dynamic type.
    const type_info* t = c.type() ? c.type() : types_.find(typeid(c));
    const operation_info* op = t ? t->operation(operation) : nullptr;
    if (!op) {
        log_.error("invoke: " + (t ? t->name : std::string("unregistered component")) +
                   " has no operation \"" + std::string(operation) + "\"");
        return;
    }
    if (op->arg != arg_kind::none) {
        log_.error("invoke: " + t->name + "." + op->name + " takes an argument; timed calls pass none");
        return;
    }
    // Due times use scaled time, and a negative delay counts as 0. At time 2.0 with delay 1.5 and
    // interval 0.5, the call is due at 3.5 and then at 4.0.
    timed_.push_back(
        {handle<component>(&c), std::string(operation), time_.time + std::max(0.0, delay), interval});
}

// An empty operation matches all calls of this component. Entries are only marked, so cancelling
// from inside a timed call leaves the running pass's indexes valid.
void runtime::cancel_invoke(component& c, std::string_view operation) {
    for (auto& t : timed_)
        if (t.target.get() == &c && (operation.empty() || t.operation == operation)) t.cancelled = true;
}

bool runtime::is_invoking(const component& c, std::string_view operation) const {
    return std::any_of(timed_.begin(), timed_.end(), [&](const timed_call& t) {
        return !t.cancelled && t.target.get() == &c && (operation.empty() || t.operation == operation);
    });
}

void runtime::run_timed_calls() {
    // Calls scheduled during the pass wait for the next frame; each call fires at most once a frame.
    const std::size_t n = timed_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (timed_[i].cancelled) continue;
        component* c = timed_[i].target.get();
        if (!c || c->removed_ || c->game_object().is_destroying()) {
            timed_[i].cancelled = true;
            continue;
        }
        if (timed_[i].due > time_.time + time_epsilon) continue;
        // Copied because the called operation may schedule more calls and reallocate timed_.
        std::string op = timed_[i].operation;
        // Updated before the call, so an operation can cancel itself. Repeats count from the due
        // time, not the current time: due at 1.0 with interval 0.1 and run at 1.35, it fires once
        // and is next due at 1.1, catching up one call per frame.
        if (timed_[i].interval < 0)
            timed_[i].cancelled = true;
        else
            timed_[i].due += timed_[i].interval;
        std::string err;
        if (!types_.call(*c, op, {}, &err)) log_.error("invoke: " + err);
    }
    std::erase_if(timed_, [](const timed_call& t) { return t.cancelled; });
}

// ---- routines ----

routine_id runtime::start_routine(component& c, routine r) {
    // release hands over the coroutine frame, so each path below must either destroy it or store
    // it in an entry.
    auto h = r.release();
    if (!h) return 0;
    if (!c.game_object().active_in_hierarchy() || c.game_object().is_destroying() || c.removed_) {
        log_.warn("routine not started: \"" + c.game_object().name + "\" is inactive");
        h.destroy();
        return 0;
    }
    auto e = std::make_unique<routine_entry>();
    e->id = next_routine_++;
    e->owner = handle<component>(&c);
    e->h = h;
    // Entries live on the heap, so this pointer survives growth of routines_ when the routine
    // starts others.
    routine_entry* raw = e.get();
    routines_.push_back(std::move(e));
    routine_id id = raw->id;
    // Runs the routine at once up to its first suspension, so that part happens inside the caller.
    resume(*raw);
    return id;
}

// Ids start at 1, so 0, the result of a failed start, matches nothing. Marking alone lets a
// routine stop itself while it runs.
void runtime::stop_routine(routine_id id) {
    if (id == 0) return;
    for (auto& e : routines_)
        if (e->id == id) e->stopped = true;
}

void runtime::stop_routines_of(const component& c) {
    for (auto& e : routines_)
        if (e->owner.get() == &c) e->stopped = true;
}

// Turns a relative wait into an absolute time: 2 seconds asked for at time 10 gives target 12.
// Seconds follow the time scale, realtime does not.
void runtime::arm_wait(routine_entry& e) {
    routine_wait& w = e.h.promise().wait;
    e.suspended_frame = time_.frame;
    if (w.type == routine_wait::kind::seconds)
        w.target = time_.time + w.amount;
    else if (w.type == routine_wait::kind::realtime)
        w.target = time_.realtime + w.amount;
}

// running guards the frame against being destroyed or resumed again from within. A finished
// routine is marked stopped, and a later sweep releases its frame.
bool runtime::resume(routine_entry& e) {
    e.running = true;
    e.h.resume();
    e.running = false;
    if (e.h.done()) {
        e.stopped = true;
        return false;
    }
    arm_wait(e);
    return true;
}

void runtime::run_routines() {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        routine_entry& e = *routines_[i];
        if (e.stopped || e.running || !e.h) continue;
        component* owner = e.owner.get();
        // Asks about the object, not the component's enabled flag: routines of a component that is
        // merely disabled go on.
        if (!owner || owner->removed_ || !owner->game_object().active_in_hierarchy() ||
            owner->game_object().is_destroying()) {
            e.stopped = true;
            continue;
        }
        // Holds even for a wait of kind none, so a routine advances at most once per frame in this
        // pass.
        if (e.suspended_frame == time_.frame) continue;  // suspended during this frame's pass
        const routine_wait& w = e.h.promise().wait;
        bool ready = true;
        switch (w.type) {
            case routine_wait::kind::none:
                break;
            case routine_wait::kind::seconds:
                ready = time_.time + time_epsilon >= w.target;
                break;
            case routine_wait::kind::realtime:
                ready = time_.realtime + time_epsilon >= w.target;
                break;
            case routine_wait::kind::frames:
                // Suspended in frame 10 with frames 3, it resumes in frame 13. Values of 0 and 1
                // both mean the next frame because of the check above.
                ready = time_.frame - e.suspended_frame >= w.frames;
                break;
            case routine_wait::kind::until:
                ready = !w.condition || w.condition();
                break;
        }
        if (ready) resume(e);
    }
    // Entries are removed after the loop, since erasing inside it would shift the indexes.
    std::erase_if(routines_, [](const std::unique_ptr<routine_entry>& e) {
        if (e->stopped && !e->running) {
            if (e->h) e->h.destroy();
            return true;
        }
        return false;
    });
}

}  // namespace engine
