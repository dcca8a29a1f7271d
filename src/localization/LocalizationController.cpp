#include "localization/LocalizationController.h"

#include "localization/Language.h"
#include "localization/Localization.h"

int LocalizationController::GetIndexLanguage() {
    const std::string current = Localization::CurrentLanguage();
    const auto& languages = Localization::AvailableLanguages();
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == current) return int(i);
    return 0;
}

void LocalizationController::ReloadCurrentLanguage() { SelectLanguage(Localization::DefaultLanguage()); }

bool LocalizationController::SelectLanguage(std::string_view code) {
    if (!Localization::SetCurrentLanguage(code)) return false;
    if (auto table = Language::FromName(code)) Language::ChangeLanguage(*table);
    return true;
}

Languages LocalizationController::TableLanguage() {
    return Language::FromName(Localization::CurrentLanguage()).value_or(Languages::en);
}
