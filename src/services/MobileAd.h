#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "services/AdValue.h"
#include "services/MobileAdFormat.h"

namespace services {

// One loaded mobile-ads ad (app-open or native) with its response information. The SDK raises
// its notices through the callbacks, on the main thread.
class MobileAd {
public:
    struct AdapterResponseInfo {
        std::string adSourceName;
        bool sourceUnreadable = false;  // reading the name throws, as some adapters do
        std::string AdSourceName() const {
            if (sourceUnreadable) throw std::runtime_error("ad source name is not available");
            return adSourceName;
        }
    };
    struct ResponseInfo {
        std::optional<AdapterResponseInfo> loadedAdapter;
        const AdapterResponseInfo* GetLoadedAdapterResponseInfo() const {
            return loadedAdapter ? &*loadedAdapter : nullptr;
        }
    };

    MobileAdFormat format = MobileAdFormat::AppOpen;
    std::string unit;
    std::optional<ResponseInfo> response;

    const ResponseInfo* GetResponseInfo() const { return response ? &*response : nullptr; }

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void()> OnAdFullScreenContentFailed;
};

}  // namespace services
