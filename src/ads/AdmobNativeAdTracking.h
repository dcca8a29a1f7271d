/*
 * Declares a single stateless entry point for native ad revenue, whose four text getters may be
 * left out and are then empty.
 */
#pragma once

#include "ads/TextGetter.h"
#include "services/AdValue.h"
#include "services/MobileAd.h"

// Paid events of native ads: "Native Ad" / "native_ad".
class AdmobNativeAdTracking {
public:
    static void LogImpression(const services::MobileAd* ad, const services::AdValue* value,
                              const TextGetter& getTargetLevel = {}, const TextGetter& getGroup = {},
                              const TextGetter& getSubGroup = {}, const TextGetter& getUserType = {});
};
