/*
 * Reports a native ad's paid event through the shared LogPaidEvent, so its null checks and three
 * trackers apply here too.
 */
#include "ads/AdmobNativeAdTracking.h"

#include "ads/AdmobMediationTracking.h"

void AdmobNativeAdTracking::LogImpression(const services::MobileAd* ad, const services::AdValue* value,
                                          const TextGetter& l, const TextGetter& g, const TextGetter& s,
                                          const TextGetter& u) {
    AdmobMediationTracking::LogPaidEvent(ad, value, "Native Ad", "native_ad", l, g, s, u);
}
