/*
 * Loads a native ad for one view, copies its parts into the view's widgets and shows the view if
 * the pause between native ads has run out. A request goes from RequestNativeAd through the load
 * answer to OnAdLoaded, which fills the view and then tries the time gate in ShowNativeAds.
 * OnDisable writes the time stamp that the gate reads, and since the stamp lives in DataManager,
 * separate views share one pause. Raising loadSerial_ voids the answer of a load still under way.
 */
#include "ads/NativeAdsController.h"

#include <sstream>

#include "ads/AdmobNativeAdTracking.h"
#include "ads/GDPRController.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "foundation/ToolHelper.h"
#include "services/Services.h"

using Tallwick::Tools::ToolHelper;

using engine::Log;

// Stages count from 0 while the configured level counts from 1: with LevelEnableNative 5 the first
// stage that passes is CurrentStage 4. Missing data or configuration counts as a refusal.
bool NativeAdsController::canShowNativeAds() const {
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!d || !res || !GDPRController::AdsMayBeRequested()) return false;
    const auto& cfg = res->AdsConfig;
    return cfg.EnableNative && d->GD().CurrentStage >= cfg.LevelEnableNative - 1 && !d->GD().PermRemoveAds;
}

void NativeAdsController::OnEnable() {
    if (!canShowNativeAds()) GetObject().SetActive(false);
}

void NativeAdsController::OnDisable() {
    if (auto* d = DataManager::Instance()) d->SetNativeAdsByAnotherAdsTypeTimeStamp(ToolHelper::ConvertToUnixTimeNow());
}

void NativeAdsController::OnDestroy() {
    ++loadSerial_;
    if (nativeAd) nativeAd->Destroy();
    nativeAd.reset();
}

void NativeAdsController::RequestNativeAd() {
    if (!canShowNativeAds()) {
        GetObject().SetActive(false);
        return;
    }
    // The flag stays true after a successful load as well, so a view that holds an ad does not ask
    // for a second one until SetState clears it.
    if (isLoadingAd) return;
    SetState(true, false, false);
    const int serial = ++loadSerial_;
    engine::Handle<NativeAdsController> self(this);
    services::Services::MobileAds().Load(services::MobileAdFormat::Native, AD_UNIT_ID,
                                         [self, serial](std::shared_ptr<services::MobileAd> ad,
                                                        const std::optional<std::string>& error) {
                                             auto* s = self.Get();
                                             // The answer may come after the view is gone, or
                                             // after HideNativeAds or OnDestroy has raised the
                                             // serial; either way it must not touch the view.
                                             if (!s || serial != s->loadSerial_) return;
                                             if (!ad) {
                                                 Log::Info("Native ad failed to load: " + error.value_or("no ad"));
                                                 s->SetState(false, false, false);
                                                 return;
                                             }
                                             s->OnAdLoaded(std::move(ad));
                                         });
}

void NativeAdsController::OnAdLoaded(std::shared_ptr<services::MobileAd> ad) {
    SetState(true, true, false);
    if (nativeAd && nativeAd != ad) nativeAd->Destroy();
    nativeAd = std::move(ad);
    engine::Handle<NativeAdsController> self(this);
    // The ad stores this handler, so it holds a handle to the view and looks it up on each call
    // rather than keeping a raw pointer.
    nativeAd->OnAdPaid = [self](const services::AdValue& v) {
        if (auto* s = self.Get()) s->OnPaid(v);
    };
    Fill();
    ShowNativeAds(nullptr, nullptr);
}

void NativeAdsController::Fill() {
    if (auto* icon = adIcon.Get()) icon->SetTexture(nativeAd->icon);
    if (auto* t = adHeadline.Get()) t->SetText(nativeAd->headline);
    if (auto* t = adCallToAction.Get()) t->SetText(nativeAd->callToAction);
    if (auto* t = adBody.Get()) t->SetText(nativeAd->body);
    // Without an icon only the body and the call to action show.
    const bool hasIcon = adIcon && adIcon->GetTexture();
    if (auto* icon = adIcon.Get()) icon->GetObject().SetActive(hasIcon);
    if (auto* t = adHeadline.Get()) t->GetObject().SetActive(hasIcon);
}

void NativeAdsController::ShowNativeAds(std::function<void()> callBackUp, std::function<void()> callBackDown) {
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    const double last = d ? d->NativeAdsByAnotherAdsTypeTimeStamp() : 0;
    const int wait = res ? res->AdsConfig.TimeCheckforNextNativeAdsPopup : 0;
    // With a stamp of 1000 and a wait of 30, the view stays hidden at 1029 and shows from 1030 on.
    // When refused, the ad and the loaded flag are kept, so a later call can still show the same
    // ad.
    if (ToolHelper::ConvertToUnixTimeNow() - last >= wait) {
        SetState(true, true, true);
        GetObject().SetActive(true);
        // The view is drawn: the SDK counts one impression.
        if (nativeAd) services::Services::MobileAds().Show(nativeAd);
        if (callBackUp) callBackUp();
        return;
    }
    GetObject().SetActive(false);
    if (callBackDown) callBackDown();
}

void NativeAdsController::ShowNativeAdsPopup(std::function<void()> up, std::function<void()> down) {
    (void)up;
    if (down) down();
}

void NativeAdsController::HideNativeAds() {
    // Raised first so that a load still pending cannot fill and reopen the view after it was
    // hidden.
    ++loadSerial_;
    if (nativeAd) nativeAd->Destroy();
    nativeAd.reset();
    SetState(false, false, false);
    GetObject().SetActive(false);
}

void NativeAdsController::SetCollider(bool on) {
    // Remembered apart from the colliders, so ColliderOn answers even when the list is empty or
    // its handles are dead.
    colliderOn_ = on;
    for (auto& c : boxCollider2Ds)
        if (auto* col = c.Get()) col->SetEnabled(on);
}

void NativeAdsController::OnPaid(const services::AdValue& value) {
    std::ostringstream newValue;
    // The amount arrives in millionths of the currency unit: 2500000 is logged as 2.5. Only the
    // log line uses the converted number; the tracker gets the value as it came.
    newValue << float(value.Value) / 1000000.0f;
    Log::Info("Native ad On Paid: Value Start: " + std::to_string(value.Value) + ", Value new: " + newValue.str() +
              " - " + value.CurrencyCode);
    AdmobNativeAdTracking::LogImpression(
        nativeAd.get(), &value,
        [] {
            auto* f = DataFactory::Instance();
            return std::to_string(f ? f->GD.CurrentStage + 1 : 1);
        },
        {}, {},
        [] {
            auto* f = DataFactory::Instance();
            return f ? f->UserType() : std::string();
        });
}
