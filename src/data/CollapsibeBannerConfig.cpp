/*
 * Applies ConfigReader's range rules to the wave limits; the switches are neither checked nor
 * mended.
 */
#include "data/CollapsibeBannerConfig.h"

#include "data/ConfigReader.h"

bool CollapsibeBannerConfig::Validate(std::string& why) const {
    return ConfigReader::Range(minWave, maxWave, "minWave", "maxWave", why);
}

// ConfigReader::Read calls this before Validate, so a range of 5 to 3 becomes 5 to 5 and passes.
void CollapsibeBannerConfig::Mend(std::string_view key) {
    ConfigReader::MendRange(minWave, maxWave, key, "minWave", "maxWave");
}
