// The type registry: component types by name, their fields and their operations by name.
//
// It serves template loading (create a component by type name, set its fields from JSON), event
// bindings (call an operation with an optional argument) and timed calls by name. Register a type with
//
//   reg.add<Door, component>("Door")
//       .field("speed", &Door::speed)
//       .op("Open", &Door::Open);
//
// Fields are validated before any object is built, so setting them cannot fail.
#pragma once

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"

namespace engine {

enum class arg_kind { none, boolean, integer, number, text, object };
std::string_view arg_kind_name(arg_kind k);

// An operation argument, as bound in a template or passed by code.
struct op_arg {
    arg_kind kind = arg_kind::none;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    handle<object> obj;

    static op_arg of(bool v) { return {arg_kind::boolean, v, 0, 0, {}, {}}; }
    static op_arg of(int v) { return {arg_kind::integer, false, v, 0, {}, {}}; }
    static op_arg of(float v) { return {arg_kind::number, false, 0, v, {}, {}}; }
    static op_arg of(std::string v) { return {arg_kind::text, false, 0, 0, std::move(v), {}}; }
    static op_arg of(object* v) { return {arg_kind::object, false, 0, 0, {}, handle<object>(v)}; }
};

// Member pointers kept as their bytes, so that one plain function per field or operation type (not a
// std::function per registration) can use them again.
template <std::size_t N>
struct member_bytes {
    std::array<unsigned char, N> bytes{};

    template <class P>
    static member_bytes of(P member) {
        static_assert(sizeof(P) <= N && std::is_trivially_copyable_v<P>);
        member_bytes m;
        std::memcpy(m.bytes.data(), &member, sizeof(P));
        return m;
    }
    template <class P>
    P as() const {
        P member;
        std::memcpy(&member, bytes.data(), sizeof(P));
        return member;
    }
};

struct field_info {
    using check_fn = std::string (*)(const json&, const field_context&);
    using assign_fn = void (*)(const field_info&, component&, const json&, const field_context&);

    std::string name;
    check_fn check = nullptr;
    assign_fn assign_to = nullptr;
    member_bytes<sizeof(int component::*)> member;

    void assign(component& c, const json& j, const field_context& ctx) const { assign_to(*this, c, j, ctx); }
};

struct operation_info {
    using call_fn = void (*)(const operation_info&, component&, const op_arg&);

    std::string name;
    arg_kind arg = arg_kind::none;
    call_fn call_with = nullptr;
    member_bytes<sizeof(void (component::*)())> member;
    std::function<void(component&, const op_arg&)> function;  // for an operation written as a function

    void call(component& c, const op_arg& a) const { call_with(*this, c, a); }
};

struct type_info {
    std::string name;
    std::type_index type = typeid(void);
    const type_info* base = nullptr;
    std::unique_ptr<component> (*create)() = nullptr;  // null for abstract types
    std::vector<field_info> fields;
    std::vector<operation_info> operations;
    // Which contact callbacks the type (or a base below component) overrides; contact delivery calls
    // only those.
    unsigned contact_callbacks = 0;
    // Which per-frame callbacks it overrides; the runtime calls each only on components that define it.
    unsigned frame_callbacks = 0;

    // Lookups search this type, then its bases.
    const field_info* field(std::string_view n) const;
    const operation_info* operation(std::string_view n) const;
    bool is_a(const type_info& other) const;
};

template <class T>
class type_builder;

// Bits of type_info::contact_callbacks, in the order enter, stay, exit; collisions, then triggers.
namespace contact_callback {
constexpr unsigned collision_enter = 1, collision_stay = 2, collision_exit = 4;
constexpr unsigned trigger_enter = 8, trigger_stay = 16, trigger_exit = 32;
constexpr unsigned all = 63;
}  // namespace contact_callback

// Bits of type_info::frame_callbacks.
namespace frame_callback {
constexpr unsigned fixed_update = 1, update = 2, late_update = 4;
constexpr unsigned all = 7;
}  // namespace frame_callback

// A member named through T has T's class (or its nearest declaring base) in its type: it is overridden
// exactly when that class is not component itself.
template <class T>
constexpr unsigned contact_callbacks_of() {
    using base_fn = void (component::*)(const contact&);
    unsigned bits = 0;
    if (!std::is_same_v<decltype(&T::on_collision_enter), base_fn>) bits |= contact_callback::collision_enter;
    if (!std::is_same_v<decltype(&T::on_collision_stay), base_fn>) bits |= contact_callback::collision_stay;
    if (!std::is_same_v<decltype(&T::on_collision_exit), base_fn>) bits |= contact_callback::collision_exit;
    if (!std::is_same_v<decltype(&T::on_trigger_enter), base_fn>) bits |= contact_callback::trigger_enter;
    if (!std::is_same_v<decltype(&T::on_trigger_stay), base_fn>) bits |= contact_callback::trigger_stay;
    if (!std::is_same_v<decltype(&T::on_trigger_exit), base_fn>) bits |= contact_callback::trigger_exit;
    return bits;
}

template <class T>
constexpr unsigned frame_callbacks_of() {
    using base_fn = void (component::*)();
    unsigned bits = 0;
    if (!std::is_same_v<decltype(&T::fixed_update), base_fn>) bits |= frame_callback::fixed_update;
    if (!std::is_same_v<decltype(&T::update), base_fn>) bits |= frame_callback::update;
    if (!std::is_same_v<decltype(&T::late_update), base_fn>) bits |= frame_callback::late_update;
    return bits;
}

class registry {
public:
    registry();
    registry(const registry&) = delete;
    registry& operator=(const registry&) = delete;

    // Registers T, derived from Base (which must already be registered, or be component itself).
    template <class T, class Base = component>
    type_builder<T> add(std::string name);

    const type_info* find(std::string_view name) const;
    const type_info* find(std::type_index type) const;
    template <class T>
    const type_info* find() const {
        return find(std::type_index(typeid(T)));
    }
    // Names of all registered types, sorted (for messages and tools).
    std::vector<std::string> names() const;

    // Calls an operation by name; false (with a reason) when the type has no such operation or the
    // argument does not fit: an operation without argument takes none, one with an argument needs one of
    // its kind (a whole number serves where a number is asked for).
    bool call(component& target, std::string_view operation, const op_arg& arg, std::string* error) const;

private:
    type_info& insert(std::string name, std::type_index type, std::type_index base);

    std::deque<type_info> types_;
    std::unordered_map<std::string, type_info*> by_name_;
    std::unordered_map<std::type_index, type_info*> by_type_;
};

namespace detail {

template <class A>
constexpr arg_kind arg_kind_of() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return arg_kind::boolean;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return arg_kind::integer;
    else if constexpr (std::is_floating_point_v<D>)
        return arg_kind::number;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return arg_kind::text;
    else
        return arg_kind::object;
}

template <class A>
decltype(auto) convert_arg(const op_arg& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return a.b;
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(a.i);
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(a.i);
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(a.f);
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return D(a.s);
    else if constexpr (std::is_same_v<D, object*>)
        return a.obj.get();
    else if constexpr (std::is_same_v<D, transform*>) {
        object* o = a.obj.get();
        return o ? &o->transform() : static_cast<transform*>(nullptr);
    } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<component, std::remove_pointer_t<D>>) {
        object* o = a.obj.get();
        return o ? o->get_component<std::remove_pointer_t<D>>() : static_cast<D>(nullptr);
    } else {
        static_assert(sizeof(D) == 0, "unsupported operation argument type");
    }
}

template <class T, class C, class M>
void assign_member(const field_info& f, component& c, const json& j, const field_context& ctx) {
    field_codec<M>::read(j, static_cast<T&>(c).*(f.member.as<M C::*>()), ctx);
}

template <class T, class F>
void call_member(const operation_info& op, component& c, const op_arg&) {
    (static_cast<T&>(c).*(op.member.as<F>()))();
}

template <class T, class F, class A>
void call_member_with(const operation_info& op, component& c, const op_arg& a) {
    (static_cast<T&>(c).*(op.member.as<F>()))(convert_arg<A>(a));
}

inline void call_function(const operation_info& op, component& c, const op_arg& a) {
    op.function(c, a);
}

template <class T>
std::unique_ptr<component> create_component() {
    return std::make_unique<T>();
}

}  // namespace detail

// The out-of-line halves of type_builder: every registration is one call, not an inlined copy.
void add_field(type_info& info, std::string_view name, field_info::check_fn check,
               field_info::assign_fn assign, const member_bytes<sizeof(int component::*)>& member);
void add_operation(type_info& info, std::string_view name, arg_kind arg, operation_info::call_fn call,
                   const member_bytes<sizeof(void (component::*)())>& member);
void add_function_operation(type_info& info, std::string_view name, arg_kind arg,
                            std::function<void(component&, const op_arg&)> fn);

template <class T>
class type_builder {
public:
    explicit type_builder(type_info& info) : info_(info) {}

    template <class C, class M>
    requires(!std::is_function_v<M> && std::is_base_of_v<C, T>) type_builder& field(std::string_view name,
                                                                                    M C::*member) {
        add_field(info_, name, &field_codec<M>::check, &detail::assign_member<T, C, M>,
                  member_bytes<sizeof(int component::*)>::of(member));
        return *this;
    }

    template <class C, class R>
    requires std::is_base_of_v<C, T> type_builder& op(std::string_view name, R (C::*fn)()) {
        return add_op(name, arg_kind::none, &detail::call_member<T, decltype(fn)>, fn);
    }

    template <class C, class R, class A>
    requires std::is_base_of_v<C, T> type_builder& op(std::string_view name, R (C::*fn)(A)) {
        return add_op(name, detail::arg_kind_of<A>(), &detail::call_member_with<T, decltype(fn), A>, fn);
    }

    template <class C, class R>
    requires std::is_base_of_v<C, T> type_builder& op(std::string_view name, R (C::*fn)() const) {
        return add_op(name, arg_kind::none, &detail::call_member<T, decltype(fn)>, fn);
    }

    template <class C, class R, class A>
    requires std::is_base_of_v<C, T> type_builder& op(std::string_view name, R (C::*fn)(A) const) {
        return add_op(name, detail::arg_kind_of<A>(), &detail::call_member_with<T, decltype(fn), A>, fn);
    }

    // An operation written as a function of the component and the argument.
    type_builder& op(std::string_view name, arg_kind arg, std::function<void(T&, const op_arg&)> fn) {
        add_function_operation(info_, name, arg, [fn = std::move(fn)](component& c, const op_arg& a) {
            fn(static_cast<T&>(c), a);
        });
        return *this;
    }

private:
    template <class F>
    type_builder& add_op(std::string_view name, arg_kind arg, operation_info::call_fn call, F fn) {
        add_operation(info_, name, arg, call, member_bytes<sizeof(void(component::*)())>::of(fn));
        return *this;
    }

    type_info& info_;
};

template <class T, class Base>
type_builder<T> registry::add(std::string name) {
    static_assert(std::is_base_of_v<component, T>, "registered types are components");
    static_assert(std::is_base_of_v<Base, T>, "Base must be a base of T");
    type_info& info = insert(std::move(name), typeid(T), typeid(Base));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = &detail::create_component<T>;
    info.contact_callbacks = contact_callbacks_of<T>();
    info.frame_callbacks = frame_callbacks_of<T>();
    return type_builder<T>(info);
}

}  // namespace engine
