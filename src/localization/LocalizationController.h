#pragma once
#include <string>
#include <string_view>

#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Owns the interface's language. The language state is app-wide (Localization), so these
// operations also work where no controller is in the scene yet (the splash scene). Choosing a
// language changes the localization package's language only; the game's XML string table stays
// the English one loaded at start.
class LocalizationController : public engine::SceneSingleton<LocalizationController, ComponentCore> {
public:
    // Position of the current language among the languages on offer; 0 when it is not offered.
    static int GetIndexLanguage();
    // Back to the default language (multi-language switched off remotely).
    static void ReloadCurrentLanguage();
    // Makes `code` the package's current language; false when it is not on offer.
    static bool SelectLanguage(std::string_view code);
};
