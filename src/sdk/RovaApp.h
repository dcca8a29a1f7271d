#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/SDKVersion.h"
#include "sdk/UpdateInfo.h"

namespace Rova::Apps {

// The app services of the publisher's main host: the update check and the versions report.
class RovaApp {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    RovaApp() = delete;
    // An empty reply means nothing to update; otherwise onSuccess gets the offer. No callback at
    // all when there is no core or no login record (logged): then the answer is false, so a
    // caller waiting for the check knows it will not end by itself.
    static bool GetUpdate(const std::string& lang, std::function<void(const Models::UpdateInfo&)> onSuccess,
                          std::function<void()> nothingUpdateCallBack, ErrorCallback errorCallback);
    // The server answers "1" when it took the report; anything else is (200, "").
    static void SetSDKVersion(const Models::SDKVersion& sdkVersion, std::function<void()> onSuccess,
                              ErrorCallback errorCallback);
};

}  // namespace Rova::Apps
