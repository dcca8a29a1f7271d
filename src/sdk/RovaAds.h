#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/ActionAdsData.h"
#include "sdk/AdSourceType.h"
#include "sdk/Campaign.h"
#include "sdk/RovaAdsType.h"

namespace Rova::Ads {

// The client of the publisher's own ad server (cross-promotion). Every request needs a core and
// a login; without a core nothing is sent and no callback runs.
class RovaAds {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    // The ad server's tuning.
    struct AdsConfig {
        int32_t fileLimitCount = 60;  // the ad folder is wiped when it holds this many files
        bool enableFirstRequestAds = true;

        static constexpr const char* FullName = "Rova.Ads.RovaAds+AdsConfig";
        template <class V>
        void Fields(V& v) { v("fileLimitCount", fileLimitCount); v("enableFirstRequestAds", enableFirstRequestAds); }
    };

    RovaAds() = delete;

    // Never fails towards the caller: any failure gives the defaults. A callback that throws on
    // the server's record is called once more with the defaults.
    static void GetConfig(std::function<void(const AdsConfig&)> callBack);
    static void LoadAds(RovaAdsType type, std::function<void(const Models::Campaign&)> onComplete,
                        ErrorCallback errorCallback);
    // A show or click report; any reply counts as taken.
    static void ActionAds(Models::ActionAdsData::AdsActionType act, RovaAdsType type, const std::string& campId,
                          std::function<void()> onComplete, ErrorCallback errorCallback);
    // The server's choice for the next ad of `type`; OutHouse whenever it cannot be had.
    static void GetAdSource(RovaAdsType type, std::function<void(AdSourceType)> onComplete);

    // The source a reply text names: a 32-bit decimal number, else OutHouse.
    static AdSourceType ParseAdSource(const std::string& text);
};

}  // namespace Rova::Ads
