/*
 * Thin static access to Localization for the picker and other callers, holding no state of its
 * own.
 */
#include "localization/LocalizationController.h"

#include "localization/Localization.h"

int LocalizationController::GetIndexLanguage() {
    const std::string current = Localization::CurrentLanguage();
    const auto& languages = Localization::AvailableLanguages();
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == current) return int(i);
    return 0;
}

// This goes through the usual check, so a default that is not on offer leaves the current language
// unchanged.
void LocalizationController::ReloadCurrentLanguage() { SelectLanguage(Localization::DefaultLanguage()); }

bool LocalizationController::SelectLanguage(std::string_view code) {
    return Localization::SetCurrentLanguage(code);
}
