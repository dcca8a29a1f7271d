#pragma once
#include <functional>
#include <string>

#include "foundation/ComponentCore.h"

// App-open ads: the first show when the loading scene hands over to the game, later shows when
// the player comes back to the app. Until the ad network is wired in no ad is ever held, so a
// show runs its callback at once. The network glue overrides the two ad-facing members.
class OpenAdsController : public ComponentCore {
public:
    std::string androidAdUnitID;
    bool isFirstOpen = false;  // a show attempt has ended; foreground shows only after that
    bool isShowAd = false;     // a show is under way
    std::function<void()> callBackClose;

    const std::string& AD_UNIT_ID() const { return androidAdUnitID; }
    // Ads are removed: by the player's purchase or class, or by the "RemoveAds" preference.
    bool DoneRemovedAds() const;
    bool CanShowOpenAds() const { return !DoneRemovedAds(); }
    // An ad is held and can be shown now.
    virtual bool IsAppOpenAdAvailable() const { return false; }

    void OnLoadOpenAds();
    // Shows the held ad, or runs `callBack` at once when none can be shown.
    virtual void OnShowOpenAds(std::function<void()> callBack);
    void DestroyAppOpenAd();
    // The show attempt has ended.
    void OnHiddenBackGround() { isFirstOpen = true; }

    int LoadRequests() const { return loadRequests_; }

private:
    int loadRequests_ = 0;
};
