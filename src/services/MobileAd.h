#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Texture.h"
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

    // App-open: the ad can still take the screen (not shown yet, not destroyed, not stale).
    bool CanShowAd() const { return !shown && !destroyed && !expired; }
    // Lets go of the ad: no notice comes from it any more.
    void Destroy() {
        destroyed = true;
        OnAdPaid = nullptr;
        OnAdFullScreenContentClosed = nullptr;
        OnAdFullScreenContentFailed = nullptr;
        OnAdFullScreenContentOpened = nullptr;
        OnAdImpressionRecorded = nullptr;
        OnAdClicked = nullptr;
    }
    bool shown = false, destroyed = false, expired = false;

    // Native: what the view shows. `icon` may be missing.
    std::string headline, body, callToAction;
    std::shared_ptr<engine::Texture> icon;

    std::function<void(const AdValue&)> OnAdPaid;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void()> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
};

}  // namespace services
