/*
 * Switches the heads-up native ad's collider off while a step is enabled and back on when it goes,
 * and sets the tutorial layer's background mask to the step's dimming.
 */
#include "tutorial/TutorialItem.h"

#include "engine/CloneMap.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "tutorial/TutorialController.h"
#include "ads/NativeAdsController.h"
#include "ui/UIController.h"

namespace {

void HeadsUpNativeTouches(bool on) {
    auto* ui = UIController::Instance();
    if (auto* ad = ui ? ui->nativeAd.Get() : nullptr) ad->SetCollider(on);
}

}  // namespace

void TutorialItem::OnEnable() { HeadsUpNativeTouches(false); }

void TutorialItem::OnDisable() {
    // The next step may already show while this one goes.
    auto* tc = TutorialController::Instance();
    TutorialItem* shown = tc ? tc->CurrentTut.Get() : nullptr;
    // When the next step was enabled first, its switch-off must stand; turning the collider on
    // here would undo it.
    if (shown && shown != this && shown->IsActiveAndEnabled()) return;
    HeadsUpNativeTouches(true);
}

void TutorialItem::OnDestroy() { OnDisable(); }

void TutorialItem::Start() {
    auto* tc = TutorialController::Instance();
    if (tc && tc->blackMask)
        tc->blackMask->SetColor(onUseBgTut ? engine::Color{0, 0, 0, 150.f / 255.f} : engine::Color{0, 0, 0, 0});
}

// Points the copy's handles at its own children instead of the template's.
void TutorialItem::RemapReferences(const engine::CloneMap& map) {
    if (auto* b = BtnClick.Get()) BtnClick = map.Remap(b);
    if (auto* t = TfHoleExtend.Get()) TfHoleExtend = map.Remap(t);
}
