#pragma once
#include <string>

// One row of the language picker.
struct LanguageData {
    std::string KeyLanguage;   // language code, as Localization knows it
    std::string NameLanguage;  // display name
};
