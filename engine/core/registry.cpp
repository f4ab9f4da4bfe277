/*
 * Keeps component types with their fields and operations findable by name or C++ type, and turns
 * JSON into field values, object references and event bindings. Registration fills a type_info
 * through insert and the add_ functions, and lookups then walk from a type up its base chain. Each
 * codec is split in two: check returns an empty string or a reason, and read converts without
 * reporting errors, so it relies on check having accepted the same JSON in the same context. An
 * event read this way holds direct pointers to operations, which invoke calls without going
 * through the registry again.
 */
#include "engine/core/registry.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace engine {

// The returned views point at string literals, so callers may keep them. The wording is meant to
// follow "takes" in the message built by registry::call.
std::string_view arg_kind_name(arg_kind k) {
    switch (k) {
        case arg_kind::none:
            return "no argument";
        case arg_kind::boolean:
            return "true or false";
        case arg_kind::integer:
            return "a whole number";
        case arg_kind::number:
            return "a number";
        case arg_kind::text:
            return "text";
        case arg_kind::object:
            return "an object path";
    }
    // Reached only for a value outside the listed enumerators; a new arg_kind needs its own case
    // above.
    return "?";
}

// The walk starts at the type itself, so a field registered on a derived type hides one of the
// same name on its base. Within one type the first registered match wins. The pointer refers into
// a vector, so adding another field to that type can invalidate it.
const field_info* type_info::field(std::string_view n) const {
    for (const type_info* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

// Same search order as field(). Event bindings store the returned pointer, so a type must have all
// its operations registered before any binding to it is read: growing the operations vector may
// move its elements.
const operation_info* type_info::operation(std::string_view n) const {
    for (const type_info* t = this; t; t = t->base)
        for (auto& o : t->operations)
            if (o.name == n) return &o;
    return nullptr;
}

// Compares addresses, not names, which works because each registration has one type_info that
// stays in place. A type counts as being itself.
bool type_info::is_a(const type_info& other) const {
    for (const type_info* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

void add_field(type_info& info, std::string_view name, field_info::check_fn check,
               field_info::assign_fn assign, const member_bytes<sizeof(int component::*)>& member) {
    field_info& f = info.fields.emplace_back();
    f.name = name;
    f.check = check;
    f.assign_to = assign;
    // Only the bytes of the member pointer are stored. The assign function must be the one
    // instantiated for that exact pointer type, since it copies the bytes back into it.
    f.member = member;
}

void add_operation(type_info& info, std::string_view name, arg_kind arg, operation_info::call_fn call,
                   const member_bytes<sizeof(void (component::*)())>& member) {
    operation_info& o = info.operations.emplace_back();
    o.name = name;
    o.arg = arg;
    o.call_with = call;
    o.member = member;
}

void add_function_operation(type_info& info, std::string_view name, arg_kind arg,
                            std::function<void(component&, const op_arg&)> fn) {
    // The member bytes stay zero here: call_function uses only the stored function, whereas
    // operations made by add_operation use only the member bytes.
    operation_info& o = info.operations.emplace_back();
    o.name = name;
    o.arg = arg;
    o.call_with = &detail::call_function;
    o.function = std::move(fn);
}

registry::registry() = default;

type_info& registry::insert(std::string name, std::type_index type, std::type_index base) {
    // Both throws come before anything is stored, so a refused registration leaves the registry
    // unchanged.
    if (by_name_.count(name)) throw std::logic_error("component type \"" + name + "\" registered twice");
    const type_info* base_info = nullptr;
    // component itself is never looked up as a base; a null base pointer marks the end of the
    // chain instead. Any other base has to be registered before the types derived from it.
    if (base != std::type_index(typeid(component))) {
        base_info = find(base);
        if (!base_info) throw std::logic_error("base of component type \"" + name + "\" is not registered");
    }
    // types_ is a deque because its elements keep their address when more are appended. Both maps,
    // the base pointers and the type_builder references depend on that; a vector would leave them
    // dangling.
    type_info& info = types_.emplace_back();
    info.name = std::move(name);
    info.type = type;
    info.base = base_info;
    // The key is read from info.name because the name parameter has already been moved from.
    by_name_[info.name] = &info;
    by_type_[type] = &info;
    return info;
}

const type_info* registry::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

const type_info* registry::find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

std::vector<std::string> registry::names() const {
    std::vector<std::string> out;
    for (auto& t : types_) out.push_back(t.name);
    std::sort(out.begin(), out.end());
    return out;
}

bool registry::call(component& target, std::string_view operation, const op_arg& arg,
                    std::string* error) const {
    // Prefers the type the component carries and falls back to a lookup by its C++ type. If both
    // give null, op is null too, so t is certain to be set in the code after the next check.
    const type_info* t = target.type() ? target.type() : find(typeid(target));
    const operation_info* op = t ? t->operation(operation) : nullptr;
    if (!op) {
        if (error)
            *error = (t ? t->name : std::string("component")) + " has no operation \"" +
                     std::string(operation) + "\"";
        return false;
    }
    if (op->arg == arg.kind) {
        op->call(target, arg);
        return true;
    }
    // The only conversion made: a whole number passed to a number operation, so i = 3 arrives as f
    // = 3.0. The reverse is refused. Integers beyond 2^24 may be rounded, for example 16777217
    // becomes 16777216.
    if (op->arg == arg_kind::number && arg.kind == arg_kind::integer) {
        op_arg converted = arg;
        converted.kind = arg_kind::number;
        converted.f = static_cast<float>(arg.i);
        op->call(target, converted);
        return true;
    }
    if (error)
        *error =
            t->name + "." + op->name + " takes " +
            (op->arg == arg_kind::none ? std::string("no argument") : std::string(arg_kind_name(op->arg)));
    return false;
}

// ---- shared codec helpers ----

const type_info* registered_type(const field_context& ctx, std::type_index type) {
    // Without a registry in the context the answer is null, which type_is_a then treats as no
    // match.
    return ctx.types ? ctx.types->find(type) : nullptr;
}

bool type_is_a(const type_info* type, const type_info* base) {
    return type && base && type->is_a(*base);
}

std::string field_codec<bool>::check(const json& j, const field_context&) {
    return j.is_boolean() ? "" : "expected true or false, got " + json_kind(j);
}

void field_codec<bool>::read(const json& j, bool& v, const field_context&) {
    v = j.get<bool>();
}

std::string field_codec<std::string>::check(const json& j, const field_context&) {
    return j.is_string() ? "" : "expected text, got " + json_kind(j);
}

void field_codec<std::string>::read(const json& j, std::string& v, const field_context&) {
    v = j.get<std::string>();
}

// Explicit instantiation emits the code of these two codecs in this translation unit.
template struct field_codec<int>;
template struct field_codec<float>;

// Accepts either a name from the list or its index. With three names, 0 to 2 pass and 3 is out of
// range. Unsigned values too large for long long turn negative in the conversion and are refused
// as well.
std::string check_enum_value(const json& j, std::span<const char* const> names) {
    if (j.is_string()) {
        if (enum_name_index(j, names) >= 0) return "";
    } else if (j.is_number_integer()) {
        const auto i = j.get<long long>();
        if (i >= 0 && i < static_cast<long long>(names.size())) return "";
    }
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    if (j.is_string()) return "unknown value \"" + j.get<std::string>() + "\" (one of: " + list + ")";
    if (j.is_number_integer())
        return std::to_string(j.get<long long>()) + " is out of range (one of: " + list + ")";
    return "expected one of: " + list + ", got " + json_kind(j);
}

// Requires a JSON string, because get_ref throws on any other kind; check_enum_value tests for
// that first. The match is exact, including case, and -1 means no match.
int enum_name_index(const json& j, std::span<const char* const> names) {
    const std::string& text = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) return static_cast<int>(i);
    return -1;
}

std::string json_kind(const json& j) {
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true/false";
        case json::value_t::number_integer:
        // The JSON library stores non-negative parsed integers as unsigned, so both integer kinds
        // need the same wording.
        case json::value_t::number_unsigned:
            return "a whole number";
        case json::value_t::number_float:
            return "a number";
        case json::value_t::string:
            return "text";
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "an object";
        default:
            return "an unusable value";
    }
}

namespace {
// Both bounds are inclusive, and whole numbers count as numbers. Range is left to float_range, so
// a wrong shape and an oversized number get different messages.
bool number_list(const json& j, std::size_t lo, std::size_t hi) {
    if (!j.is_array() || j.size() < lo || j.size() > hi) return false;
    return std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); });
}

// The reason a list of numbers cannot be read as floats, or "".
std::string float_range(const json& j) {
    const bool fits = std::all_of(j.begin(), j.end(), [](const json& e) { return is_float_number(e); });
    return fits ? "" : "number out of range (a finite number within ±3.4e38)";
}

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Example: "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha left at its preset
// 1. On failure out is not touched.
bool parse_hex_color(const std::string& s, color& out) {
    // Admitting only 7 or 9 characters leaves whole digit pairs after the "#", which keeps s[i +
    // 1] inside the string and k at 3 or below.
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int a = hex(s[i]), b = hex(s[i + 1]);
        if (a < 0 || b < 0) return false;
        v[k] = static_cast<float>(a * 16 + b) / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}
}  // namespace

std::string field_codec<vec2>::check(const json& j, const field_context&) {
    return number_list(j, 2, 2) ? float_range(j) : "expected [x, y], got " + json_kind(j);
}
void field_codec<vec2>::read(const json& j, vec2& v, const field_context&) {
    v = {j[0].get<float>(), j[1].get<float>()};
}
std::string field_codec<vec3>::check(const json& j, const field_context&) {
    return number_list(j, 2, 3) ? float_range(j) : "expected [x, y] or [x, y, z], got " + json_kind(j);
}
void field_codec<vec3>::read(const json& j, vec3& v, const field_context&) {
    // A two-element list sets z to 0 rather than keeping the value v had before.
    v = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}
std::string field_codec<color>::check(const json& j, const field_context&) {
    color c;
    if (j.is_string() && parse_hex_color(j.get<std::string>(), c)) return "";
    if (number_list(j, 3, 4)) return float_range(j);
    return "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1, got " + json_kind(j);
}
void field_codec<color>::read(const json& j, color& v, const field_context&) {
    if (j.is_string()) {
        // The result can be ignored because check accepted a string only if this same parse
        // succeeded.
        parse_hex_color(j.get<std::string>(), v);
        return;
    }
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

// Null is a valid empty reference and passes even where there is no scope. A null required type
// accepts any object; otherwise at least one type at the path must be or derive from it.
std::string check_object_path(const json& j, const field_context& ctx, const type_info* required) {
    if (j.is_null()) return "";
    if (!j.is_string()) return "expected an object path, got " + json_kind(j);
    if (!ctx.scope) return "object references are not allowed here";
    auto types = ctx.scope->types_at(j.get<std::string>());
    if (!types) return "no object at path \"" + j.get<std::string>() + "\"";
    if (required && std::none_of(types->begin(), types->end(),
                                 [&](const type_info* t) { return type_is_a(t, required); }))
        return "object \"" + j.get<std::string>() + "\" has no " + required->name;
    return "";
}

// Null means either an intentionally empty reference or a path that finds nothing; only
// check_object_path tells the two apart.
object* resolve_object_path(const json& j, const field_context& ctx) {
    if (!j.is_string() || !ctx.scope) return nullptr;
    return ctx.scope->object_at(j.get<std::string>());
}

// ---- events ----

void event::add_listener(const tracked* owner, std::function<void()> fn) {
    // Each add first drops listeners whose owner is gone, which keeps the list from growing with
    // dead entries. The owned flag is needed because a null owner alone would not distinguish a
    // listener added without one, which is kept.
    std::erase_if(listeners_, [](const listener& l) { return l.owned && !(l.owner && l.owner->alive); });
    listeners_.push_back({owner ? owner->life() : nullptr, owner != nullptr, std::move(fn)});
}

void event::invoke() const {
    // Copies: a call may change this event (add a listener, rebind) or destroy its owner.
    auto bound = bindings;
    auto listeners = listeners_;
    // Template bindings run before code listeners. From here on only the local copies are used, so
    // a call may even destroy this event. Targets and owners are tested right before each call, so
    // one that an earlier call ended is skipped.
    for (auto& b : bound)
        if (component* c = b.target.get(); c && b.operation) b.operation->call(*c, b.arg);
    for (auto& l : listeners)
        if (!l.owned || (l.owner && l.owner->alive)) l.fn();
}

namespace {
// The registered type at `path` that has the operation (and is of the named type, when given).
const type_info* binding_type(const std::vector<const type_info*>& types, const type_info* wanted,
                              std::string_view op) {
    // The first match in list order wins. The operation may come from a base of the listed type.
    for (const type_info* t : types)
        if (t && (!wanted || t->is_a(*wanted)) && t->operation(op)) return t;
    return nullptr;
}

// A missing argument arrives as null. That satisfies an operation without argument, and also an
// object operation, which then receives an empty reference; the other kinds refuse it.
std::string check_arg(const json& a, arg_kind kind, const field_context& ctx) {
    switch (kind) {
        case arg_kind::none:
            return a.is_null() ? "" : "this operation takes no argument";
        case arg_kind::boolean:
            return a.is_boolean() ? "" : "argument: expected true or false";
        case arg_kind::integer:
            return a.is_number_integer() ? "" : "argument: expected a whole number";
        case arg_kind::number:
            return a.is_number() ? "" : "argument: expected a number";
        case arg_kind::text:
            return a.is_string() ? "" : "argument: expected text";
        case arg_kind::object: {
            auto e = check_object_path(a, ctx, nullptr);
            return e.empty() ? "" : "argument: " + e;
        }
    }
    return "";
}

json binding_arg(const json& b) {
    // The key is tested first because indexing a const object with an absent key is not allowed.
    // An absent "arg" and an explicit null therefore mean the same.
    return b.contains("arg") ? b["arg"] : json();
}
}  // namespace

std::string field_codec<event>::check(const json& j, const field_context& ctx) {
    if (!j.is_array()) return "expected a list of bindings, got " + json_kind(j);
    // Stops at the first problem and prefixes it with the position, so an error in the second
    // binding starts with "[1]: ". An empty list is valid.
    for (std::size_t i = 0; i < j.size(); ++i) {
        const json& b = j[i];
        std::string at = "[" + std::to_string(i) + "]: ";
        if (!b.is_object()) return at + "expected {\"target\", \"op\"}";
        for (auto& [k, v] : b.items())
            if (k != "target" && k != "component" && k != "op" && k != "arg")
                return at + "unknown key \"" + k + "\"";
        if (!b.contains("op") || !b["op"].is_string()) return at + "\"op\" must name an operation";
        if (!b.contains("target") || !b["target"].is_string())
            return at + "\"target\" must be an object path";
        if (b.contains("component") && !b["component"].is_string())
            return at + "\"component\" must name a component type";
        std::string target = b["target"].get<std::string>();
        // The shape of the binding has been verified by now; the remaining checks need the scope
        // to resolve names.
        if (!ctx.scope) return at + "bindings are not allowed here";
        auto types = ctx.scope->types_at(target);
        if (!types) return at + "no object at path \"" + target + "\"";
        const type_info* wanted = nullptr;
        if (b.contains("component")) {
            wanted = ctx.types ? ctx.types->find(b["component"].get<std::string>()) : nullptr;
            if (!wanted) return at + "unknown component type \"" + b["component"].get<std::string>() + "\"";
        }
        std::string op = b["op"].get<std::string>();
        // The argument is checked against the first matching type in types_at order, while read
        // binds the first matching component of the object. The two orders must agree, or an
        // argument could be checked for one operation and read for another.
        const type_info* t = binding_type(*types, wanted, op);
        if (!t)
            return at + "no " + (wanted ? wanted->name : std::string("component")) + " with operation \"" +
                   op + "\" on \"" + target + "\"";
        if (auto e = check_arg(binding_arg(b), t->operation(op)->arg, ctx); !e.empty()) return at + e;
    }
    return "";
}

void field_codec<event>::read(const json& j, event& v, const field_context& ctx) {
    // Replaces earlier bindings, while listeners added from code stay in place.
    v.bindings.clear();
    for (const json& b : j) {
        object* o = ctx.scope ? ctx.scope->object_at(b["target"].get<std::string>()) : nullptr;
        if (!o) continue;
        // ctx.types is used without a test because check already refuses a named component type
        // when there is no registry.
        const type_info* wanted =
            b.contains("component") ? ctx.types->find(b["component"].get<std::string>()) : nullptr;
        std::string op = b["op"].get<std::string>();
        for (auto& c : o->components()) {
            const type_info* t = c->type();
            // Components without a registered type are passed over here, as there is no fallback
            // lookup like the one in registry::call.
            if (!t || (wanted && !t->is_a(*wanted)) || !t->operation(op)) continue;
            event::binding bind;
            bind.target = handle<component>(c.get());
            bind.operation = t->operation(op);
            const json a = binding_arg(b);
            // The kind comes from the operation, not from the JSON, so a whole number 3 for a
            // number operation is stored as f = 3.0. This lets invoke call the operation directly,
            // without conversion.
            bind.arg.kind = bind.operation->arg;
            switch (bind.arg.kind) {
                case arg_kind::none:
                    break;
                case arg_kind::boolean:
                    bind.arg.b = a.get<bool>();
                    break;
                case arg_kind::integer:
                    bind.arg.i = a.get<int>();
                    break;
                case arg_kind::number:
                    bind.arg.f = a.get<float>();
                    break;
                case arg_kind::text:
                    bind.arg.s = a.get<std::string>();
                    break;
                case arg_kind::object:
                    bind.arg.obj = handle<object>(resolve_object_path(a, ctx));
                    break;
            }
            v.bindings.push_back(std::move(bind));
            // Ends the component loop, not the switch: one entry binds at most one component, even
            // if several on the object have the operation.
            break;
        }
    }
}

}  // namespace engine
