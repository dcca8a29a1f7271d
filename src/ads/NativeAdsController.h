#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "services/AdValue.h"
#include "services/MobileAd.h"

// One native-ad view (the heads-up one, or one inside a popup). Its owner asks for an ad when
// it opens; the view fills itself when the ad arrives and shows itself only when enough time
// has passed since a native view was last hidden. A view loads one ad and keeps it until
// HideNativeAds or a failed load.
class NativeAdsController : public ComponentCore {
public:
    static constexpr const char* AD_UNIT_ID = "garden-native";

    std::shared_ptr<services::MobileAd> nativeAd;
    bool isLoadingAd = false, isLoadedAd = false, isShowAd = false;
    // The view's parts, set with the scene; any may be missing.
    engine::Handle<engine::RawImage> adIcon, adChoices;
    engine::Handle<engine::Text> adHeadline, adCallToAction, adBody;
    std::vector<engine::Handle<engine::Collider2D>> boxCollider2Ds;

    // Remote configuration allows native ads, the player has reached their stage, ads not removed.
    bool canShowNativeAds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RequestNativeAd();
    void TryLoadingAd() { RequestNativeAd(); }
    // The gate: shows the view and lays the owner out with it (`callBackUp`), or hides it
    // (`callBackDown`).
    void ShowNativeAds(std::function<void()> callBackUp, std::function<void()> callBackDown);
    // `up` and `down` lay the owner out with and without the ad; the owner always takes `down`
    // here: the view shows itself when its ad arrives and passes the gate.
    void ShowNativeAdsPopup(std::function<void()> up, std::function<void()> down);
    void HideNativeAds();
    void SetState(bool loading, bool loaded, bool shown) {
        isLoadingAd = loading;
        isLoadedAd = loaded;
        isShowAd = shown;
    }
    // Switches the view's click areas on or off.
    void SetCollider(bool on);
    bool ColliderOn() const { return colliderOn_; }

private:
    void OnAdLoaded(std::shared_ptr<services::MobileAd> ad);
    void OnPaid(const services::AdValue& value);
    void Fill();

    bool colliderOn_ = true;
    int loadSerial_ = 0;
};
