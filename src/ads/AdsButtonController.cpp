/*
 * Fits a pair of offer buttons to whether a rewarded video is ready, and clears the ad-use counter
 * after a disable if asked to.
 */
#include "ads/AdsButtonController.h"

#include "ads/AdsController.h"
#include "data/DataFactory.h"
#include "engine/Engine.h"
#include "engine/Object.h"

void AdsButtonController::Check() {
    StopAllCoroutines();
    auto* ads = AdsController::Instance();
    const bool ready = ads && ads->IsRewardVideoAdsReady();
    if (auto* gem = BtnGem.Get()) {
        auto& obj = gem->GetObject();
        const auto p = obj.LocalPosition();
        obj.SetLocalPosition({ready ? PosBtnGemX : 0.f, p.y, 0});
    }
    if (auto* watch = BtnWatch.Get()) watch->GetObject().SetActive(ready);
    if (ready)
        if (auto* t = TxtTime.Get()) t->SetText("");
}

void AdsButtonController::OnDisable() {
    if (!Reset) return;
    // Cleared first so that a later disable does nothing. The delayed call captures nothing of
    // this component.
    Reset = false;
    engine::Engine::Get().DelayCall(
        0.5,
        [] {
            if (auto* f = DataFactory::Instance()) f->GD.AdsUseCount = 0;
        },
        engine::TimeKind::Real);
}
