#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/popups/ClaimRewardPanel.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class NativeAdsController;
class ScaleButton;

// The offline-earnings popup: the gold earned while away, claimed as it is, multiplied by a video
// or further for 5 gems. The multipliers grow with the saved count of earlier claims. After the
// claim it opens the next popup of the start-up chain (the login calendar or a push reward).
class OfflineRewardPanel : public ClaimRewardPanel {
public:
    static constexpr int GemPrice = 5;
    static constexpr int MaxRewardCount = 6;

    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    bool SentEvent = false;  // the player took a multiplier
    engine::Handle<engine::Text> TxtX2, TxtX3;
    engine::Handle<ScaleButton> BtnX2, BtnX3;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    // The video and gem factors for a claim counter.
    static int VideoFactor(int rewardCount);
    static int GemFactor(int rewardCount);

    // Opens the popup offering `gold`. While a tutorial holds the interface or another popup is
    // open, nothing opens and the amount is dropped.
    void SetupData(double gold);
    void OnX2();
    void OnX3();

    bool ignoreDisplayCollapsibleBanner() const override;
    void OnOpen() override;
    void OnEnable() override;

private:
    void FollowUp();
    void SetVideoClickable(bool on);
    engine::RoutineHandle native_;
    int offer_ = 0;  // opening counter; a late video answer of an earlier offer does nothing
};
