/*
 * Turns the caller's getters into texts and passes one impression to the analytics SDK; a getter
 * that is not set gives an empty text, except the level getter, without which nothing is sent.
 */
#include "ads/RovaImpressionTracking.h"

#include "sdk/RovaAnalytics.h"

void RovaImpressionTracking::LogImpression(const std::string& adPlatform, const std::string& adSource,
                                           const std::string& adFormat, double revenue,
                                           const TextGetter& getTargetLevel, const TextGetter& getGroup,
                                           const TextGetter& getSubGroup, const TextGetter& getUserType) {
    if (!getTargetLevel) return;
    // Each getter once, in this order.
    const std::string level = getTargetLevel();
    const std::string group = getGroup ? getGroup() : std::string();
    const std::string subGroup = getSubGroup ? getSubGroup() : std::string();
    const std::string userType = getUserType ? getUserType() : std::string();
    // The user type goes before the subgroup here, unlike the reading order above; both are
    // strings, so a swap would still compile.
    Rova::Analytics::RovaAnalytics::AdImpressionLog(level, adPlatform, adSource, adFormat, revenue, group, userType,
                                                    subGroup);
}
