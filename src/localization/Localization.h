#pragma once
#include <concepts>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Event.h"

// Translation by key for the interface: the current language (kept in the preferences between
// runs), a default language, and the languages on offer with their display names. Each
// language's texts come from the built-in XML string table "Languages/" + code, in the same
// format as Language reads. A key the current table lacks shows as the key itself.
class Localization {
public:
    Localization() = delete;

    struct LanguageEntry {
        std::string code;  // "en"
        std::string name;  // shown in the picker: "English"
    };

    // One value put into a "{0}" style format; numbers always with '.' as the decimal mark.
    struct Arg {
        std::string text;
        Arg(std::string s) : text(std::move(s)) {}
        Arg(std::string_view s) : text(s) {}
        Arg(const char* s) : text(s ? s : "") {}
        template <class T>
            requires std::integral<T> && (!std::same_as<T, bool>) && (!std::same_as<T, char>)
        Arg(T v) : text(std::to_string(v)) {}
        template <class T>
            requires std::floating_point<T>
        Arg(T v) : text(std::same_as<T, float> ? FloatText(float(v)) : NumberText(double(v))) {}
    };

    static constexpr const char* kPrefKey = "LocalizationLanguage";

    static const std::vector<LanguageEntry>& AvailableLanguages();
    // Scene setup (and tests): the languages on offer, in picker order.
    static void SetAvailableLanguages(std::vector<LanguageEntry> languages);
    static const std::string& DefaultLanguage();
    static void SetDefaultLanguage(std::string code);

    // The saved choice, else the default language. It may name a language no longer on offer.
    static std::string CurrentLanguage();
    // Saves `code` as the current language and raises LanguageChanged. A code not on offer is
    // refused with a log line and changes nothing.
    static bool SetCurrentLanguage(std::string_view code);
    static inline engine::Event<const std::string&> LanguageChanged;

    // The current language's text of `key`, cleaned as the string table's values are; the key
    // itself when there is none.
    static std::string Translate(std::string_view key);
    // Translate(key) with "{0}", "{1}", ... replaced by the arguments.
    static std::string Format(std::string_view key, std::initializer_list<Arg> args) {
        return FormatText(Translate(key), args);
    }
    // "{n}" -> argument n; "{{" and "}}" -> "{" and "}". A placeholder without its argument stays
    // as written, with a log line.
    static std::string FormatText(std::string_view format, std::initializer_list<Arg> args);
    static std::string FormatText(std::string_view format, const std::vector<std::string>& args);
    // Shortest text that reads back as `value`, '.' as the decimal mark; whole values without one.
    static std::string NumberText(double value);
    // A float by its own shortest text (0.1f reads "0.1", not its widened double).
    static std::string FloatText(float value);

    // Test hook: the built-in language list and default, and no tables read yet.
    static void Reset();
};
