#include "ads/NativeAdsController.h"

#include "ui/UIController.h"

void NativeAdsController::OnDestroy() {
    // The hub keeps a plain pointer to its native ad; popups reach it when they hide.
    if (auto* hub = UIController::Instance(); hub && hub->nativeAd == this) hub->nativeAd = nullptr;
}
