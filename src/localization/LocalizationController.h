#pragma once
#include <string>
#include <string_view>

#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"
#include "localization/Languages.h"

// Owns the interface's language. The language state is app-wide (Localization), so these
// operations also work where no controller is in the scene yet (the splash scene). Choosing a
// language also moves the game's XML string table to it when there is one, so labels of both
// text systems follow the same choice.
class LocalizationController : public engine::SceneSingleton<LocalizationController, ComponentCore> {
public:
    // Position of the current language among the languages on offer; 0 when it is not offered.
    static int GetIndexLanguage();
    // Back to the default language (multi-language switched off remotely).
    static void ReloadCurrentLanguage();
    // Makes `code` current and re-sets the XML table's labels; false when it is not on offer.
    static bool SelectLanguage(std::string_view code);
    // The XML table that matches the current language: its own when it has one, else English.
    static Languages TableLanguage();
};
