#pragma once
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonUtil.h"
#include "engine/Log.h"

// Reading and checking of configuration texts. Remote values are outside input: a text is
// parsed into a fresh record (missing keys keep the record's defaults, unknown keys are ignored,
// a wrongly typed field keeps its default), then checked, so the caller can fall back to the
// built-in resource with one log line. Nothing here throws.
class ConfigReader {
public:
    ConfigReader() = delete;

    // Parses `text` into a fresh T and runs its check. False with `why` set when the text is
    // empty, not JSON, of the wrong kind, or fails the check; `out` is then untouched.
    template <class T>
    static bool Read(std::string_view text, T& out, std::string& why, std::string_view key = "config") {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            why = "empty";
            return false;
        }
        auto json = engine::JsonUtil::Parse(text, key);
        if (!json) {
            why = "not valid JSON";
            return false;
        }
        T fresh{};
        if (!engine::JsonUtil::FromJson(*json, fresh, key)) {
            why = "wrong JSON kind";
            return false;
        }
        // Records that can mend a single unusable value do so (with a log line) and are kept.
        if constexpr (requires { fresh.Mend(key); }) fresh.Mend(key);
        if (!Check(fresh, why)) return false;
        out = std::move(fresh);
        return true;
    }

    // ---- checks of the bare values and record lists (records check themselves)
    template <class T>
    static bool Check(const T& value, std::string& why) {
        if constexpr (requires { value.Validate(why); }) {
            return value.Validate(why);
        } else if constexpr (requires { T::value_type::ValidateList(value, why); }) {
            return T::value_type::ValidateList(value, why);
        } else {
            return CheckBare(value, why);
        }
    }
    // Skill chances: at least one entry, all finite.
    static bool CheckBare(const std::vector<float>& values, std::string& why);
    // Test devices: any list.
    static bool CheckBare(const std::vector<std::string>& values, std::string& why);
    static bool CheckBare(bool value, std::string& why);
    // Speed multipliers: finite and above 0.
    static bool CheckBare(float value, std::string& why);

    // ---- helpers for the record checks; each sets `why` naming `field` when it fails
    template <class T>
    static bool MinLength(const std::vector<T>& values, size_t n, std::string_view field, std::string& why) {
        if (values.size() >= n) return true;
        why = std::string(field) + " has " + std::to_string(values.size()) + " entries, needs " + std::to_string(n);
        return false;
    }
    template <class T>
    static bool AllFinite(const std::vector<T>& values, std::string_view field, std::string& why) {
        for (size_t i = 0; i < values.size(); ++i)
            if (!std::isfinite(double(values[i]))) return Fail(field, i, "is not finite", why);
        return true;
    }
    // Every entry finite and above 0 (factors, intervals).
    template <class T>
    static bool AllPositive(const std::vector<T>& values, std::string_view field, std::string& why) {
        for (size_t i = 0; i < values.size(); ++i)
            if (!std::isfinite(double(values[i])) || !(double(values[i]) > 0))
                return Fail(field, i, "is not above 0", why);
        return true;
    }
    template <class T>
    static bool AllNonNegative(const std::vector<T>& values, std::string_view field, std::string& why) {
        for (size_t i = 0; i < values.size(); ++i)
            if (!std::isfinite(double(values[i])) || double(values[i]) < 0)
                return Fail(field, i, "is negative", why);
        return true;
    }
    static bool Range(int min, int max, std::string_view minField, std::string_view maxField, std::string& why);
    // Mending for records that keep the rest of their values: a negative value becomes 0, and a
    // maximum below its minimum becomes the minimum; one log line per mended field.
    static void MendNonNegative(int& value, std::string_view key, std::string_view field);
    static void MendRange(int& min, int& max, std::string_view key, std::string_view minField,
                          std::string_view maxField);

    // ---- bounds-checked reading of tables: an index past either end reads the nearest entry
    // with one log line; an empty table reads a default entry.
    template <class T>
    static const T& At(const std::vector<T>& values, long long index, std::string_view table) {
        static const T empty{};
        if (values.empty()) {
            LogOutOfRange(table, index, 0);
            return empty;
        }
        if (index < 0 || index >= (long long)values.size()) {
            LogOutOfRange(table, index, values.size());
            return index < 0 ? values.front() : values.back();
        }
        return values[size_t(index)];
    }
    // The same by value, for tables of numbers.
    template <class T>
    static T ValueAt(const std::vector<T>& values, long long index, std::string_view table) {
        return At(values, index, table);
    }

    // For table builders: the nearest entry without a log line (0 for an empty table), and one
    // log line per table that is shorter than the builder needs.
    template <class T>
    static T Nearest(const std::vector<T>& values, long long index) {
        if (values.empty()) return T{};
        if (index < 0) return values.front();
        return index >= (long long)values.size() ? values.back() : values[size_t(index)];
    }
    template <class T>
    static void WarnShort(const std::vector<T>& values, size_t needed, std::string_view table) {
        if (values.size() < needed) LogShort(table, values.size(), needed);
    }

private:
    static void LogShort(std::string_view table, size_t size, size_t needed);
    static bool Fail(std::string_view field, size_t index, std::string_view what, std::string& why);
    static void LogOutOfRange(std::string_view table, long long index, size_t size);
};
