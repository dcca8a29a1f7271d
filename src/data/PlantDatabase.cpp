/*
 * Supplies the built-in plant tables and checks a set of tables for length and sign. The
 * constructor writes most tables as a hand-set head followed by a regular tail, which resize,
 * Repeat or Count produces. Per-level tables come out 60 entries long, while the threshold tables
 * have lengths of their own. Validate measures the other per-level tables against the length of
 * Firerates.
 */
#include "data/PlantDatabase.h"

#include "data/ConfigReader.h"

namespace {

// total is the final length, head included: Repeat({5, 3}, 4, 1) gives 5, 3, 1, 1. A total below
// the head's length cuts the head.
std::vector<int> Repeat(std::vector<int> head, size_t total, int fill) {
    head.resize(total, fill);
    return head;
}

// Both ends are included; head comes back unchanged when from is greater than to.
std::vector<int> Count(std::vector<int> head, int from, int to) {
    for (int v = from; v <= to; ++v) head.push_back(v);
    return head;
}

}  // namespace

PlantDatabase::PlantDatabase() {
    constexpr size_t levels = 60;
    Firerates = {1.0f, 0.96f, 0.92f, 0.88f, 0.84f, 0.81f, 0.78f, 0.75f, 0.72f, 0.69f, 0.67f, 0.65f,
                 0.63f, 0.61f, 0.60f, 0.59f, 0.58f, 0.57f, 0.56f, 0.55f, 0.54f, 0.53f, 0.52f};
    Firerates.resize(levels, 0.51f);

    // The factors multiply up: 10 at level 0, 10 * 1.6 = 16 at level 1, 16 * 1.6 = 25.6 at level
    // 2.
    Damages = {10.0f, 1.6f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.0f};
    Damages.resize(levels, 2.1f);

    CostBase = {100.0f, 15.5f, 4.5f};
    CostBase.resize(levels, 2.64f);

    CostNext = {1.07f};
    CostNext.resize(levels, 1.17f);

    // Spelled out for all 60 levels, as no resize follows; raising the level count means adding
    // entries here.
    CostGem = {0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    6,    8,    10,   13,   17,
               22,   30,   40,   50,   60,   80,   100,  130,  160,  210,  260,  310,  370,  430,  500,
               570,  660,  750,  840,  940,  1040, 1140, 1250, 1360, 1480, 1600, 1730, 1860, 2000, 2140,
               2290, 2440, 2600, 2760, 2930, 3100, 3280, 3460, 3650, 3840, 4040, 4040, 4240, 4450, 0};

    // Sized before the loops write by index; the highest level they touch is 58.
    RewardGem.assign(levels, 0);
    for (int l : {2, 4, 7, 10}) RewardGem[size_t(l)] = 3;
    for (int l : {13, 16}) RewardGem[size_t(l)] = 5;
    for (int l = 18; l <= 28; l += 2) RewardGem[size_t(l)] = 5;
    for (int l = 30; l <= 38; l += 2) RewardGem[size_t(l)] = 8;
    for (int l = 40; l <= 58; l += 2) RewardGem[size_t(l)] = 10;

    // As a running sum this gives 4, 5, 6 and so on up to 60 at entry 56; the two zero steps added
    // next keep it at 60.
    ShopLevelUnlock = Repeat({4}, 57, 1);
    ShopLevelUnlock.resize(59, 0);
    QuickBuyLevelUnlock = Count({5, 7, 9, 11, 13}, 14, 60);
    // The innermost call runs first, so the tail is 15 to 22, 24 to 35, then 37 to 60; 23 and 36
    // are left out.
    VideoLevelUnlock = Count(Count(Count({0, 0, 0, 7, 8, 9, 10, 11}, 15, 22), 24, 35), 37, 60);
    AutoLevelUnlock = Repeat({5, 3, 2, 3, 2, 2}, 49, 1);
    DroneLevelUnlock = Repeat({0, 5, 3, 3, 3, 2, 2}, 50, 1);
    UnlockRewardPlantLevel = Count({0, 1, 1, 2, 3, 4, 5, 5}, 6, 57);
}

bool PlantDatabase::Validate(std::string& why) const {
    const size_t n = Firerates.size();
    // The chain stops at the first failed check, so why keeps that check's reason. An empty
    // Firerates has to fail first, because n would then be 0 and demand nothing of the other
    // tables.
    return ConfigReader::MinLength(Firerates, 1, "Firerates", why) &&
           ConfigReader::AllPositive(Firerates, "Firerates", why) &&
           ConfigReader::MinLength(Damages, n, "Damages", why) &&
           ConfigReader::AllPositive(Damages, "Damages", why) &&
           ConfigReader::MinLength(CostBase, n, "CostBase", why) &&
           ConfigReader::AllPositive(CostBase, "CostBase", why) &&
           ConfigReader::MinLength(CostNext, n, "CostNext", why) &&
           ConfigReader::AllPositive(CostNext, "CostNext", why) &&
           ConfigReader::MinLength(CostGem, n, "CostGem", why) &&
           ConfigReader::AllNonNegative(CostGem, "CostGem", why) &&
           ConfigReader::MinLength(RewardGem, n, "RewardGem", why) &&
           ConfigReader::AllNonNegative(RewardGem, "RewardGem", why) &&
           ConfigReader::MinLength(ShopLevelUnlock, 1, "ShopLevelUnlock", why) &&
           ConfigReader::MinLength(QuickBuyLevelUnlock, 1, "QuickBuyLevelUnlock", why) &&
           ConfigReader::MinLength(VideoLevelUnlock, 1, "VideoLevelUnlock", why) &&
           ConfigReader::MinLength(AutoLevelUnlock, 1, "AutoLevelUnlock", why) &&
           ConfigReader::MinLength(DroneLevelUnlock, 1, "DroneLevelUnlock", why);
}
