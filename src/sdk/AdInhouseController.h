#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "sdk/AdsItem.h"
#include "sdk/Campaign.h"
#include "sdk/IAdsInterface.h"
#include "sdk/RovaAds.h"
#include "sdk/RovaAdsData.h"
#include "sdk/RovaAdsStore.h"

namespace Rova::Ads {
class RovaVideoAds;
class RovaInterstitialAds;
}  // namespace Rova::Ads

namespace Rova {

// Keeps the app's in-house ads: after each login it prunes the creative folder, restores the
// slots from the preferences and asks for campaigns; it downloads creatives, shows a stored ad
// through a view and reports the show. The first controller serves; a later one removes itself.
class AdInhouseController : public engine::Component, public Ads::IAdsInterface {
public:
    using OpenAd = std::function<void(const Models::RovaAdsData&)>;

    static inline engine::Event<const Models::RovaAdsData&> OnAdClickEvent;
    static inline engine::Event<const Models::RovaAdsData&> OnAdCloseEvent;
    static inline engine::Event<const std::exception&> OnAdLoadFailEvent;
    // After a view was opened for the ad / when opening it failed.
    static inline engine::Event<const Models::RovaAdsData&> OnAdOpenedEvent;
    static inline engine::Event<const Models::RovaAdsData&, const std::exception&> OnAdOpenFailEvent;

    static constexpr const char* keyData = "rova_ads_inhouse";

    AdInhouseController() = default;
    AdInhouseController(const AdInhouseController& o)
        : Component(o), landscapeVideoAdsTemplate(o.landscapeVideoAdsTemplate),
          verticalVideoAdsTemplate(o.verticalVideoAdsTemplate),
          landscapeInterstitialAdsTemplate(o.landscapeInterstitialAdsTemplate),
          verticalInterstitialAdsTemplate(o.verticalInterstitialAdsTemplate) {}
    ~AdInhouseController() override;

    static AdInhouseController* Instance() { return instance; }

    std::optional<Models::RovaAdsData> GetAdsData(Ads::RovaAdsType type) const { return adsStore.GetAdsData(type); }
    const Models::RovaAdsStore& Store() const { return adsStore; }
    const std::string& AdsFolderPath() const { return adsFolder; }

    void LoadAds(Ads::RovaAdsType type);
    void LoadIconAd() { LoadAds(Ads::RovaAdsType::Icon); }
    void LoadBannerAd() { LoadAds(Ads::RovaAdsType::Banner); }
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;
    void OnShowIconAd(OpenAd onOpenAd) { ShowAd(Ads::RovaAdsType::Icon, std::move(onOpenAd)); }
    void OnShowBannderAd(OpenAd onOpenAd) { ShowAd(Ads::RovaAdsType::Banner, std::move(onOpenAd)); }
    void OnShowSquareAd(OpenAd onOpenAd) { ShowAd(Ads::RovaAdsType::Square, std::move(onOpenAd)); }
    bool IsBannerAdsReady();
    bool IsInterstitialAdsReady() override;
    bool IsVideoRewardAdsReady() override;
    // No readiness check: callers ask first.
    void ShowInterstitial(std::function<void()> onAdClosed) override;
    void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override;
    // The show by kind: the opener gets the stored ad; with none, the load-fail event. Either
    // way the slot is emptied and a new campaign asked for.
    void ShowAd(Ads::RovaAdsType type, OpenAd onOpenAd);
    void OnClickAd(const Models::RovaAdsData& adsData);
    void OnCLoseAd(const Models::RovaAdsData& adsData);

    void Start() override;
    void OnDestroy() override;

    // View templates, set by the scene's builder.
    Ads::RovaVideoAds* landscapeVideoAdsTemplate = nullptr;
    Ads::RovaVideoAds* verticalVideoAdsTemplate = nullptr;
    Ads::RovaInterstitialAds* landscapeInterstitialAdsTemplate = nullptr;
    Ads::RovaInterstitialAds* verticalInterstitialAdsTemplate = nullptr;

private:
    void GetConfig();
    void OnConfig(const Ads::RovaAds::AdsConfig& config);
    void PruneFolder(int fileLimitCount);
    void RestoreStore();
    void SaveStore();
    void OnCampaign(const Models::Campaign& campaign);
    engine::Routine Download(Models::Campaign campaign, Models::AdsItem ads);

    static inline AdInhouseController* instance = nullptr;
    std::string adsFolder;
    Models::RovaAdsStore adsStore;
    engine::Subscription loginSubscription;
};

}  // namespace Rova
