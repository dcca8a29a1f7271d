#pragma once
#include "engine/Handle.h"
#include "ui/popups/ShopHandler.h"

namespace engine {
class Text;
}  // namespace engine

// The gem tab: free gems once a day, then gems for a video, each paid through the double-gem
// popup with an amount drawn from the ad table's range.
class GemShopHandler : public ShopHandler {
public:
    engine::Handle<engine::Text> txtGemRandom;
    bool isDoneWithAds = false;  // a video was watched since the tab was shown

    void OnEnable() override;
    void Check(bool isStart) override;
    // Gems for a video; also the missions' free-gem action.
    void OnWatch();
    // The payout of a claim, free or by video.
    void OnWatchDone() override;
    void ShowDisable();
};
