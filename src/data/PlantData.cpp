/*
 * Expands the compact plant tables into one record per level, with the length of Firerates setting
 * the number of levels. Levels are built in ascending order, because damage, base price and three
 * of the unlock thresholds continue from the record before. The other values are looked up
 * directly by level.
 */
#include "data/PlantData.h"

#include <algorithm>
#include <climits>

#include "data/ConfigReader.h"
#include "data/PlantDatabase.h"

std::vector<PlantData> PlantData::Build(const PlantDatabase& db) {
    std::vector<PlantData> out;
    const size_t n = db.Firerates.size();
    out.reserve(n);
    ConfigReader::WarnShort(db.CostGem, n, "PlantDatabase.CostGem");
    ConfigReader::WarnShort(db.RewardGem, n, "PlantDatabase.RewardGem");
    ConfigReader::WarnShort(db.Damages, n, "PlantDatabase.Damages");
    ConfigReader::WarnShort(db.CostBase, n, "PlantDatabase.CostBase");
    // The unlock arrays are read from level 1 on, so with a single level their length does not
    // matter.
    if (n > 1) {
        ConfigReader::WarnShort(db.QuickBuyLevelUnlock, 1, "PlantDatabase.QuickBuyLevelUnlock");
        ConfigReader::WarnShort(db.VideoLevelUnlock, 1, "PlantDatabase.VideoLevelUnlock");
        ConfigReader::WarnShort(db.ShopLevelUnlock, 1, "PlantDatabase.ShopLevelUnlock");
        ConfigReader::WarnShort(db.AutoLevelUnlock, 1, "PlantDatabase.AutoLevelUnlock");
        ConfigReader::WarnShort(db.DroneLevelUnlock, 1, "PlantDatabase.DroneLevelUnlock");
    }
    for (size_t i = 0; i < db.Firerates.size(); ++i) {
        const long long li = (long long)i;
        PlantData d;
        d.Level = int(i);
        d.Firerate = db.Firerates[i];
        d.GemPrice = ConfigReader::Nearest(db.CostGem, li);
        d.GemPrizeUnlock = ConfigReader::Nearest(db.RewardGem, li);
        // Level 0 takes the first entries as absolute values and keeps every unlock threshold at
        // 0.
        if (i == 0) {
            d.Damage = ConfigReader::Nearest(db.Damages, 0);
            d.CostBase = ConfigReader::Nearest(db.CostBase, 0);
        } else {
            // Refers into out, so it must be used before the push_back at the end of the pass.
            const PlantData& p = out.back();
            d.Damage = p.Damage * double(ConfigReader::Nearest(db.Damages, li));
            d.CostBase = p.CostBase * double(ConfigReader::Nearest(db.CostBase, li));
            // Taken as they are; past the end the last entry repeats.
            auto direct = [&](const std::vector<int>& a) {
                // Level 1 reads entry 0, hence the minus 1: with 3 entries, level 3 and every
                // later level read entry 2.
                return ConfigReader::Nearest(a, std::min<long long>(li, (long long)a.size()) - 1);
            };
            d.QuickBuyLevelUnlock = direct(db.QuickBuyLevelUnlock);
            d.VideoLevelUnlock = direct(db.VideoLevelUnlock);
            // Running sums; past the end the last entry alone.
            auto running = [&](const std::vector<int>& a, int previous) {
                if (i == 1) return ConfigReader::Nearest(a, 0);
                // Entries 5, 3, 4 give 5, 8 and 12 for levels 1 to 3. The sum is formed in long
                // long and clamped, since int overflow would be undefined.
                if (i <= a.size()) return int(std::clamp<long long>((long long)previous + a[i - 1], INT_MIN, INT_MAX));
                return ConfigReader::Nearest(a, (long long)a.size() - 1);
            };
            d.ShopLevelUnlock = running(db.ShopLevelUnlock, p.ShopLevelUnlock);
            d.AutoLevelUnlock = running(db.AutoLevelUnlock, p.AutoLevelUnlock);
            d.DroneLevelUnlock = running(db.DroneLevelUnlock, p.DroneLevelUnlock);
        }
        out.push_back(d);
    }
    return out;
}
