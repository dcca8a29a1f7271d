#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsData.h"
#include "ads/AdsSetting.h"

// The named ad counters kept in the ad counter file.
struct AdsDataCollection {
    std::vector<AdsData> adsCollection;

    AdsDataCollection() = default;
    // One fresh counter per setting, in settings order.
    explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

    // The last counter of that name, or a detached fresh "default" one (changes to it are lost).
    AdsData& GetAdsDataByName(const std::string& name);

    using SettingLookup = std::function<AdsSetting(const std::string&)>;
    bool CanShowAds(const std::string& name, const SettingLookup& setting, double now);
    void OnWatchAdsCompleted(const std::string& name, double now);
    void ResetAdsCount(const std::string& name);
    int GetAdsCooldown(const std::string& name, const SettingLookup& setting, double now);
    int GetAdsCooldownSecond(const std::string& name, const SettingLookup& setting, double now);

    // Keeps a stored list that is at least as long as the settings; otherwise one counter per
    // setting, taking over the stored counter of the same name.
    void UpdateAdsCollection(const std::vector<AdsSetting>& settings);

    template <class V>
    void Fields(V& v) {
        v("adsCollection", adsCollection);
    }

private:
    AdsData detached_{"default"};
};
