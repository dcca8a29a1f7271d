#pragma once
#include <functional>
#include <vector>

#include "data/DailyLoginReward.h"
#include "data/WinPrize.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/popups/ClaimRewardPanel.h"

namespace engine {
class Image;
class Object;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine
class RewardBox;
class ScaleButton;
class WinPrizeItem;

// The stage-won popup. It runs the chapter key bar first (a key box it reaches opens the reward
// popup over it; completing the chapter pays the final chest and unlocks the next chapter), then
// shows the stage's coin and water and three prize cards (or, replaying the stage before a lost
// boss, the coin alone with a x3 video). Closing pays the coin and water; once it has finished
// closing, the follow-up chain (interstitial, day change, feature tutorials) runs.
//
// While it runs, DataManager's stage counter is already the next stage (= tempStage).
//
// Paid once per win: closed by the reward popup of a key box and re-opened, it does not pay its
// coin and water again, and the follow-up chain runs once, after the last close.
class ClaimWinPanel : public ClaimRewardPanel {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    static constexpr double KeyBarWidth = 800;
    static constexpr double KeyFirstWait = 2, KeyGrowSeconds = 0.5, KeyStepWait = 0.5, BoxOpenWait = 2,
                            ChestWait = 0.3;
    static constexpr double ChapterUnlockDelay = 1;
    static constexpr double ContinueDelay = 5;   // "CONTINUE" from the 11th stage on
    static constexpr double ReOpenLoseItDelay = 2;
    static constexpr double ChainDelay = 2;      // game time
    static constexpr double RateDelay = 0.5;  // real time, after the chain's own step
    static constexpr double WatchSlideDelay = 3, WatchSlideSeconds = 0.1;

    // ---- layout
    engine::Handle<engine::Object> winPrize, winNoPrize;
    engine::Handle<ScaleButton> btnLoseIt;
    engine::Handle<engine::Text> txtLoseIt;
    std::vector<WinPrize> winPrizesGenerated;  // prizes the cards may still draw
    std::vector<engine::Handle<WinPrizeItem>> winPrizeItems;
    engine::Handle<engine::Text> txtCoinReward, txtCoinNoPrizes, txtWaterReward;
    engine::Handle<engine::Object> waterReward;
    engine::Handle<ScaleButton> btnClaim, btnWatch;
    engine::Handle<engine::Text> TxtWatch;
    engine::Handle<engine::Image> iconPlantPrize;
    engine::Handle<engine::Text> txtPlantLevel;
    engine::Handle<engine::Object> waterText;
    engine::Handle<engine::Text> txtWater, txtGem;
    engine::Handle<ScaleButton> btnWater, btnAddGem;
    engine::Handle<engine::Object> effectUnlockChap;

    // ---- chapter keys
    engine::Handle<engine::Text> TxtKey;
    engine::Handle<engine::RectTransform> PrgKey;
    engine::Handle<engine::Object> GOKey;
    std::vector<engine::Handle<engine::SkeletonGraphic>> SkeBoxKey;
    std::vector<engine::Handle<RewardBox>> TfChapterProgress;
    std::vector<engine::Handle<RewardBox>> TfChapterProgressList;
    engine::Handle<engine::Image> ImgMapUnlock;
    std::vector<std::string> SrMaps;  // chapter pictures by chapter index

    // ---- state of this win
    int Stage = 0;      // the won stage, 0-based
    int tempStage = 0;  // the won stage, 1-based
    bool gotStageReward = false;
    bool hasToDelayRateUser = false;
    bool initedPrize = false;
    bool isBestPrize = false;
    double coin = 0;
    int water = 0;
    int waterLuckySlot = 0;
    int gemEarn = 0, waterEarn = 0;
    engine::RoutineHandle showKeyProgress;

    // Opens for the won 0-based `stage`; `reward` is not used (the coin is the best plant's price).
    virtual void SetupData(double reward, int stage);
    // Pays the coin and water (once per win) and closes.
    void OnClose() override;
    // Shown again from the back stack once the popup over it has closed.
    virtual void OnReOpen();
    // The follow-up chain after the popup has finished closing.
    virtual void CheckAchie();

    void CheckShowClaimBtn();
    void InitPrize();
    void InitRewardNoPrize();
    void SetUpRewardEnd();

    // ---- buttons
    void WatchAds();
    void ClaimDone();
    void OnClickClose();
    void FunnelLogWin();
    void OnEarnGem();
    void OnEarnGemX2();
    void OnClaimX2();
    void OnAddMultiplier();
    void ShowBtnLoseIt();

    // ---- for the cards
    void HidePrizeBtns();
    void ShowPrizeBtnAfterFirstTime(WinPrizeType type);
    void ActiveGemButton() {}
    void ActiveWaterButton() {}
    // Level (0-based) of the plant a water card gives.
    static int PrizePlantLevel();

    // The bar's layout for this chapter, as the key progress draws it.
    void SetUpKeyData();

    void OnEnable() override;
    void OnDisable() override;

    // This win has paid its coin and water / has run its follow-up chain.
    bool PaidThisWin() const { return paid_; }
    bool ChainRunThisWin() const { return chainDone_; }

private:
    engine::Routine IShowKeyProgress();
    void LoadReward(const std::vector<DailyLoginReward>& rewards, std::function<void()> callback);
    void ChapterUnlockAction();
    void ResetLayout();
    void RunChain();
    void SetKeyWidth(double width);
    double KeyWidth() const;

    bool paid_ = false;
    bool chainDone_ = false;
    int win_ = 0;  // counts the wins, so a late call of an earlier one does nothing
};
