/*
 * Writes the translation of KEY into the text component on its own object, and stays registered
 * with Language from Awake until destruction.
 */
#include "localization/LabelLanguages.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/Language.h"

LabelLanguages::~LabelLanguages() { Language::RemoveLaleLanguage(this); }

void LabelLanguages::Awake() {
    current_label = GetObject().GetComponent<engine::Text>();
    Language::AddLableLanguage(this);
}

void LabelLanguages::Start() { SetText(); }

void LabelLanguages::OnDestroy() { Language::RemoveLaleLanguage(this); }

void LabelLanguages::SetText() {
    // The label is looked up in Awake, so a call before that logs and leaves the text alone.
    if (!current_label) {
        engine::Log::Error("Null " + (ObjectPtr() ? GetObject().Name() : std::string("(detached label)")));
        return;
    }
    // GetKey already turns "\n" pairs into line breaks and trims.
    current_label->SetText(Language::GetKey(KEY));
}
