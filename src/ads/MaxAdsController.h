#pragma once
#include <functional>
#include <string>

#include "ads/IAdsMeditionInterface.h"
#include <vector>

#include "engine/CallHandle.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"
#include "foundation/ComponentCore.h"
#include "services/AdImpression.h"
#include "services/AdKind.h"

// The ad mediation adapter: rewarded videos, interstitials, the banner and the medium rectangle
// through the mediation SDK. Unit ids come from the SDK settings; ids the settings lack keep
// the scene's values. The SDK starts only once consent has been gathered; `loaded` is set once
// that start has ended, whatever its outcome, so start-up never waits on it for ever.
class MaxAdsController : public ComponentCore, public IAdsMeditionInterface {
public:
    bool loaded = false;  // the mediation SDK has reported its initialisation
    std::string sdkKey;
    std::string bannerAdUnitId, rewardAdUnitId, interstitialAdUnitId;
    std::string MrecAdId;  // empty: no MREC
    bool canReceiveReward = false;
    int interstitialAdRetryAttempt = 0, rewardAdRetryAttempt = 0;
    bool mrecHidden = true;
    engine::Event<> SdkInitializedDoneEvent;
    // Test devices for the SDK; passed only in tester builds, with verbose SDK logging.
    std::vector<std::string> testDeviceAdvertisingIds;
    // The interface's bottom bar, moved clear of the banner. Its place when handed over counts
    // as its place without a banner (the destroyed-banner place); a shown banner raises it.
    void SetBottomPanel(engine::RectTransform* panel);
    engine::Handle<engine::RectTransform> bottomPanel;

    // Does nothing; the SDK is started by the adapter's own start, so the callback is not run.
    void Init(std::function<void()> /*completeInit*/) {}

    void Start() override;
    void OnDestroy() override;
    // Takes the unit ids from the settings, listens to the SDK and starts it. Also run again
    // when the SDK service has been replaced.
    void InitSdk();

    // ---- adapter
    bool IsVideoRewardAdsReady() override;
    void LoadRewardedVideo() override { LoadRewardedAd(); }
    void LoadRewardedAd();
    void ShowVideoAds(std::function<void()> onBeforeShow, std::function<void()> onUserEarnedReward,
                      std::function<void()> onAdClosed, std::function<void()> onShowFailed = {}) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void()> onBeforeShow, std::function<void()> onAdClosed,
                          std::function<void()> onShowFailed = {}) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadBanner() override {}
    void CreateBanner() {}
    void ReloadBanner() {}
    void DestroyBanner();

    // `callback` runs when the MREC is asked to show; without an MREC unit `errorCallback` runs.
    void ShowMREC(engine::Vec2 pointSceneDisplay, std::function<void()> callback,
                  std::function<void()> errorCallback = {});
    void HiddenMREC();
    void DestroyMREC();

    void LogAdImpression(const services::AdImpression* impressionData);

    // 2, 4, 8, ... 64 s after the n-th failed load in a row.
    static double RetryDelay(int attempt);

private:
    engine::Routine IStart();
    void OnSdkInitialized();
    void OnLoaded(services::AdKind kind);
    void OnLoadFailed(services::AdKind kind);
    void OnDisplayFailed(services::AdKind kind);
    void OnHidden(services::AdKind kind);
    void ScheduleRetry(services::AdKind kind);
    void MoveBottomPanel(float y);

    std::function<void()> onUserEarnedReward_, onAdClosed_, onShowFailed_;
    // At most one pending retry per format.
    engine::CallHandle rewardRetry_, interstitialRetry_;
    engine::Vec2 bottomRest_{0, -150};
};
