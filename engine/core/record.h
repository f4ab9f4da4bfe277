// The JSON record serializer for plain records: fields in declared order, pretty-printed; reading
// overwrites only the keys present, ignores unknown keys, and fails whole on a value of the wrong type
// (the record is then unchanged). A null text reads as "". Field types: bool, whole numbers, enums (as
// their number), float and double, std::string, std::vector of these, and other records. Describe a
// record once:
//
//   template <> struct engine::record_traits<Entry> {
//       static constexpr auto fields = std::make_tuple(engine::record_field("id", &Entry::id), ...);
//   };
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json_text.h"

namespace engine {

template <class C, class M>
struct record_field_t {
    const char* name;
    M C::*member;
};
template <class C, class M>
constexpr record_field_t<C, M> record_field(const char* name, M C::*member) {
    return {name, member};
}

template <class T>
struct record_traits;

template <class T>
concept record_type = requires {
    record_traits<T>::fields;
};

namespace detail {

using ojson = nlohmann::ordered_json;

template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};

template <class M>
ojson record_value_to_json(const M& v);

template <record_type T>
ojson record_to_json(const T& r) {
    ojson j = ojson::object();
    std::apply([&](const auto&... f) { ((j[f.name] = record_value_to_json(r.*(f.member))), ...); },
               record_traits<T>::fields);
    return j;
}

template <class M>
ojson record_value_to_json(const M& v) {
    if constexpr (record_type<M>)
        return record_to_json(v);
    else if constexpr (is_vector<M>::value) {
        ojson a = ojson::array();
        for (const auto& e : v) a.push_back(record_value_to_json(e));
        return a;
    } else if constexpr (std::is_enum_v<M>) {
        return ojson(static_cast<std::underlying_type_t<M>>(v));
    } else if constexpr (std::is_same_v<M, float>) {
        return ojson(json_float(v));
    } else if constexpr (std::is_floating_point_v<M>) {
        // never a null that the reader would refuse
        return ojson(std::isnan(v)
                         ? 0.0
                         : std::clamp(v, std::numeric_limits<M>::lowest(), std::numeric_limits<M>::max()));
    } else {
        return ojson(v);
    }
}

template <class M>
bool record_value_from_json(const ojson& j, M& out, std::string& error, const std::string& where);

template <record_type T>
bool record_from_json(const ojson& j, T& r, std::string& error, const std::string& where) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    bool ok = true;
    std::apply(
        [&](const auto&... f) {
            ((ok =
                  ok && (!j.contains(f.name) ||
                         record_value_from_json(j[f.name], r.*(f.member), error,
                                                where.empty() ? std::string(f.name) : where + "." + f.name))),
             ...);
        },
        record_traits<T>::fields);
    return ok;
}

template <class M>
bool record_value_from_json(const ojson& j, M& out, std::string& error, const std::string& where) {
    auto bad = [&](const char* expected) {
        error = where + ": expected " + expected;
        return false;
    };
    if constexpr (record_type<M>) {
        return record_from_json(j, out, error, where);
    } else if constexpr (is_vector<M>::value) {
        if (!j.is_array()) return bad("a list");
        M items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename M::value_type item{};
            if (!record_value_from_json(j[i], item, error, where + "[" + std::to_string(i) + "]"))
                return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) return bad("true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
        using I = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>,
                                              std::type_identity<M>>::type;
        if (!j.is_number_integer()) return bad("a whole number");
        bool fits =
            j.is_number_unsigned()
                ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                : j.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<I>::lowest()) &&
                      (std::is_unsigned_v<I> ||
                       j.get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<I>::max()));
        if (!fits) {
            error = where + ": out of range";
            return false;
        }
        out = static_cast<M>(j.get<I>());
        return true;
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!j.is_number()) return bad("a number");
        const double d = j.get<double>();
        if (!std::isfinite(d) || (std::is_same_v<M, float> && !is_float_number(j))) {
            error = where + ": out of range";
            return false;
        }
        out = static_cast<M>(d);
        return true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) return bad("text");
        out = j.get<std::string>();
        return true;
    } else {
        static_assert(sizeof(M) == 0, "unsupported record field type");
    }
}

}  // namespace detail

// Pretty-printed JSON text of a record (four-space indent, declared field order).
template <record_type T>
std::string to_json_text(const T& r) {
    return detail::record_to_json(r).dump(4);
}

// Reads JSON text over a record. On any error the record is left as it was and false is returned.
template <record_type T>
bool from_json_text(std::string_view text, T& r, std::string* error = nullptr) {
    std::string err;
    auto j = parse_json_text<detail::ojson>(text, &err);
    if (!j) {
        if (error) *error = err;
        return false;
    }
    T scratch = r;
    if (!detail::record_from_json(*j, scratch, err, "")) {
        if (error) *error = err;
        return false;
    }
    r = std::move(scratch);
    return true;
}

// Reads a record file over r; on any error (no file, not JSON, a wrong value) r is unchanged and the
// reason names the file.
template <record_type T>
bool read_record_file(const std::filesystem::path& path, T& r, std::string* error = nullptr) {
    std::string err;
    auto text = read_file(path, &err);
    if (text && from_json_text(*text, r, &err)) return true;
    if (error) *error = text ? path.string() + ": " + err : err;
    return false;
}

// Writes r to path through a temporary file in the same folder and a rename.
template <record_type T>
bool write_record_file(const std::filesystem::path& path, const T& r, std::string* error = nullptr,
                       const write_options& options = {}) {
    return write_file_atomic(path, to_json_text(r), error, options);
}

}  // namespace engine
