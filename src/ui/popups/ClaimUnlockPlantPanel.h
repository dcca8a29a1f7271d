#pragma once
#include <functional>

#include "engine/Handle.h"
#include "ui/popups/ClaimRewardPanel.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class NativeAdsController;
class ScaleButton;

// The new-plant popup, opened by a merge that reaches a level never reached before: the new
// plant's stats and its gem prize (doubled by a video); from level 9 (0-based) a bonus plant by
// video instead of the claim buttons. The gem prize is paid once, whichever way it closes.
class ClaimUnlockPlantPanel : public ClaimRewardPanel {
public:
    static constexpr int BonusFromLevel = 9;
    static constexpr int VideoFromLevel = 4;
    static constexpr double NativeAdDelay = 0.1;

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

    // This popup's claim: closes, then pays the gem prize once.
    void OnClaim();

private:
    void CloseThen(std::function<void()> after);
    std::function<void()> action_;
};
