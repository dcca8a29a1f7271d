#pragma once
#include "sdk/RovaAdManager.h"

namespace Rova::Ads {

// The ad source chooser an app places in its first scene. It survives scene loads; the first
// one serves and a later one removes itself.
class CustomAdsController : public RovaAdManager {
public:
    CustomAdsController() = default;
    CustomAdsController(const CustomAdsController&) = default;
    ~CustomAdsController() override;
    static CustomAdsController* Instance() { return instance; }
    void Start() override;
    void OnDestroy() override;

private:
    static inline CustomAdsController* instance = nullptr;
};

}  // namespace Rova::Ads
