/*
 * Finds the text label on its own object at start and fills it from Language; ChangeText can be
 * called again after Key or the table changes.
 */
#include "localization/LanguageText.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/Language.h"

void LanguageText::Start() {
    Txt = GetObject().GetComponent<engine::Text>();
    ChangeText();
}

void LanguageText::ChangeText() {
    if (Key.empty()) return;
    if (!Txt) {
        engine::Log::Error("[LanguageText] no text label on " + GetObject().Name());
        return;
    }
    Txt->SetText(Language::GetKey(Key));
}
