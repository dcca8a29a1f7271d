/*
 * Keeps an ordered list of outside ad sources beside one optional in-house controller and shows an
 * ad from the first that is ready. Start fills the list from the object tree. The Show methods ask
 * RovaAds::GetAdSource which side goes first, then call the Try helpers, whose result tells
 * whether an ad was handed over and so whether the other side is still to be tried.
 */
#include "sdk/RovaAdManager.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "sdk/RovaAds.h"

namespace Rova::Ads {

// Null is ignored. The pointer is not owned, so the source must stay alive while it is listed.
void RovaAdManager::AddAdOutHouseController(IAdsInterface* adController) {
    if (adController) adOutHouseController.push_back(adController);
}

// Walks depth first, a parent's components before its children's, and this order later decides
// which source is asked first. `self` is true only for the starting object, which is searched even
// when inactive; an inactive child is skipped with its whole subtree.
void RovaAdManager::Collect(engine::Object& object, bool self) {
    if (!self && !object.ActiveInHierarchy()) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component* c = object.ComponentAt(i);
        // In-house controllers are kept out of the list, so that they are reached only through
        // `adInhouseController`.
        if (dynamic_cast<AdInhouseController*>(c)) continue;
        if (auto* source = dynamic_cast<IAdsInterface*>(c)) adOutHouseController.push_back(source);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), false);
}

void RovaAdManager::Start() {
    // Sources added by code before the first frame are asked after the ones in the scene.
    std::vector<IAdsInterface*> added = std::move(adOutHouseController);
    // Collect appends, so the list has to be empty here. With X added by code and A and B in the
    // scene, the final order is A, B, X.
    adOutHouseController.clear();
    Collect(GetObject(), true);
    for (auto* source : added) adOutHouseController.push_back(source);
}

bool RovaAdManager::IsRewardVideoAdsReady() {
    for (auto* source : adOutHouseController)
        if (source->IsVideoRewardAdsReady()) return true;
    return adInhouseController && adInhouseController->IsVideoRewardAdsReady();
}

bool RovaAdManager::IsInterstitialReady() {
    for (auto* source : adOutHouseController)
        if (source->IsInterstitialAdsReady()) return true;
    return adInhouseController && adInhouseController->IsInterstitialAdsReady();
}

// Allows every ad name; a subclass can override it to hold some back.
bool RovaAdManager::CanShowAds(const std::string&) { return true; }

// Stops at the first ready source. True means the callbacks were passed to a source, not that a
// reward was earned.
bool RovaAdManager::TryOutHouseVideo(const std::function<void()>& onUserEarnedReward, const std::function<void()>& onAdClosed) {
    for (auto* source : adOutHouseController) {
        if (!source->IsVideoRewardAdsReady()) continue;
        source->ShowVideoAds(onUserEarnedReward, onAdClosed);
        return true;
    }
    return false;
}

bool RovaAdManager::TryInHouseVideo(const std::function<void()>& onUserEarnedReward, const std::function<void()>& onAdClosed) {
    if (!adInhouseController || !adInhouseController->IsVideoRewardAdsReady()) return false;
    adInhouseController->ShowVideoAds(onUserEarnedReward, onAdClosed);
    return true;
}

bool RovaAdManager::TryOutHouseInterstitial(const std::function<void()>& onShowCompleted,
                                            const std::function<void()>& onAdClosed) {
    for (auto* source : adOutHouseController) {
        if (!source->IsInterstitialAdsReady()) continue;
        source->ShowInterstitial(onAdClosed);
        // Runs as soon as ShowInterstitial returns, without waiting for `onAdClosed`, which is
        // left to the source.
        if (onShowCompleted) onShowCompleted();
        return true;
    }
    return false;
}

bool RovaAdManager::TryInHouseInterstitial(const std::function<void()>& onShowCompleted,
                                           const std::function<void()>& onAdClosed) {
    if (!adInhouseController || !adInhouseController->IsInterstitialAdsReady()) return false;
    adInhouseController->ShowInterstitial(onAdClosed);
    if (onShowCompleted) onShowCompleted();
    return true;
}

void RovaAdManager::ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
    // With no in-house controller there is nothing to choose between, so the ad server is not
    // asked.
    if (!adInhouseController) {
        TryOutHouseVideo(onUserEarnedReward, onAdClosed);
        return;
    }
    RovaAdsType type = engine::Screen::IsPortrait() ? RovaAdsType::VideoAdPortrait : RovaAdsType::VideoAdLandscape;
    auto life = std::weak_ptr<const void>(LifeToken());
    RovaAds::GetAdSource(type, [this, life, onUserEarnedReward, onAdClosed](AdSourceType source) {
        // The answer may arrive after this component is gone, so the token is tested before any
        // member is touched.
        if (life.expired()) return;
        if (source == AdSourceType::InHouse) {
            if (TryInHouseVideo(onUserEarnedReward, onAdClosed)) return;
            // Requests a video for a later call, while this call goes on to the outside sources.
            // The pointer is tested again because it is public and may have been cleared since the
            // question was asked.
            if (adInhouseController) adInhouseController->LoadRewardedVideo();
            TryOutHouseVideo(onUserEarnedReward, onAdClosed);
            return;
        }
        // Any answer other than InHouse tries the outside sources first; an in-house load is
        // requested only when both sides had nothing ready.
        if (TryOutHouseVideo(onUserEarnedReward, onAdClosed)) return;
        if (TryInHouseVideo(onUserEarnedReward, onAdClosed)) return;
        if (adInhouseController) adInhouseController->LoadRewardedVideo();
    });
}

void RovaAdManager::ShowInterstitial(std::function<void()> OnShowCompleted, std::function<void()> onAdClosed) {
    if (!adInhouseController) {
        TryOutHouseInterstitial(OnShowCompleted, onAdClosed);
        return;
    }
    RovaAdsType type = engine::Screen::IsPortrait() ? RovaAdsType::AdFullPortrait : RovaAdsType::AdFullLandscape;
    auto life = std::weak_ptr<const void>(LifeToken());
    // Follows the same order as ShowVideoAds, with the interstitial helpers.
    RovaAds::GetAdSource(type, [this, life, OnShowCompleted, onAdClosed](AdSourceType source) {
        if (life.expired()) return;
        if (source == AdSourceType::InHouse) {
            if (TryInHouseInterstitial(OnShowCompleted, onAdClosed)) return;
            if (adInhouseController) adInhouseController->LoadInterstitial();
            TryOutHouseInterstitial(OnShowCompleted, onAdClosed);
            return;
        }
        if (TryOutHouseInterstitial(OnShowCompleted, onAdClosed)) return;
        engine::Log::Warning("No Ads OutHouse");
        if (TryInHouseInterstitial(OnShowCompleted, onAdClosed)) return;
        engine::Log::Warning("No Ads Inhouse");
        // This call ends without an ad; the load can only serve a later one.
        if (adInhouseController) adInhouseController->LoadInterstitial();
    });
}

}  // namespace Rova::Ads
