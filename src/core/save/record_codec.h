// Plain records (engine/core/record.h) as template field values, so a scene can hold a whole record:
// the value is the record's JSON form; an unknown key or a value of the wrong type is a load error
// naming the key, and keys left out keep the record's initial values.
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/record.h"

namespace mindbend {

template <class M>
std::string check_record_value(const engine::json& j, const std::string& where);

template <engine::record_type T>
std::string check_record_json(const engine::json& j, const std::string& where) {
    if (!j.is_object())
        return (where.empty() ? "" : where + ": ") + "expected an object, got " + engine::json_kind(j);
    for (auto& item : j.items()) {
        // Named references: clang 14 cannot capture structured bindings in a lambda.
        const std::string& key = item.key();
        const engine::json& value = item.value();
        std::string at = where.empty() ? key : where + "." + key;
        std::string problem = "unknown key";
        std::apply(
            [&](const auto&... f) {
                ((key == f.name
                      ? (void)(problem = check_record_value<
                                   std::remove_cvref_t<decltype(std::declval<T>().*(f.member))>>(value, at))
                      : (void)0),
                 ...);
            },
            engine::record_traits<T>::fields);
        if (!problem.empty()) return problem == "unknown key" ? at + ": unknown key" : problem;
    }
    return "";
}

template <class M>
std::string check_record_value(const engine::json& j, const std::string& where) {
    auto bad = [&](const char* expected) {
        return where + ": expected " + expected + ", got " + engine::json_kind(j);
    };
    if constexpr (engine::record_type<M>) {
        return check_record_json<M>(j, where);
    } else if constexpr (engine::detail::is_vector<M>::value) {
        if (!j.is_array()) return bad("a list");
        for (std::size_t i = 0; i < j.size(); ++i)
            if (auto e =
                    check_record_value<typename M::value_type>(j[i], where + "[" + std::to_string(i) + "]");
                !e.empty())
                return e;
        return "";
    } else if constexpr (std::is_same_v<M, bool>) {
        return j.is_boolean() ? "" : bad("true or false");
    } else if constexpr (std::is_integral_v<M>) {
        return j.is_number_integer() ? "" : bad("a whole number");
    } else if constexpr (std::is_floating_point_v<M>) {
        return j.is_number() ? "" : bad("a number");
    } else {
        return j.is_string() || j.is_null() ? "" : bad("text");
    }
}

// field_codec for a record type: specialise engine::field_codec<R> as `: record_field_codec<R> {}`.
template <engine::record_type R>
struct record_field_codec {
    static std::string check(const engine::json& j, const engine::field_context&) {
        return check_record_json<R>(j, "");
    }
    // The value was checked, so reading cannot fail; it goes over a scratch copy all the same, as a
    // record read does.
    static void read(const engine::json& j, R& v, const engine::field_context&) {
        R scratch = v;
        std::string error;
        if (engine::detail::record_from_json(engine::detail::ojson(j), scratch, error, ""))
            v = std::move(scratch);
    }
};

}  // namespace mindbend
