#include "data/AdsConfig.h"

#include "data/ConfigReader.h"

bool AdsConfig::Validate(std::string& why) const {
    if (!ConfigReader::Range(MinNumberWave, MaxNumberWave, "MinNumberWave", "MaxNumberWave", why)) return false;
    if (!ConfigReader::Range(MinAdsGem, MaxAdsGem, "MinAdsGem", "MaxAdsGem", why)) return false;
    const std::pair<const char*, int> counts[] = {{"MaxFreeGemAds", MaxFreeGemAds},
                                                  {"StageStartShowFullWave", StageStartShowFullWave},
                                                  {"AdsShowRemoveAds", AdsShowRemoveAds},
                                                  {"TimeCheckforNextNativeAdsPopup", TimeCheckforNextNativeAdsPopup},
                                                  {"LevelEnableNative", LevelEnableNative},
                                                  {"LevelEnableMREC", LevelEnableMREC}};
    for (const auto& [name, value] : counts) {
        if (value < 0) {
            why = std::string(name) + " is negative";
            return false;
        }
    }
    return true;
}
