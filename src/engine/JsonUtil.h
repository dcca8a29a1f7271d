#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/JsonTraits.h"
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// JSON for records, over nlohmann::ordered_json, that never throws at its callers.
//
// A record lists its fields once, in declaration order, with a visitor:
//
//     struct PlantData {
//         int level = 1;
//         std::string name;
//         std::vector<float> damage;
//         template <class V> void Fields(V& v) { v("level", level); v("name", name); v("damage", damage); }
//     };
//
// Field kinds: bool, integers, enums (as numbers), float, double, std::string, nested records,
// std::vector, std::optional (null when empty), std::map<std::string, T> and raw Json.
// Writing keeps the listed order. Reading keeps the default of a missing or null key, ignores
// unknown keys, and keeps the default of a field whose value has the wrong kind (a whole list
// or map keeps its default if one element is wrong); such fields are named in one log line.
// Integers accept integral numbers in range only (3.0 yes, 3.5 or 1e20 no).
// Doubles are written with a fraction ("0.0"); floats as their shortest text ("0.1"), or widened
// to double ("0.10000000149011612") with WriteOptions::widenFloats.
class JsonUtil {
public:
    using Json = nlohmann::ordered_json;
    struct WriteOptions {
        bool widenFloats = false;
    };

    template <class T>
    static Json ToJson(const T& value, WriteOptions options = {}) {
        Json out;
        Writer{options}.EncodeInto(out, value);
        return out;
    }
    // Writes `value` over `out`, a tree the caller keeps between writes, so that `out` ends equal
    // to ToJson(value, options), whatever it held before. Parts that already have the right shape
    // are updated in place (strings keep their capacity, arrays and objects their storage), so a
    // value written again with the same shape allocates nothing. The keys of a record must differ.
    template <class T>
    static void ToJsonInto(Json& out, const T& value, WriteOptions options = {}) {
        Writer{options}.EncodeInto(out, value);
    }
    // Compact by default; indent >= 0 pretty-prints.
    template <class T>
    static std::string ToText(const T& value, int indent = -1, WriteOptions options = {}) {
        return Dump(ToJson(value, options), indent);
    }

    // Reads `json` into `out`, which holds the defaults. False, with a log line and `out`
    // untouched, when `json` is not of the right kind at all (a record needs an object; a
    // top-level null is wrong for anything but an optional or raw Json).
    template <class T>
    static bool FromJson(const Json& json, T& out, std::string_view what = "record");
    // Parse, then FromJson. Malformed text leaves `out` untouched and returns false.
    template <class T>
    static bool FromText(std::string_view text, T& out, std::string_view what = "record") {
        auto json = Parse(text, what);
        return json && FromJson(*json, out, what);
    }
    // A fresh T with whatever could be read from `text`.
    template <class T>
    static T Read(std::string_view text, std::string_view what = "record") {
        T out{};
        FromText(text, out, what);
        return out;
    }
    // One value of an object: `fallback` when `object` is not an object, the key is missing or
    // the value has the wrong kind (no log line).
    template <class T>
    static T Get(const Json& object, std::string_view key, T fallback);

    // Arrays and objects nested deeper than this are refused: copying, comparing and writing a
    // value recurse per level, and outside text could nest as deep as it is long.
    static constexpr int kMaxDepth = 256;

    // nullopt and one log line ("[Json] cannot parse <what>: ...") on malformed text or text
    // nested deeper than kMaxDepth.
    static std::optional<Json> Parse(std::string_view text, std::string_view what = "json");
    // Never throws: text that is not UTF-8 is replaced by U+FFFD. A value nested deeper than
    // kMaxDepth is written as "null", with one log line.
    static std::string Dump(const Json& json, int indent = -1);
    // The same text as Dump, written over `out` (its capacity is reused).
    static void DumpInto(const Json& json, std::string& out, int indent = -1);
    // True when arrays and objects in `json` nest more than `limit` levels ("[[1]]" is two).
    // Walks without recursion.
    static bool NestedDeeperThan(const Json& json, int limit = kMaxDepth);

private:
    template <class T>
    static constexpr bool IsRecord = json_traits::IsRecord<T>;
    template <class T>
    using IsVector = json_traits::IsVector<T>;
    template <class T>
    using IsOptional = json_traits::IsOptional<T>;
    template <class T>
    using IsStringMap = json_traits::IsStringMap<T>;
    template <class T>
    static constexpr bool kUnsupported = json_traits::kUnsupported<T>;

    struct Writer {
        WriteOptions options;
        template <class T>
        void EncodeInto(Json& out, const T& value) const;
    };
    // The value of entry `index` when its key is `key`; otherwise the entries from `index` on are
    // dropped and a null entry for `key` is appended.
    static Json& EntryAt(Json::object_t& entries, size_t index, std::string_view key);
    static void KeepEntries(Json::object_t& entries, size_t count);
    struct Reader {
        // Where a value sits; spelled out only for a field reported wrong, so a good read builds
        // no strings for its names.
        struct Path {
            enum class Kind { Root, Field, Index, MapKey };
            const Path* parent = nullptr;
            Kind kind = Kind::Root;
            std::string_view name;
            size_t index = 0;
            std::string Text() const {
                const std::string up = parent ? parent->Text() : std::string();
                switch (kind) {
                    case Kind::Root: return std::string(name);
                    case Kind::Field: return up.empty() ? std::string(name) : up + "." + std::string(name);
                    case Kind::Index: return up + "[" + std::to_string(index) + "]";
                    case Kind::MapKey: return up + "." + std::string(name);
                }
                return up;
            }
        };
        std::vector<std::string> wrong;
        template <class T>
        bool Decode(const Json& json, T& out, const Path& where);
    };
    static void ReportWrongFields(std::string_view what, const std::vector<std::string>& fields);
    static void ReportWrongKind(std::string_view what);
    static void ReportFailure(std::string_view what, const char* message);
    static void ReportTooDeep(std::string_view what);
};

// ---- writing

template <class T>
void JsonUtil::Writer::EncodeInto(Json& out, const T& value) const {
    if constexpr (std::is_same_v<T, Json>) {
        if (NestedDeeperThan(value)) {
            ReportTooDeep("value");
            out = nullptr;
            return;
        }
        if (&out != &value) out = value;
    } else if constexpr (IsRecord<T>) {
        if (!out.is_object()) out = Json::object();
        auto& entries = out.template get_ref<Json::object_t&>();
        size_t index = 0;
        auto visit = [&](const char* key, const auto& field) { EncodeInto(EntryAt(entries, index++, key), field); };
        // Fields() is not const so one list serves reading and writing; writing only reads.
        const_cast<T&>(value).Fields(visit);
        KeepEntries(entries, index);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        if (!std::isfinite(value)) {
            out = nullptr;
        } else if (options.widenFloats) {
            out = double(value);
        } else {
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, value);
            double shortest = 0;
            std::from_chars(buf, res.ptr, shortest);
            out = shortest;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isfinite(value)) out = double(value);
        else out = nullptr;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        const std::string_view text(value);
        if (out.is_string()) out.template get_ref<std::string&>().assign(text.data(), text.size());
        else out = std::string(text);
    } else if constexpr (IsOptional<T>::value) {
        if (value) EncodeInto(out, *value);
        else out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        if (!out.is_array()) out = Json::array();
        auto& items = out.template get_ref<Json::array_t&>();
        items.resize(value.size());
        for (size_t i = 0; i < value.size(); ++i)
            EncodeInto(items[i], static_cast<const typename T::value_type&>(value[i]));
    } else if constexpr (IsStringMap<T>::value) {
        if (!out.is_object()) out = Json::object();
        auto& entries = out.template get_ref<Json::object_t&>();
        size_t index = 0;
        for (const auto& [k, v] : value) EncodeInto(EntryAt(entries, index++, k), v);
        KeepEntries(entries, index);
    } else {
        static_assert(kUnsupported<T>, "JsonUtil: unsupported field type");
    }
}

// ---- reading

template <class T>
bool JsonUtil::Reader::Decode(const Json& json, T& out, const Path& where) {
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v = out ? *out : typename T::value_type{};
        if (!Decode(json, v, where)) return false;
        out = std::move(v);
        return true;
    } else {
        if (json.is_null()) return true;  // absent: keep the default
        if constexpr (IsRecord<T>) {
            if (!json.is_object()) return false;
            auto visit = [&](const char* key, auto& field) {
                auto it = json.find(key);
                if (it == json.end()) return;
                const Path path{&where, Path::Kind::Field, key};
                if (!Decode(*it, field, path)) wrong.push_back(path.Text());
            };
            out.Fields(visit);
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
            out = json.template get<bool>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!Decode(json, raw, where)) return false;
            out = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            if (json.is_number_unsigned()) {
                auto v = json.template get<uint64_t>();
                if (!std::in_range<T>(v)) return false;
                out = static_cast<T>(v);
            } else if (json.is_number_integer()) {
                auto v = json.template get<int64_t>();
                if (!std::in_range<T>(v)) return false;
                out = static_cast<T>(v);
            } else if (json.is_number_float()) {
                double d = json.template get<double>();
                // Whole numbers only, and well inside int64 before the range check.
                if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.0e18) return false;
                auto v = static_cast<int64_t>(d);
                if (!std::in_range<T>(v)) return false;
                out = static_cast<T>(v);
            } else {
                return false;
            }
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return false;
            double d = json.template get<double>();
            if constexpr (std::is_same_v<T, float>)
                if (std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
            out = static_cast<T>(d);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return false;
            out = json.template get<std::string>();
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) return false;
            T items;
            items.reserve(json.size());
            for (size_t i = 0; i < json.size(); ++i) {
                typename T::value_type e{};
                if (!Decode(json[i], e, Path{&where, Path::Kind::Index, {}, i})) return false;
                items.push_back(std::move(e));
            }
            out = std::move(items);
            return true;
        } else if constexpr (IsStringMap<T>::value) {
            if (!json.is_object()) return false;
            T items;
            for (auto it = json.begin(); it != json.end(); ++it) {
                typename T::mapped_type e{};
                if (!Decode(it.value(), e, Path{&where, Path::Kind::MapKey, it.key()})) return false;
                items[it.key()] = std::move(e);
            }
            out = std::move(items);
            return true;
        } else {
            static_assert(kUnsupported<T>, "JsonUtil: unsupported field type");
        }
    }
}

template <class T>
bool JsonUtil::FromJson(const Json& json, T& out, std::string_view what) {
    try {
        if (NestedDeeperThan(json)) {
            ReportTooDeep(what);
            return false;
        }
        // Decode into a copy so a wrong kind at the top leaves `out` as it was.
        T result = out;
        Reader reader;
        bool nullAtTop = json.is_null() && !IsOptional<T>::value && !std::is_same_v<T, Json>;
        if (nullAtTop || (IsRecord<T> && !json.is_object()) || !reader.Decode(json, result, Reader::Path{})) {
            ReportWrongKind(what);
            return false;
        }
        if (!reader.wrong.empty()) ReportWrongFields(what, reader.wrong);
        out = std::move(result);
        return true;
    } catch (const std::exception& e) {
        ReportFailure(what, e.what());
        return false;
    }
}

template <class T>
T JsonUtil::Get(const Json& object, std::string_view key, T fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(std::string(key));
    if (it == object.end()) return fallback;
    if (NestedDeeperThan(*it)) return fallback;
    T value = fallback;
    Reader reader;
    try {
        if (!reader.Decode(*it, value, Reader::Path{nullptr, Reader::Path::Kind::Root, key}) || !reader.wrong.empty()) return fallback;
    } catch (const std::exception&) {
        return fallback;
    }
    return value;
}

}  // namespace engine
