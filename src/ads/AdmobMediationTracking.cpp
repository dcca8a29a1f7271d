/*
 * Turns one paid event of a mobile ad into three revenue reports, for Firebase, Adjust and Rova.
 * The entry points per ad format add a fixed unit name and format text and pass on to
 * LogPaidEvent, which reads the ad source from the response, converts the amount and calls the
 * three report methods in turn. Each of those adds its own network label. No state is kept between
 * events.
 */
#include "ads/AdmobMediationTracking.h"

#include <exception>

#include "ads/AdjustImpressionTracking.h"
#include "ads/FirebaseImpressionTracking.h"
#include "ads/RovaImpressionTracking.h"
#include "engine/Log.h"

double AdmobMediationTracking::GetAdmobRevenue(int64_t micros) {
    // The division runs in float and only its result is widened: 1500000 micros give 1.5. A float
    // holds whole numbers exactly up to 16777216; beyond that micros can be rounded, as with
    // 16777217, which becomes 16777216 before the division.
    return double(float(micros) / 1000000.0f);
}

void AdmobMediationTracking::LogPaidEvent(const services::MobileAd* ad, const services::AdValue* value,
                                          const std::string& unitName, const std::string& format,
                                          const TextGetter& getTargetLevel, const TextGetter& getGroup,
                                          const TextGetter& getSubGroup, const TextGetter& getUserType) {
    // An event without an ad, value, response or loaded adapter is dropped without a log line, and
    // none of the three trackers hears of it.
    if (!ad || !value) return;
    const auto* response = ad->GetResponseInfo();
    if (!response) return;
    const auto* adapter = response->GetLoadedAdapterResponseInfo();
    if (!adapter) return;
    std::string source;
    try {
        source = adapter->AdSourceName();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Get AdsSourceName Error: ") + e.what());
        // The revenue is still reported when the name cannot be read, under the source "na".
        source = "na";
    }
    // The trackers get different details: the unit name goes to Firebase alone, the currency to
    // Firebase and Adjust, the four getters to Rova alone.
    LogFirebaseImpression(GetAdmobRevenue(value->Value), source, unitName, format, value->CurrencyCode);
    LogAdjustImpression(GetAdmobRevenue(value->Value), source, format, value->CurrencyCode);
    LogRovaImpression(GetAdmobRevenue(value->Value), source, format, getTargetLevel, getGroup, getSubGroup,
                      getUserType);
}

void AdmobMediationTracking::LogImpression(const services::MobileAd* ad, const services::AdValue* value,
                                           const TextGetter& l, const TextGetter& g, const TextGetter& s,
                                           const TextGetter& u) {
    // The getters are passed on uncalled; they are empty when the caller relies on the defaults in
    // the declaration.
    LogPaidEvent(ad, value, "App Open Ads", "app_open", l, g, s, u);
}

void AdmobMediationTracking::LogImpressionCollapsibleBanner(const services::MobileAd* ad,
                                                            const services::AdValue* value, const TextGetter& l,
                                                            const TextGetter& g, const TextGetter& s,
                                                            const TextGetter& u) {
    LogPaidEvent(ad, value, "Collapsible Banner", "collapsible_banner", l, g, s, u);
}

void AdmobMediationTracking::LogImpressionBanner300x250(const services::MobileAd* ad, const services::AdValue* value,
                                                        const TextGetter& l, const TextGetter& g, const TextGetter& s,
                                                        const TextGetter& u) {
    LogPaidEvent(ad, value, "Banner 300x250", "banner300x250", l, g, s, u);
}

void AdmobMediationTracking::LogFirebaseImpression(double value, const std::string& sourceName,
                                                   const std::string& unitName, const std::string& format,
                                                   const std::string& currencyCode) {
    FirebaseImpressionTracking::LogImpression("Google AdMob", sourceName, unitName, format, value, currencyCode);
}

void AdmobMediationTracking::LogAdjustImpression(double value, const std::string& sourceName,
                                                 const std::string& format, const std::string& currencyCode) {
    services::AdRevenueRecord record;
    record.source = "admob_sdk";
    AdjustImpressionTracking::LogImpression(record, sourceName, format, value, currencyCode, "");
}

void AdmobMediationTracking::LogRovaImpression(double value, const std::string& sourceName, const std::string& format,
                                               const TextGetter& l, const TextGetter& g, const TextGetter& s,
                                               const TextGetter& u) {
    RovaImpressionTracking::LogImpression("Google AdMob", sourceName, format, value, l, g, s, u);
}
