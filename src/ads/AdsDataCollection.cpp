/*
 * Keeps the list of ad counters and forwards each question to the counter found by name. The quota
 * rule is looked up by the found counter's own name, so an unknown name is judged by the rule for
 * "default".
 */
#include "ads/AdsDataCollection.h"

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
    for (const auto& s : settings) adsCollection.emplace_back(s.adsName);
}

AdsData& AdsDataCollection::GetAdsDataByName(const std::string& name) {
    for (auto it = adsCollection.rbegin(); it != adsCollection.rend(); ++it)
        if (it->adsName == name) return *it;
    // Renewed on every miss, so nothing written through an earlier returned reference carries
    // over. That reference then shows the new counter.
    detached_ = AdsData("default");
    return detached_;
}

bool AdsDataCollection::CanShowAds(const std::string& name, const SettingLookup& setting, double now) {
    AdsData& d = GetAdsDataByName(name);
    return d.CanShowAds(setting(d.adsName), now);
}

void AdsDataCollection::OnWatchAdsCompleted(const std::string& name, double now) { GetAdsDataByName(name).OnShowAds(now); }

void AdsDataCollection::ResetAdsCount(const std::string& name) { GetAdsDataByName(name).adsCount = 0; }

int AdsDataCollection::GetAdsCooldown(const std::string& name, const SettingLookup& setting, double now) {
    AdsData& d = GetAdsDataByName(name);
    return d.GetAdsCooldown(setting(d.adsName), now);
}

int AdsDataCollection::GetAdsCooldownSecond(const std::string& name, const SettingLookup& setting, double now) {
    AdsData& d = GetAdsDataByName(name);
    return d.GetAdsCooldownSecond(setting(d.adsName), now);
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
    // Only the lengths are compared: three stored counters against three renamed settings stay as
    // they are.
    if (adsCollection.size() >= settings.size()) return;
    std::vector<AdsData> list;
    for (const auto& s : settings) {
        AdsData fresh(s.adsName);
        // Searched from the back like GetAdsDataByName, so with duplicate names the counter that
        // was in use is the one carried over.
        for (auto it = adsCollection.rbegin(); it != adsCollection.rend(); ++it)
            if (it->adsName == s.adsName) {
                fresh = *it;
                break;
            }
        list.push_back(std::move(fresh));
    }
    adsCollection = std::move(list);
}
