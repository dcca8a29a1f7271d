/*
 * Declares one static call that keeps no state, so an impression can be reported without creating
 * an object first.
 */
#pragma once
#include <string>

// The analytics service's "ad_impression" event.
class FirebaseImpressionTracking {
public:
    static void LogImpression(const std::string& adPlatform, const std::string& adSource,
                              const std::string& adUnitName, const std::string& adFormat, double revenue,
                              const std::string& currencyCode);
};
