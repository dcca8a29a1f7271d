#pragma once
#include <string>
#include <string_view>

// Ad tuning (key "ads_config"); a missing field stays 0 or false.
struct AdsConfig {
    int MaxAdsShow = 0;        // carried, not used
    float TimeShowPer = 0;     // carried, not used
    int MaxFreeGemAds = 0;     // free-gem videos per cycle
    int MinNumberWave = 0;     // inclusive range of waves between wave interstitials
    int MaxNumberWave = 0;
    int StageStartShowFullWave = 0;
    int AdsShowRemoveAds = 0;  // cycle length of the interstitial counter
    int MinAdsGem = 0;         // inclusive range of the free-gem video reward
    int MaxAdsGem = 0;
    int TimeCheckforNextNativeAdsPopup = 0;
    bool EnableNative = false;
    int LevelEnableNative = 0;
    bool EnableMREC = false;
    int LevelEnableMREC = 0;
    bool HideBannerWhenShowMREC = false;

    // Ranges ordered (min <= max) and not negative; counts and spacings not negative.
    bool Validate(std::string& why) const;
    // A remote record is kept: only a value that cannot be used is mended.
    void Mend(std::string_view key);

    template <class V>
    void Fields(V& v) {
        v("MaxAdsShow", MaxAdsShow);
        v("TimeShowPer", TimeShowPer);
        v("MaxFreeGemAds", MaxFreeGemAds);
        v("MinNumberWave", MinNumberWave);
        v("MaxNumberWave", MaxNumberWave);
        v("StageStartShowFullWave", StageStartShowFullWave);
        v("AdsShowRemoveAds", AdsShowRemoveAds);
        v("MinAdsGem", MinAdsGem);
        v("MaxAdsGem", MaxAdsGem);
        v("TimeCheckforNextNativeAdsPopup", TimeCheckforNextNativeAdsPopup);
        v("EnableNative", EnableNative);
        v("LevelEnableNative", LevelEnableNative);
        v("EnableMREC", EnableMREC);
        v("LevelEnableMREC", LevelEnableMREC);
        v("HideBannerWhenShowMREC", HideBannerWhenShowMREC);
    }
};
