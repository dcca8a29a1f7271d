#pragma once
#include <string>
#include <string_view>

// Collapsible banner (key "collap_banner"): the master switch, one switch per popup moment,
// and the range of wave starts between two banners. A missing field stays 0 or false.
struct CollapsibeBannerConfig {
    bool useCollapsibeBanner = false;
    float cooldownDisplayCollapsibeBanner = 0;  // carried, not used
    bool reciveDailyReward = false;
    bool reciveOfflineEarning = false;
    bool closeShopPopup = false;
    bool closeSettingPopup = false;
    bool closePlantStorePopup = false;
    bool closeAngryBoostPopup = false;
    bool closeX2BoostPopup = false;
    bool closeGenPlantBoostPopup = false;
    bool closeAutoMergePopup = false;
    bool closeUnlockNewPlantPopup = false;
    bool closeUnlockSlotPopup = false;
    bool closeLuckyMoneyPopup = false;
    bool closeFairyBonusPopup = false;
    int minWave = 0;
    int maxWave = 0;

    // 0 <= minWave <= maxWave.
    bool Validate(std::string& why) const;
    // A remote record is kept: only an unusable wave range is mended.
    void Mend(std::string_view key);

    template <class V>
    void Fields(V& v) {
        v("useCollapsibeBanner", useCollapsibeBanner);
        v("cooldownDisplayCollapsibeBanner", cooldownDisplayCollapsibeBanner);
        v("reciveDailyReward", reciveDailyReward);
        v("reciveOfflineEarning", reciveOfflineEarning);
        v("closeShopPopup", closeShopPopup);
        v("closeSettingPopup", closeSettingPopup);
        v("closePlantStorePopup", closePlantStorePopup);
        v("closeAngryBoostPopup", closeAngryBoostPopup);
        v("closeX2BoostPopup", closeX2BoostPopup);
        v("closeGenPlantBoostPopup", closeGenPlantBoostPopup);
        v("closeAutoMergePopup", closeAutoMergePopup);
        v("closeUnlockNewPlantPopup", closeUnlockNewPlantPopup);
        v("closeUnlockSlotPopup", closeUnlockSlotPopup);
        v("closeLuckyMoneyPopup", closeLuckyMoneyPopup);
        v("closeFairyBonusPopup", closeFairyBonusPopup);
        v("minWave", minWave);
        v("maxWave", maxWave);
    }
};
