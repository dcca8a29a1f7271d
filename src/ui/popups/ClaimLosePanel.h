#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/popups/ClaimRewardPanel.h"

namespace engine {
class Object;
class RectTransform;
class Text;
}  // namespace engine
class NativeAdsController;

// The stage-lost popup: the stage's total damage against the best (a new best earns the best
// plant's price), then the fast-generation offer for the retry. Losing a boss stage steps the
// stage back by one.
//
// It opens without the auto-claim (a claim here never ends the popup), and whichever way it
// closes, the stage restarts exactly once.
class ClaimLosePanel : public ClaimRewardPanel {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    static constexpr double SkipDelay = 8, ClaimShowDelay = 2, OfferWait = 0.5, OfferSkipWait = 3;
    static constexpr int GemPrice = 4;
    static constexpr float BoxHeightReward = 540, BoxHeightPlain = 500;

    engine::Handle<engine::Text> TxtQty;
    engine::Handle<engine::Object> GOBoost, GOBHave, GOBWatch, GOBGem, GOBtnSkip;
    engine::Handle<engine::RectTransform> panelRectTransform;
    engine::Handle<engine::Text> TxtStage, TxtBestTotalDamaqge, TxtTotalDamaqge;
    engine::Handle<engine::Object> GOReward, SkeNewBest;
    engine::Handle<NativeAdsController> nativeAd;
    bool claimNotClose = false;

    // Opens for a lost last wave, offering `gold` on a new best.
    virtual void SetupData(double gold);

    // ---- buttons
    void OnClaimNotClose();
    void OnWatch();
    void OnGem();
    void OnCloseLose(bool checkAdsFull);
    void OnClickClose();
    void OnWatchDone();
    void ShowBoosts();
    void OnClaimCallback() {}

    // Every close restarts the stage once.
    void OnClose() override;

    void OnEnable() override;

    bool Restarted() const { return restarted_; }

private:
    engine::Routine IShowBoosts();
    void TotalDamage();
    void RestartStage();
    void HideNativeFrame();
    engine::RoutineHandle boosts_;
    bool restarted_ = true;  // nothing to restart before the first opening
};
