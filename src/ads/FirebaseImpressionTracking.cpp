/*
 * Turns one paid ad impression into a single analytics event, passing the caller's values on
 * unchanged under fixed parameter names.
 */
#include "ads/FirebaseImpressionTracking.h"

#include "services/Services.h"

void FirebaseImpressionTracking::LogImpression(const std::string& adPlatform, const std::string& adSource,
                                               const std::string& adUnitName, const std::string& adFormat,
                                               double revenue, const std::string& currencyCode) {
    // The revenue goes out as a number with its currency code beside it; the amount means nothing
    // without the code, so the two must stay together.
    services::Services::AnalyticsEvents().LogEvent("ad_impression", {
                                                                        {"ad_platform", adPlatform},
                                                                        {"ad_source", adSource},
                                                                        {"ad_unit_name", adUnitName},
                                                                        {"ad_format", adFormat},
                                                                        {"value", revenue},
                                                                        {"currency", currencyCode},
                                                                    });
}
