#pragma once
#include <functional>
#include <string>

#include "engine/CallHandle.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class ScaleButton;

// Base of every popup that pays a gold amount: opens with the amount (optionally doubled), claims
// it by a button or by an auto-claim countdown, and can reveal its claim button after a 3-2-1
// countdown. Everything here waits on real time: the open popup holds game time at 0.
//
// A claim pays once: a claim while the popup is not open (closing, or never opened) is ignored.
class ClaimRewardPanel : public PanelUIController {
public:
    engine::Handle<engine::Text> TxtGold;  // the amount; paid coins fly from here
    engine::Handle<ScaleButton> BtnClaim;
    double Gold = 0;        // what a claim pays
    double GoldBefore = 0;  // the amount at opening, before a multiplier
    // Start the auto-claim countdown when opened with an amount. Hides the base's AutoClose(),
    // which claim popups do not use.
    bool AutoClose = true;
    bool ClaimByAction = false;  // the player claimed by a button
    bool CloseOnClaim = true;
    engine::Handle<engine::Text> TxtClaimTime;  // 3-2-1 digits; may be absent
    engine::Handle<engine::Text> TxtCloseTime;  // auto-claim countdown text; may be absent
    engine::Handle<engine::Animator> AnimShowBtnClaim;
    engine::RoutineHandle CCountdownBtnClaim;
    std::string source, sourceDetail;
    std::function<void()> ClaimCallback;  // run once after a claim, then cleared
    engine::RoutineHandle COnClaim;

    static constexpr double CountdownStartDelay = 0.25;
    static constexpr double CountUpWait = 0.5;

    // Opens with `gold`; with `x2` the amount counts up to twice itself. 0 or less opens without
    // an amount (the subclass shows its own rewards) and starts no countdown.
    void SetupData(double gold, bool x2, std::string source, std::string sourceDetail);
    // The claim button: stops every countdown, then claims.
    void OnClaimBtn();
    // Pays without closing and hides the claim button.
    void OnClaimNotClose();
    void StopAutoClaim();

protected:
    void OnClaim();
    engine::Routine IOnClaim();
    void CountdownBtnClaim(ScaleButton* BtnWatch);
    void StopCountDownClaim();
    void DoubleReward(double before, double after, bool claim);
    engine::Routine IDoubleReward(double before, double after, bool claim);
    void PayGold();
    // Runs ClaimCallback once, `delay` seconds of real time from now.
    void RunClaimCallbackAfter(double delay);

    ScaleButton* BtnWatchTarget = nullptr;  // the watch button of the 3-2-1 countdown
    engine::RoutineHandle CDoubleReward;
    engine::CallHandle countdownStart_;  // the 3-2-1 waiting for its start

private:
    engine::Routine ICountdownBtnClaim();
};
