#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "sdk/AdInhouseController.h"
#include "sdk/IAdsInterface.h"

namespace Rova::Ads {

// Chooses, per rewarded video or interstitial, between the in-house controller and the app's
// other ad sources, as the ad server says each time, falling back to the other side when the
// chosen one has nothing ready. When neither has an ad, nothing shows and no callback runs.
class RovaAdManager : public engine::Component {
public:
    void AddAdOutHouseController(IAdsInterface* adController);

    void Start() override;
    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    virtual bool CanShowAds(const std::string& adsName);
    virtual void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed);
    virtual void ShowInterstitial(std::function<void()> OnShowCompleted, std::function<void()> onAdClosed);

    const std::vector<IAdsInterface*>& OutHouseSources() const { return adOutHouseController; }

    // Set by the scene's builder; may stay empty.
    AdInhouseController* adInhouseController = nullptr;

protected:
    RovaAdManager() = default;
    RovaAdManager(const RovaAdManager&) = default;

private:
    bool TryOutHouseVideo(const std::function<void()>& onUserEarnedReward, const std::function<void()>& onAdClosed);
    bool TryInHouseVideo(const std::function<void()>& onUserEarnedReward, const std::function<void()>& onAdClosed);
    bool TryOutHouseInterstitial(const std::function<void()>& onShowCompleted, const std::function<void()>& onAdClosed);
    bool TryInHouseInterstitial(const std::function<void()>& onShowCompleted, const std::function<void()>& onAdClosed);
    void Collect(engine::Object& object, bool self);

    std::vector<IAdsInterface*> adOutHouseController;
};

}  // namespace Rova::Ads
