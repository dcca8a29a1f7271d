#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "foundation/ComponentCore.h"
#include "services/AdValue.h"
#include "services/MobileAd.h"

class AdsLoading;

// App-open ads from the mobile-ads SDK: the first show when the loading scene hands over to the
// game, later shows when the player comes back to the app. A loading panel covers the game for
// half a second before the ad. Every show ends (closed, failed, or no longer showable) by
// running its callback, so start-up never hangs on an ad.
class OpenAdsController : public ComponentCore {
public:
    std::string androidAdUnitID;
    std::shared_ptr<services::MobileAd> appOpenAd;
    bool isFirstOpen = false;  // a show attempt has ended; foreground shows only after that
    bool isShowAd = false;     // a show is under way
    std::function<void()> callBackClose;
    // Another full-screen ad is on screen or was clicked; nothing reads it here.
    static inline bool OthersAdsShowed = false;

    const std::string& AD_UNIT_ID() const { return androidAdUnitID; }
    const std::string& AD_ID() const { return androidAdUnitID; }
    // Ads are removed: by the player's purchase or class, or by the "RemoveAds" preference.
    bool DoneRemovedAds() const;
    bool CanShowOpenAds() const { return !DoneRemovedAds(); }
    // An ad is held and can be shown now.
    bool IsAppOpenAdAvailable() const { return appOpenAd && appOpenAd->CanShowAd(); }
    AdsLoading* adsLoading() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnLoadOpenAds();
    // Shows the held ad, or runs `callBack` at once when none can be shown.
    void OnShowOpenAds(std::function<void()> callBack);
    void DestroyAppOpenAd();
    // The show attempt has ended: the panel goes.
    void OnHiddenBackGround();
    void OnAdPaid(const services::AdValue& adValue);

private:
    void OnAppStateChanged(bool foreground);
    void EndShow();
    engine::Routine IEDelayDisplay();
    engine::Routine IEClosed();
    engine::Routine IEForeground();

    engine::RoutineHandle cDelayDisplayOpenAds;
    int loadSerial_ = 0;  // answers of a replaced load are dropped
};
