#pragma once
#include <functional>

#include <string>

#include "engine/CallHandle.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/popups/ClaimRewardPanel.h"

namespace engine {
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class NativeAdsController;
class ScaleButton;

// The new-plant popup, opened by a merge that reaches a level never reached before: the new
// plant's stats and its gem prize (doubled by a video); from level 9 (0-based) a bonus plant by
// video instead of the claim buttons. The gem prize is paid once, whichever way it closes.
//
// The claim animator's states drive the two buttons: "IdleClaim" the claim alone, "IdleWatch" the
// video alone (the claim waits for the 3-2-1), "ShowClaim" both.
class ClaimUnlockPlantPanel : public ClaimRewardPanel {
public:
    static constexpr int BonusFromLevel = 9;
    static constexpr int VideoFromLevel = 4;
    static constexpr double GemCountSeconds = 0.5;   // the doubled prize counts up, real time
    static constexpr double ResumeAfterVideo = 0.5;  // an unpaid video gives the countdown back

    engine::Handle<engine::SkeletonGraphic> SkePlant, SkePlant1, SkePlant2, SkeEffectMerge, SkePlant_Bonus;

    engine::Handle<engine::Text> TxtLevel, TxtDmg, TxtFirerate, TxtSkill, TxtSkillPercent, TxtGem;
    engine::Handle<ScaleButton> BtnWatch;
    engine::Handle<engine::Text> TxtWatch;
    engine::Handle<engine::Object> btnClaim, btnX2;
    engine::Handle<engine::Object> P1, P2;
    engine::Handle<engine::Text> TxtLevel_Bonus;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;
    int gemReward = 0;
    int levelPlant = 0;

    bool ignoreDisplayCollapsibleBanner() const override;

    // Opens for the new 0-based `level`; `action` runs when an interstitial shown after the claim
    // closes.
    void SetupData(int level, std::function<void()> action);

    // ---- buttons
    void OnClaimBtnUnLockPlant();
    void OnClaimX2();
    void WatchBonusPlant();
    void Back();
    void OnAddMultiplier();

    void OnEnable() override;
    void Update() override;
    // Asks for the popup's native ad a moment after opening.
    void OpenNative();

    // This popup's claim: closes, then pays the gem prize once.
    void OnClaim();

private:
    void CloseThen(std::function<void()> after);
    void ShowPlant(engine::SkeletonGraphic* ske, int level);
    // Shows the buttons of the claim animator's state.
    void ApplyButtonState();
    // After a video that paid nothing: the claim button and the auto-claim come back.
    void ResumeCountdown();
    engine::Routine ICountGem(int from, int to);
    std::function<void()> action_;
    engine::CallHandle autoClaimStart_, resume_;
    engine::RoutineHandle countGem_, native_;
    std::string shownState_;  // the animator state the buttons show
    bool videoPaid_ = false;
};
