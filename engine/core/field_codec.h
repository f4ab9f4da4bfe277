// Field codecs: how a template's JSON value is checked and read into a component field.
//
// Every field type has a field_codec<T> with
//   static std::string check(const json&, const field_context&);   // "" when the value fits
//   static void read(const json&, T&, const field_context&);        // only after check passed
// Other modules add codecs for their own value types (sprites, clips, ...) by specialising it.
#pragma once

#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/json_text.h"
#include "engine/core/math.h"

namespace engine {

using json = nlohmann::json;

class object;
class component;
class runtime;
class registry;
struct type_info;

// Resolves the object paths of one field value inside the template being validated or built.
class ref_scope {
public:
    virtual ~ref_scope() = default;
    // The registered component types of the object at path; nullopt when there is no such object.
    virtual std::optional<std::vector<const type_info*>> types_at(std::string_view path) const = 0;
    // The built object at path (only while instantiating; null while validating).
    virtual object* object_at(std::string_view path) const = 0;
};

struct field_context {
    runtime* rt = nullptr;
    const registry* types = nullptr;
    const ref_scope* scope = nullptr;
};

const type_info* registered_type(const field_context& ctx, std::type_index type);
bool type_is_a(const type_info* type, const type_info* base);
std::string json_kind(const json& j);

// Names for an enum's values, so templates may write them by name. Specialise with
//   template <> struct engine::enum_names<Dir> { static constexpr std::array names{"Both", "Up"}; };
template <class E>
struct enum_names {};

template <class E, class = void>
struct has_enum_names : std::false_type {};
template <class E>
struct has_enum_names<E, std::void_t<decltype(enum_names<E>::names)>> : std::true_type {};

template <class T, class Enable = void>
struct field_codec;

template <>
struct field_codec<bool> {
    static std::string check(const json& j, const field_context&);
    static void read(const json& j, bool& v, const field_context&);
};

template <class T>
struct field_codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string check(const json& j, const field_context&) {
        if (!j.is_number()) return "expected a whole number, got " + json_kind(j);
        const double d = j.get<double>();
        if (!j.is_number_integer() && d != std::floor(d)) return "expected a whole number, got a number";
        if (d < static_cast<double>(std::numeric_limits<T>::lowest()) ||
            d > static_cast<double>(std::numeric_limits<T>::max()))
            return "number out of range";
        return "";
    }
    static void read(const json& j, T& v, const field_context&) {
        v = j.is_number_float() ? static_cast<T>(j.get<double>()) : j.get<T>();
    }
};

template <class T>
struct field_codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string check(const json& j, const field_context&) {
        if (!j.is_number()) return "expected a number, got " + json_kind(j);
        return is_float_number(j) ? "" : "number out of range (a finite number within ±3.4e38)";
    }
    static void read(const json& j, T& v, const field_context&) { v = j.get<T>(); }
};

template <>
struct field_codec<std::string> {
    static std::string check(const json& j, const field_context&);
    static void read(const json& j, std::string& v, const field_context&);
};

// The codecs most fields use are made once, in registry.cpp.
extern template struct field_codec<int>;
extern template struct field_codec<float>;

// The work of the codec for enums with names, shared by all of them: "" when j is one of the names or
// an index into them; the index of the name j holds, or -1.
std::string check_enum_value(const json& j, std::span<const char* const> names);
int enum_name_index(const json& j, std::span<const char* const> names);

template <class E>
struct field_codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string check(const json& j, const field_context&) {
        if constexpr (has_enum_names<E>::value)
            return check_enum_value(j, enum_names<E>::names);
        else
            return j.is_number_integer() ? "" : "expected an enum value, got " + json_kind(j);
    }
    static void read(const json& j, E& v, const field_context&) {
        if (j.is_number_integer()) {
            v = static_cast<E>(j.get<int>());
            return;
        }
        if constexpr (has_enum_names<E>::value)
            if (const int i = enum_name_index(j, enum_names<E>::names); i >= 0) v = static_cast<E>(i);
    }
};

template <>
struct field_codec<vec2> {
    static std::string check(const json& j, const field_context&);
    static void read(const json& j, vec2& v, const field_context&);
};
template <>
struct field_codec<vec3> {
    static std::string check(const json& j, const field_context&);
    static void read(const json& j, vec3& v, const field_context&);
};
template <>
struct field_codec<color> {
    static std::string check(const json& j, const field_context&);
    static void read(const json& j, color& v, const field_context&);
};

template <class T>
struct field_codec<std::vector<T>> {
    static std::string check(const json& j, const field_context& ctx) {
        if (!j.is_array()) return "expected a list, got " + json_kind(j);
        for (std::size_t i = 0; i < j.size(); ++i)
            if (auto e = field_codec<T>::check(j[i], ctx); !e.empty())
                return "[" + std::to_string(i) + "]: " + e;
        return "";
    }
    static void read(const json& j, std::vector<T>& v, const field_context& ctx) {
        std::vector<T> out;
        out.reserve(j.size());
        for (const json& e : j) {
            T item{};
            field_codec<T>::read(e, item, ctx);
            out.push_back(std::move(item));
        }
        v = std::move(out);
    }
};

template <class T, std::size_t N>
struct field_codec<std::array<T, N>> {
    static std::string check(const json& j, const field_context& ctx) {
        if (!j.is_array() || j.size() != N)
            return "expected a list of " + std::to_string(N) + ", got " + json_kind(j);
        return field_codec<std::vector<T>>::check(j, ctx);
    }
    static void read(const json& j, std::array<T, N>& v, const field_context& ctx) {
        for (std::size_t i = 0; i < N; ++i) field_codec<T>::read(j[i], v[i], ctx);
    }
};

// References to objects: a path inside the same template ("Items/Apple"), or null.
std::string check_object_path(const json& j, const field_context& ctx, const type_info* required);
object* resolve_object_path(const json& j, const field_context& ctx);

template <>
struct field_codec<handle<object>> {
    static std::string check(const json& j, const field_context& ctx) {
        return check_object_path(j, ctx, nullptr);
    }
    static void read(const json& j, handle<object>& v, const field_context& ctx) {
        v = handle<object>(resolve_object_path(j, ctx));
    }
};

// References to components: the path of the object that holds one of that type.
template <class T>
struct field_codec<handle<T>, std::enable_if_t<std::is_base_of_v<component, T>>> {
    static std::string check(const json& j, const field_context& ctx) {
        const type_info* t = registered_type(ctx, typeid(T));
        if (!t) return "component type of this reference is not registered";
        return check_object_path(j, ctx, t);
    }
    static void read(const json& j, handle<T>& v, const field_context& ctx);
};

}  // namespace engine

#include "engine/core/object.h"

namespace engine {
template <class T>
void field_codec<handle<T>, std::enable_if_t<std::is_base_of_v<component, T>>>::read(
    const json& j, handle<T>& v, const field_context& ctx) {
    object* o = resolve_object_path(j, ctx);
    v = handle<T>(o ? o->get_component<T>() : nullptr);
}
}  // namespace engine
