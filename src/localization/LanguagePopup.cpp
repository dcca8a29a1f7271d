/*
 * Runs the picker popup from opening to closing. Each enable plays "Appear" and rebuilds the list
 * around the current language; OnBack plays "Disappear", and the end of that state, heard through
 * the subscription made in Awake, deactivates the object.
 */
#include "localization/LanguagePopup.h"

#include "engine/Animator.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "localization/LanguageScrollView.h"
#include "localization/LocalizationController.h"

void LanguagePopup::Awake() {
    if (anim)
        animEnded_ = anim->stateEnded.Subscribe([this](const std::string& state) {
            // The event reports other states too; the end of "Appear" must not close the popup.
            if (state == "Disappear") DestroyPopup();
        });
}

void LanguagePopup::RemapReferences(const engine::CloneMap& map) {
    anim = map.Remap(anim);
    scrollView = map.Remap(scrollView);
}

void LanguagePopup::OnEnable() {
    if (anim) anim->Play("Appear");
    SetUpUI();
}

void LanguagePopup::SetUpUI() {
    if (!scrollView) {
        engine::Log::Error("[LanguagePopup] no scroll view on " + GetObject().Name());
        return;
    }
    // The index passed in is the view's own selection, which may be from an earlier opening, so it
    // is ignored and the current language is looked up instead.
    scrollView->GenerateCells([this](int) {
        const int index = LocalizationController::GetIndexLanguage();
        scrollView->UpdateSelection(index);
        scrollView->JumpTo(index, LanguageScrollView::GetAlignment(LanguageScrollView::Alignment::Middle));
    });
}

void LanguagePopup::OnBack() {
    if (anim && anim->HasState("Disappear")) {
        anim->Play("Disappear");
        return;
    }
    DestroyPopup();  // nothing would end the animation, so close now
}

void LanguagePopup::DestroyPopup() { GetObject().SetActive(false); }
