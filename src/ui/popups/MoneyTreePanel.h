#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class NativeAdsController;

// The money tree: offered when gold is short for the best plant. One video pays gold worth two
// of the best plant for sale, the other 3 gems.
class MoneyTreePanel : public PanelUIController {
public:
    static constexpr int GemReward = 3;

    engine::Handle<engine::Text> TxtCoin;
    double CoinGet = 0;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    bool ignoreDisplayCollapsibleBanner() const override;
    using PanelUIController::OnOpen;
    // Opens with a fresh gold amount; does nothing while a tutorial shows.
    void OnOpen() override;
    void OnWatchGold();
    void OnWatchGem();

private:
    engine::RoutineHandle native_;
};
