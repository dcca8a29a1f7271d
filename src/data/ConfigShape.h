/*
 * Walks a JSON value alongside a C++ type and tells whether the kinds match, without filling a
 * record. Fits is the way in: it refuses a null top and hands over to Check, which calls itself
 * for record fields, list elements and map values, building a path such as missions[2].Qty on the
 * way down. The first mismatch stores its path through Bad and ends the walk. No state is kept
 * between calls, and the traits in engine::json_traits decide what counts as a record, list,
 * optional or map.
 */
#pragma once
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/JsonUtil.h"

// Checks, without a log line, that a JSON value has the kinds a record's fields expect, by the
// same rules the JSON reader applies. The reader keeps the default of a wrongly typed field;
// remote values are refused whole instead, so the holder checks the shape first.
class ConfigShape {
public:
    using Json = engine::JsonUtil::Json;
    ConfigShape() = delete;

    // True when reading `json` into a T would take every present value. Otherwise false, with
    // `where` naming the first value of the wrong kind ("" for the top).
    template <class T>
    static bool Fits(const Json& json, std::string& where) {
        // Check lets null through as an absent field, but the top has no enclosing record whose
        // default could stay, so null is refused here unless T itself can hold it.
        if constexpr (!IsOptional<T>::value && !std::is_same_v<T, Json>)
            if (json.is_null()) {
                where.clear();
                return false;
            }
        return Check<T>(json, std::string(), where);
    }

private:
    template <class T>
    static constexpr bool IsRecord = engine::json_traits::IsRecord<T>;
    template <class T>
    using IsVector = engine::json_traits::IsVector<T>;
    template <class T>
    using IsOptional = engine::json_traits::IsOptional<T>;
    template <class T>
    using IsStringMap = engine::json_traits::IsStringMap<T>;
    template <class T>
    static constexpr bool kUnsupported = engine::json_traits::kUnsupported<T>;

    // Returns false so that a test can end in "|| Bad(path, where)" and record the path in the
    // same expression.
    static bool Bad(const std::string& path, std::string& where) {
        where = path;
        return false;
    }

    template <class T>
    static bool Check(const Json& json, const std::string& path, std::string& where) {
        if constexpr (std::is_same_v<T, Json>) {
            return true;
        } else if constexpr (IsOptional<T>::value) {
            return json.is_null() || Check<typename T::value_type>(json, path, where);
        } else {
            if (json.is_null()) return true;  // absent: the default stays
            if constexpr (IsRecord<T>) {
                if (!json.is_object()) return Bad(path, where);
                // The probe only lends its Fields list of names and types; nothing is read into
                // it. A record type must therefore be default-constructible.
                T probe{};
                bool ok = true;
                auto visit = [&](const char* key, auto& field) {
                    // Fields goes on calling the visitor after a mismatch; without this test a
                    // later field could overwrite the result and the path.
                    if (!ok) return;
                    auto it = json.find(key);
                    // A missing key passes, and a key the record does not list is not looked at.
                    if (it == json.end()) return;
                    using F = std::remove_cvref_t<decltype(field)>;
                    ok = Check<F>(*it, path.empty() ? std::string(key) : path + "." + key, where);
                };
                probe.Fields(visit);
                return ok;
            } else if constexpr (std::is_same_v<T, bool>) {
                return json.is_boolean() || Bad(path, where);
            } else if constexpr (std::is_enum_v<T>) {
                // Only the kind and range of the underlying integer are checked: a number without
                // a named enumerator passes.
                return Check<std::underlying_type_t<T>>(json, path, where);
            } else if constexpr (std::is_integral_v<T>) {
                // Unsigned is tested first because is_number_integer is true for it too; read as
                // int64_t, a value above that type's maximum would turn negative.
                if (json.is_number_unsigned())
                    return std::in_range<T>(json.template get<uint64_t>()) || Bad(path, where);
                if (json.is_number_integer())
                    return std::in_range<T>(json.template get<int64_t>()) || Bad(path, where);
                if (json.is_number_float()) {
                    double d = json.template get<double>();
                    // A float passes only as a whole number: 5.0 fits an int, 5.5 does not. The
                    // 9.0e18 limit stays below 2^63 (about 9.22e18), so the cast to int64_t is
                    // defined.
                    bool whole = std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9.0e18;
                    return (whole && std::in_range<T>(static_cast<int64_t>(d))) || Bad(path, where);
                }
                return Bad(path, where);
            } else if constexpr (std::is_floating_point_v<T>) {
                if (!json.is_number()) return Bad(path, where);
                // A value such as 1e39 is fine for a double but beyond a float, so the magnitude
                // is compared before any narrowing.
                if constexpr (std::is_same_v<T, float>)
                    if (std::fabs(json.template get<double>()) > double(std::numeric_limits<float>::max()))
                        return Bad(path, where);
                return true;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return json.is_string() || Bad(path, where);
            } else if constexpr (IsVector<T>::value) {
                if (!json.is_array()) return Bad(path, where);
                // An empty array passes, and so does a null element of a plain type, since Check
                // takes null as absent.
                for (size_t i = 0; i < json.size(); ++i)
                    if (!Check<typename T::value_type>(json[i], path + "[" + std::to_string(i) + "]", where))
                        return false;
                return true;
            } else if constexpr (IsStringMap<T>::value) {
                if (!json.is_object()) return Bad(path, where);
                for (auto it = json.begin(); it != json.end(); ++it)
                    if (!Check<typename T::mapped_type>(it.value(), path + "." + it.key(), where)) return false;
                return true;
            } else {
                // The condition depends on T, so it fires only when a type really reaches this
                // branch.
                static_assert(kUnsupported<T>, "ConfigShape: unsupported field type");
            }
        }
    }
};
