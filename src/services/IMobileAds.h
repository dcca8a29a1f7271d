#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/MobileAd.h"
#include "services/MobileAdFormat.h"

namespace services {

// The mobile-ads SDK: app-open and native ads. Answers come back on a later frame, on the main
// thread.
class IMobileAds {
public:
    virtual ~IMobileAds() = default;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // `done` gets the ad, or null with the load error's text; the SDK may also report neither.
    using LoadDone = std::function<void(std::shared_ptr<MobileAd> ad, const std::optional<std::string>& error)>;
    virtual void Load(MobileAdFormat format, const std::string& unit, LoadDone done) = 0;
    // App-open: takes the screen until it closes. Native: the view was drawn (one impression).
    virtual void Show(const std::shared_ptr<MobileAd>& ad) = 0;
};

}  // namespace services
