/*
 * Checks the ad settings for impossible values and, in a second method, repairs them. Validate
 * changes no setting and stops at the first fault; Mend goes over the same two ranges and six
 * counts and corrects them in place, so a setting added to one method belongs in the other too.
 */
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
        // Zero passes. A LevelEnableMREC of -1 gives the text "LevelEnableMREC is negative", and
        // later entries are not looked at.
        if (value < 0) {
            why = std::string(name) + " is negative";
            return false;
        }
    }
    return true;
}

// Needs no Validate before it: each call handles its own field or pair, so several faults are
// dealt with in one pass.
void AdsConfig::Mend(std::string_view key) {
    ConfigReader::MendRange(MinNumberWave, MaxNumberWave, key, "MinNumberWave", "MaxNumberWave");
    ConfigReader::MendRange(MinAdsGem, MaxAdsGem, key, "MinAdsGem", "MaxAdsGem");
    ConfigReader::MendNonNegative(MaxFreeGemAds, key, "MaxFreeGemAds");
    ConfigReader::MendNonNegative(StageStartShowFullWave, key, "StageStartShowFullWave");
    ConfigReader::MendNonNegative(AdsShowRemoveAds, key, "AdsShowRemoveAds");
    ConfigReader::MendNonNegative(TimeCheckforNextNativeAdsPopup, key, "TimeCheckforNextNativeAdsPopup");
    ConfigReader::MendNonNegative(LevelEnableNative, key, "LevelEnableNative");
    ConfigReader::MendNonNegative(LevelEnableMREC, key, "LevelEnableMREC");
}
