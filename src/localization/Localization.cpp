/*
 * Keeps the interface's language and translates keys with it. The choice lives in the preferences,
 * while the languages on offer, the default and the parsed tables sit in one shared State.
 * Translate asks for the current language on each call, and TableOf loads that language's table on
 * first use, so a change needs no reload step. Format passes the translated text to FormatText,
 * whose numeric arguments were already turned into text by NumberText, FloatText or
 * std::to_string.
 */
#include "localization/Localization.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "localization/Language.h"

using engine::Log;

namespace {

std::vector<Localization::LanguageEntry> BuiltInLanguages() {
    return {{"en", "English"}, {"vn", "Tiếng Việt"}};
}

struct State {
    std::vector<Localization::LanguageEntry> languages = BuiltInLanguages();
    std::string defaultLanguage = "en";
    // Tables read this run; nullopt marks a language without a resource (logged once).
    // Looked up by view: texts are translated all through play.
    using Table = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, std::optional<Table>, std::less<>> tables;
};

State& S() {
    static State s;
    return s;
}

// Returns null only when the resource is missing. Unreadable XML gives an empty table instead, and
// keys show in both cases. Map entries do not move when others are added, so the pointer stays
// valid until Reset.
const State::Table* TableOf(const std::string& code) {
    auto& tables = S().tables;
    auto it = tables.find(code);
    if (it == tables.end()) {
        const std::string name = "Languages/" + code;
        std::optional<std::string> text = engine::Resources::TryLoadText(name);
        if (!text) Log::Error("[Localization] missing string table \"" + name + "\"; texts show their keys");
        std::optional<State::Table> table;
        if (text) {
            auto read = Language::ReadXML(*text);
            table.emplace(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        }
        // A miss is stored as well, so the resource is not looked for, or the error logged, on
        // every translation.
        it = tables.emplace(code, std::move(table)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace

const std::vector<Localization::LanguageEntry>& Localization::AvailableLanguages() { return S().languages; }

void Localization::SetAvailableLanguages(std::vector<LanguageEntry> languages) { S().languages = std::move(languages); }

const std::string& Localization::DefaultLanguage() { return S().defaultLanguage; }

void Localization::SetDefaultLanguage(std::string code) { S().defaultLanguage = std::move(code); }

std::string Localization::CurrentLanguage() {
    std::string code = engine::Prefs::GetString(kPrefKey);
    return code.empty() ? DefaultLanguage() : code;
}

bool Localization::SetCurrentLanguage(std::string_view code) {
    bool offered = false;
    for (const auto& l : AvailableLanguages()) offered = offered || l.code == code;
    if (!offered) {
        Log::Warning("[Localization] language \"" + std::string(code) + "\" is not on offer; kept " +
                     CurrentLanguage());
        return false;
    }
    const std::string stored = engine::Prefs::GetString(kPrefKey);
    // Nothing stored already means the default language, so only a real change is written.
    if (stored != code && !(stored.empty() && code == DefaultLanguage())) {
        engine::Prefs::SetString(kPrefKey, code);
        engine::Prefs::Save();  // the choice must outlive a crash, not just a clean quit
    }
    // `code` may view a string that a listener rewrites, such as a cell's keyLanguage, so
    // listeners get a separate copy. The event is raised even when the choice was already current.
    const std::string chosen(code);
    LanguageChanged.Invoke(chosen);
    return true;
}

std::string Localization::Translate(std::string_view key) {
    const auto* table = TableOf(CurrentLanguage());
    if (!table) return std::string(key);
    auto it = table->find(key);
    return it == table->end() ? std::string(key) : Language::CleanValue(it->second);
}

std::string Localization::FormatText(std::string_view format, std::initializer_list<Arg> args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const Arg& a : args) texts.push_back(a.text);
    return FormatText(format, texts);
}

// One pass from left to right: "{0} of {1} {{x}}" with "3" and "5" gives "3 of 5 {x}". Inserted
// values are not scanned again, so braces inside an argument stay as they are.
std::string Localization::FormatText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    bool missing = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are taken before placeholders, so "{{0}}" comes out as "{0}" and not as
        // the argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = format.find('}', i);
            size_t index = 0;
            const char* first = format.data() + i + 1;
            // Without a closing brace the range is empty, from_chars fails, and the brace is
            // copied as plain text. "{}" and "{-1}" fail the same way, as the index is unsigned.
            const char* end = close == std::string_view::npos ? first : format.data() + close;
            auto [stop, ec] = std::from_chars(first, end, index);
            // "{n}" or "{n:…}": the part after ':' (a number format) is not used.
            if (ec == std::errc() && stop != first && (stop == end || *stop == ':')) {
                if (index < args.size()) {
                    out += args[index];
                    // The loop's own step then moves past the closing brace.
                    i = close;
                    continue;
                }
                missing = true;
            }
        }
        out += c;
    }
    if (missing)
        Log::Warning("[Localization] format \"" + std::string(format) + "\" wants more than " +
                     std::to_string(args.size()) + " value(s)");
    return out;
}

std::string Localization::NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // NaN and infinity are already gone, and the bound keeps the cast within long long: 12.0 gives
    // "12". From 1e15 up, to_chars picks the shorter form, so 1e15 reads "1e+15".
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string Localization::FloatText(float value) {
    // These cases read the same for both types. Other values go to the float overload of to_chars,
    // since widening first would bring in extra digits.
    if (!std::isfinite(value) || (value == std::trunc(value) && std::fabs(value) < 1e15f))
        return NumberText(double(value));
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// The saved choice in the preferences and the LanguageChanged listeners are not part of State, so
// both stay.
void Localization::Reset() { S() = State{}; }
