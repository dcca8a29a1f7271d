#pragma once
#include <string>

#include "ads/TextGetter.h"
#include "services/AdValue.h"
#include "services/MobileAd.h"

// Paid events of mobile-ads ads, to the analytics service, attribution and the SDK. Only the
// app-open ad calls in; the other kinds are here for the formats the SDK offers.
class AdmobMediationTracking {
public:
    // App-open ad: "App Open Ads" / "app_open".
    static void LogImpression(const services::MobileAd* ad, const services::AdValue* value,
                              const TextGetter& getTargetLevel = {}, const TextGetter& getGroup = {},
                              const TextGetter& getSubGroup = {}, const TextGetter& getUserType = {});
    static void LogImpressionCollapsibleBanner(const services::MobileAd* ad, const services::AdValue* value,
                                               const TextGetter& getTargetLevel = {}, const TextGetter& getGroup = {},
                                               const TextGetter& getSubGroup = {}, const TextGetter& getUserType = {});
    static void LogImpressionBanner300x250(const services::MobileAd* ad, const services::AdValue* value,
                                           const TextGetter& getTargetLevel = {}, const TextGetter& getGroup = {},
                                           const TextGetter& getSubGroup = {}, const TextGetter& getUserType = {});
    // Any kind by its display name ("Banner", "Interstitial", "Rewarded", ...) and format text.
    static void LogPaidEvent(const services::MobileAd* ad, const services::AdValue* value,
                             const std::string& unitName, const std::string& format, const TextGetter& getTargetLevel,
                             const TextGetter& getGroup, const TextGetter& getSubGroup, const TextGetter& getUserType);

    // Micros to currency units, in single precision like the SDK reports it.
    static double GetAdmobRevenue(int64_t micros);

    static void LogFirebaseImpression(double value, const std::string& sourceName, const std::string& unitName,
                                      const std::string& format, const std::string& currencyCode);
    static void LogAdjustImpression(double value, const std::string& sourceName, const std::string& format,
                                    const std::string& currencyCode);
    static void LogRovaImpression(double value, const std::string& sourceName, const std::string& format,
                                  const TextGetter& getTargetLevel, const TextGetter& getGroup,
                                  const TextGetter& getSubGroup, const TextGetter& getUserType);
};
