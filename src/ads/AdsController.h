#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsBreakCurtain.h"
#include "ads/AdsDataCollection.h"
#include "ads/AdsSetting.h"
#include "ads/IAdsMeditionInterface.h"
#include "ads/MaxAdsController.h"
#include "ads/OpenAdsController.h"
#include "data/AdsGate.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "engine/Vec2.h"
#include "foundation/ComponentCore.h"

// The ad facade: every ad the game shows goes through here. Rewarded videos and interstitials go
// to the adapters on the facade's direct children (in child order); the banner, the medium
// rectangle and a missing rewarded load to the mediation adapter; app-open ads to their
// controller. Around every full-screen ad play pauses, and it resumes half a second after the ad
// unless a popup is open; callbacks come back only once the app has focus again.
class AdsController : public engine::SceneSingleton<AdsController, ComponentCore>, public AdsGate {
public:
    static constexpr const char* CounterFileName = "ads_data.dat";

    engine::Handle<MaxAdsController> maxAdsController;  // set with the scene
    engine::Handle<OpenAdsController> openAd;           // set with the scene

    std::vector<AdsSetting> adsSettings;
    AdsDataCollection adsDataCollection;
    std::string dataPath;

    std::function<void()> OnUserEarnedReward;  // the reward of the rewarded ad in progress
    std::function<void()> OnInterAdsClose;     // the close of the interstitial in progress
    int TimeShowAd = 60;                        // seconds until an interstitial may show
    bool ShowReward = false;                    // a rewarded flow is under way
    static inline engine::Event<> OnRewardedVideoAdCompleted;

    // ---- the game state's gate (registered while awake)
    int InterstitialCountdown() const override { return TimeShowAd; }
    void CountDownInterstitial() override {
        if (TimeShowAd > 0) --TimeShowAd;
    }
    bool RewardedFlowUnderway() const override { return ShowReward; }
    void EndRewardedFlow() override { ShowReward = false; }

    void Awake() override;
    // Listens to the mediation start: the first app-open ad is loaded as soon as the SDK is up
    // (which is only once consent allows ads), so the loading scene can show it.
    void Start() override;
    void OnDestroy() override;

    // Rebuilds the adapter list from the direct children, in child order.
    void BuildAdapterList();
    const std::vector<IAdsMeditionInterface*>& Adapters() const { return adsController_; }

    // ---- rewarded
    bool IsRewardVideoAdsReady();
    // Shows a rewarded video when one is ready; otherwise a notice (and a load when online).
    bool ShowRewardVideo(std::function<void()> onUserEarnReward, std::function<void()> onClose);
    // The video just closed granted its reward, which has not been handed back yet: a close
    // callback that sees this waits for the reward instead of treating the video as failed.
    bool RewardPending() const { return rewardPending_ == rewardShow_ && rewardPending_ != 0 && OnUserEarnedReward; }

    // ---- interstitial
    bool IsInterAdsready();
    void ShowInterstitial(std::function<void()> onClose) override;

    // ---- around full-screen ads
    void BeforeShowAds();
    void AfterShowAds();

    // ---- banner and medium rectangle
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void CheckDestroyBanner();
    void LoadBanner() {}
    void ShowMREC(engine::Vec2 pointSceneDisplay, std::function<void()> callback, std::function<void()> errorCallback);
    void HideMREC();
    void DestroyMREC();

    // ---- app-open
    void InitFirstAds();
    void OnLoadFirstOpenAd() { InitFirstAds(); }
    void OnShowFirstOpenAd(std::function<void()> callBack);
    bool IsOpenAdAvailable() const { return openAd && openAd->IsAppOpenAdAvailable(); }
    void CancelFirstOpenAds();

    void RovaSetAdsInfor() {}
    // Runs `action` when the device has any network.
    static void CheckInternetDevice(const std::function<void()>& action);

    // ---- ad counters
    bool CanShowAds(const std::string& adsName);
    void OnWatchAdsCompleted(const std::string& adsName);
    void ResetAdsCount(const std::string& adsName);
    int GetAdsCooldown(const std::string& adsName);
    int GetAdsCooldownSecond(const std::string& adsName);
    AdsSetting GetAdsSettingByName(const std::string& name) const;
    void LoadAdsData();
    void SaveAdsData();
    void ResetData();

private:
    bool AdsRemoved() const;
    int ClassCooldown() const;
    void OnUserEarnReward(int show);
    void OnRewardedClosed(std::function<void()> onClose);
    void OnRewardedShowFailed(std::function<void()> onClose);
    void OnInterClosed();
    void OnInterShowFailed();
    void Settle();
    engine::Routine IEWaitForClaimReward(int show);
    engine::Routine IEWaitForInterClose();
    engine::Routine IECallFirstOpenAds();

    std::vector<IAdsMeditionInterface*> adsController_;
    engine::Subscription sdkReady_;
    int rewardShow_ = 0;  // which show OnUserEarnedReward belongs to
    int rewardPending_ = 0;  // the show whose granted reward is on its way
};
