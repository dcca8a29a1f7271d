/*
 * Opens a popup for a gold amount and carries that amount to its payout. SetupData stores it and
 * may start the auto-claim; the timer, the claim button and the end of a claiming count-up all
 * arrive at OnClaim, which closes, pays through PayGold and then runs ClaimCallback. The IsOpen
 * checks at the claim entry points turn away a claim that comes after the close. The waits run on
 * real time because an opening with an amount sets the time scale to 0.
 */
#include "ui/popups/ClaimRewardPanel.h"

#include <utility>

#include "analytics/FirebaseEvent.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/ToolHelper.h"

using Tallwick::Tools::ToolHelper;
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"

void ClaimRewardPanel::SetupData(double gold, bool x2, std::string src, std::string detail) {
    source = std::move(src);
    sourceDetail = std::move(detail);
    // Cleared at every opening, so an earlier button claim never counts for this one.
    ClaimByAction = false;
    OnOpen();
    // The popup is open by now. Zero, a negative amount and NaN all leave here, with no amount
    // text and no auto-claim.
    if (!(gold > 0)) return;

    if (TxtGold) TxtGold->SetText(ToolHelper::FormatDouble(gold));
    Gold = gold;
    GoldBefore = gold;
    if (TxtCloseTime) TxtCloseTime->SetText("");
    if (x2) {
        Gold = Gold * 2;
        DoubleReward(GoldBefore, Gold, false);
    }
    SetTimeScale(0);
    if (AutoClose) RestartCoroutine(COnClaim, IOnClaim());
}

// With TimeClose at 3 the text shows 3, 2, 1 for a second each and the claim follows; 0 or less
// claims at once.
engine::Routine ClaimRewardPanel::IOnClaim() {
    for (int i = TimeClose; i > 0; --i) {
        if (TxtCloseTime) TxtCloseTime->SetText(Localization::Format("AUTO_CLAIM", {i}));
        co_await engine::WaitRealSeconds(1);
    }
    if (TxtCloseTime) TxtCloseTime->SetText("");
    OnClaim();
}

void ClaimRewardPanel::CountdownBtnClaim(ScaleButton* BtnWatch) {
    if (TxtCloseTime) TxtCloseTime->SetText("");
    if (TxtClaimTime) TxtClaimTime->SetText("");
    BtnWatchTarget = BtnWatch;
    engine::Handle<ClaimRewardPanel> self(this);
    countdownStart_.Kill();
    countdownStart_ = engine::Engine::Get().DelayCall(
        CountdownStartDelay,
        [self] {
            // The popup may have closed meanwhile; a hidden popup runs no routine.
            if (self && self->IsOpen && self->GetObject().ActiveInHierarchy())
                self->RestartCoroutine(self->CCountdownBtnClaim, self->ICountdownBtnClaim());
        },
        engine::TimeKind::Real, &GetObject());
}

// The button appears about 3.25 seconds after CountdownBtnClaim: 0.25 for the delayed start and 3
// for the digits. The auto-claim countdown begins after that.
engine::Routine ClaimRewardPanel::ICountdownBtnClaim() {
    for (const char* digit : {"3", "2", "1"}) {
        if (TxtClaimTime) TxtClaimTime->SetText(digit);
        co_await engine::WaitRealSeconds(1);
    }
    if (AnimShowBtnClaim) AnimShowBtnClaim->Play("ShowClaim");
    if (TxtClaimTime) TxtClaimTime->SetText("");
    RestartCoroutine(COnClaim, IOnClaim());
}

// The countdown may still be waiting in countdownStart_ or already run as a routine, so both are
// stopped. COnClaim is left to StopAutoClaim.
void ClaimRewardPanel::StopCountDownClaim() {
    countdownStart_.Kill();
    StopOneCoroutine(CCountdownBtnClaim);
}

void ClaimRewardPanel::StopAutoClaim() { StopOneCoroutine(COnClaim); }

void ClaimRewardPanel::DoubleReward(double before, double after, bool claim) {
    if (!GetObject().ActiveInHierarchy()) {
        // Nothing can count up on a hidden popup: show the end at once.
        if (TxtGold) TxtGold->SetText(ToolHelper::FormatDouble(after));
        if (claim) OnClaimBtn();
        return;
    }
    RestartCoroutine(CDoubleReward, IDoubleReward(before, after, claim));
}

engine::Routine ClaimRewardPanel::IDoubleReward(double before, double after, bool claim) {
    SetTimeScale(0);
    const float stepsPerSecond = 1.0f / float(engine::Engine::Get().FixedDeltaTime());
    const double step = (after - before) / double(stepsPerSecond);
    double current = before;
    co_await engine::WaitRealSeconds(CountUpWait);
    // A step of 0 (or a bad amount) would never reach the end.
    if (step > 0)
        while (current < after) {
            // One step is added per frame: from 100 to 200 with a fixed step of 0.02 s it is 2 a
            // frame, about 50 frames in all.
            current += step;
            if (TxtGold) TxtGold->SetText(ToolHelper::FormatDouble(current));
            co_await engine::NextFrame{};
        }
    // The last step can overshoot, so the exact amount is written at the end.
    if (TxtGold) TxtGold->SetText(ToolHelper::FormatDouble(after));
    if (claim) OnClaimBtn();
}

void ClaimRewardPanel::PayGold() {
    auto* ui = uic();
    if (!ui) {
        engine::Log::Warning("[ClaimRewardPanel] no interface hub; the gold is not paid");
        return;
    }
    const engine::Vec3 from = TxtGold ? TxtGold->GetObject().Position() : engine::Vec3{};
    ui->AddGold(Gold, source, sourceDetail, {from.x, from.y}, true, true, {0, 0});
}

void ClaimRewardPanel::RunClaimCallbackAfter(double delay) {
    engine::Handle<ClaimRewardPanel> self(this);
    auto run = [self] {
        if (!self || !self->ClaimCallback) return;
        auto callback = std::move(self->ClaimCallback);
        // Cleared before the call, so a callback that sets a new ClaimCallback keeps it.
        self->ClaimCallback = nullptr;
        callback();
    };
    if (delay <= 0) {
        run();
        return;
    }
    engine::Engine::Get().DelayCall(delay, run, engine::TimeKind::Real, &GetObject());
}

void ClaimRewardPanel::OnClaim() {
    if (!IsOpen) {
        engine::Log::Info("[ClaimRewardPanel] claim while not open ignored");
        return;
    }
    // The close comes first and gives its delay; the callback waits that long, or runs at once
    // when the popup stays open.
    const double delay = CloseOnClaim ? OnClose(false) : 0;
    PayGold();
    RunClaimCallbackAfter(delay);
}

void ClaimRewardPanel::OnClaimBtn() {
    if (!IsOpen) {
        engine::Log::Info("[ClaimRewardPanel] claim while not open ignored");
        return;
    }
    StopAllCoroutines();
    // Set before OnClaim, which may run a ClaimCallback that reads it at once.
    ClaimByAction = true;
    OnClaim();
    if (Gold == GoldBefore) FirebaseEvent::LogEvent("ClaimReward", {{"type", "ClaimNow"}});
}

void ClaimRewardPanel::OnClaimNotClose() {
    if (!IsOpen) {
        engine::Log::Info("[ClaimRewardPanel] claim while not open ignored");
        return;
    }
    PayGold();
    if (BtnClaim) BtnClaim->GetObject().SetActive(false);
}
