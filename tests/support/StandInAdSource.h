#pragma once
// An outside ad source for the chooser's tests: ready or not as told; a show runs the caller's
// callbacks at once (reward first) and is counted.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "sdk/IAdsInterface.h"

namespace testsupport {

class StandInAdSource : public engine::Component, public Rova::Ads::IAdsInterface {
public:
    bool videoReady = false;
    bool interstitialReady = false;
    std::vector<std::string>* journal = nullptr;  // shared with the test: "<name> video", "<name> interstitial"
    std::string name = "outhouse";
    int videoAsks = 0, interstitialAsks = 0;

    void LoadRewardedVideo() override {}
    bool IsVideoRewardAdsReady() override {
        ++videoAsks;
        return videoReady;
    }
    void ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) override {
        if (journal) journal->push_back(name + " video");
        if (onUserEarnedReward) onUserEarnedReward();
        if (onAdClosed) onAdClosed();
    }
    bool IsInterstitialAdsReady() override {
        ++interstitialAsks;
        return interstitialReady;
    }
    void LoadInterstitial() override {}
    void ShowInterstitial(std::function<void()> onAdClosed) override {
        if (journal) journal->push_back(name + " interstitial");
        if (onAdClosed) onAdClosed();
    }
};

}  // namespace testsupport
