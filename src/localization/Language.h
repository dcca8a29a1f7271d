#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/Languages.h"

class LabelLanguages;

// The game's own string table, read from the built-in XML resource "Languages/" + name: a root
// element whose "item" children carry a "key" attribute and the text as their content. Labels
// registered here are re-set whenever the table's language changes.
class Language {
public:
    Language() = delete;

    // The resource name of a language ("en", "vn"); "Languages/" + this is its resource.
    static const char* Name(Languages lang);
    // The language named `code`, if there is a table for it.
    static std::optional<Languages> FromName(std::string_view code);

    // Loads the language's resource once per run, then parses it into the table. A missing
    // resource leaves no table (keys show as themselves).
    static void LoadLanguageFile(Languages languageType);
    // Entries of a string table text. Unreadable XML gives an empty table and one log line.
    static std::map<std::string, std::string> ReadXML(const std::string& xml);
    // LoadLanguageFile, then re-sets every registered label in registration order.
    static void ChangeLanguage(Languages lang);
    // The value of `key`, cleaned as CleanValue does; the key itself when the table lacks it.
    static std::string GetKey(std::string_view key);
    // The loaded table (empty before the first load).
    static const std::map<std::string, std::string>& GetLanguageDictionary();
    // Whether a table is loaded, and of which language.
    static std::optional<Languages> LoadedLanguage();

    // A stored value as shown: "\n" (backslash, n) as a line break, "&lt;" "&gt;" as "<" ">",
    // surrounding white space trimmed.
    static std::string CleanValue(std::string value);

    static void AddLableLanguage(LabelLanguages* label);
    static void RemoveLaleLanguage(LabelLanguages* label);
    static const std::vector<LabelLanguages*>& ListLableLanguage();

    // Test hook: forgets the table and the resource cache (as a fresh run); labels stay registered.
    static void Reset();
};
