#pragma once
#include <array>

#include "engine/Handle.h"
#include "ui/popups/ShopHandler.h"

namespace engine {
class Object;
}  // namespace engine

// The water tab: free water once a day, then water for a video (both count against the day's
// limit), and water for gems at three fixed rates.
class WaterShopHandler : public ShopHandler {
public:
    static constexpr int VideoWater = 5;
    struct Rate {
        int gems;
        int water;
    };
    static constexpr std::array<Rate, 3> Rates{{{5, 10}, {20, 50}, {400, 1000}}};

    engine::Handle<engine::Object> iconWater;
    bool isUnlockWithAds = false;  // a video was watched since the tab was shown

    void OnEnable() override;
    void Check(bool isStart) override;
    void OnWatch();
    void OnWatchDone() override;
    // The day's free water.
    void OnFree();
    // Water for gems at rate `index` (0..2); too few gems opens the gem tab.
    void OnBuyWater(int index);
};
