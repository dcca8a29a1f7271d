/*
 * Offers a gem amount that the player takes as it stands or doubles by a reward video, then adds
 * it to the saved balance. SetupData arms the panel by clearing paid_, and both routes end in Pay,
 * which sets that flag before it touches the balance, so a late tap or ad callback after payment
 * changes nothing. GemEarn is the amount they share: doubling raises it before Pay reads it.
 */
#include "ui/popups/DoubleGemPanel.h"

#include <string>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "ui/ScaleButton.h"
#include "ui/popups/PopupNativeAd.h"

void DoubleGemPanel::SetButtons(bool on) {
    if (BtnClaim) BtnClaim->SetInteractable(on);
    if (BtnWatch) BtnWatch->SetInteractable(on);
}

void DoubleGemPanel::SetupData(int gem) {
    if (gem < 0) {
        engine::Log::Warning("[DoubleGemPanel] negative gem amount " + std::to_string(gem) + "; shown as 0");
        gem = 0;
    }
    SetButtons(true);
    OnOpen();
    paid_ = false;
    GemEarn = gem;
    if (TxtGem) TxtGem->SetText(std::to_string(gem));
    OpenNative();
}

void DoubleGemPanel::Pay(const char* type) {
    if (paid_) return;
    paid_ = true;
    auto* dm = DataManager::Instance();
    if (!dm) {
        engine::Log::Warning("[DoubleGemPanel] no DataManager; the gems are not paid");
        return;
    }
    dm->SetGem(dm->Gem() + GemEarn);
    FirebaseEvent::LogEvent("FreeGem", {{"type", type}, {"stage", "st" + std::to_string(dm->CurrentStage())}});
}

void DoubleGemPanel::OnClaim() {
    if (paid_) return;
    SetButtons(false);
    OnClose();
    Pay("watch1Time");
}

void DoubleGemPanel::OnWatch() {
    if (paid_) return;
    auto* ads = AdsController::Instance();
    // The video's callbacks can run after this method has returned, so they hold a handle and test
    // it instead of relying on a raw pointer to the panel.
    engine::Handle<DoubleGemPanel> self(this);
    // Locked before the request, so the player can neither claim nor ask for a second video while
    // this one is under way.
    SetButtons(false);
    const bool shown = ads && ads->ShowRewardVideo(
                                  [self] {
                                      if (self) self->OnWatchDone();
                                  },
                                  [self] {
                                      // Failed to show or closed without its reward: the player
                                      // can take the gems or try again.
                                      auto* a = AdsController::Instance();
                                      // While a reward is still pending the buttons stay locked;
                                      // otherwise a claim could pay the single amount first, and
                                      // the arriving reward would then find paid_ set and double
                                      // nothing.
                                      if (self && !self->paid_ && !(a && a->RewardPending())) self->SetButtons(true);
                                  });
    if (!shown) SetButtons(true);
}

void DoubleGemPanel::OnWatchDone() {
    if (paid_) return;
    SetButtons(false);
    if (GetObject().ActiveInHierarchy()) {
        RestartCoroutine(claimX2_, IClaimX2());
    } else {
        // Hidden meanwhile: nothing to count up on, so the doubled amount is paid at once.
        GemEarn *= 2;
        Pay("watch2Time");
    }
}

engine::Routine DoubleGemPanel::IClaimX2() {
    // Fixed before the loop because GemEarn itself grows: 5 gems give a target of 10, reached in
    // five steps of 0.1 s, and payment follows 1 s after the last step.
    const int target = GemEarn * 2;
    while (GemEarn < target) {
        ++GemEarn;
        if (TxtGem) TxtGem->SetText(Constants::FormatNum(GemEarn));
        co_await engine::WaitRealSeconds(CountStep);
    }
    co_await engine::WaitRealSeconds(PayDelay);
    OnClose();
    Pay("watch2Time");
}

void DoubleGemPanel::OpenNative() {
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
}

void DoubleGemPanel::ShowNativeAdsPopup() {
    auto* ad = nativeAd.Get();
    if (!ad) return;
    // The callbacks capture a copy of this handle rather than the panel, so they don't depend on
    // the panel still existing.
    engine::Handle<engine::Object> t = temp;
    ad->ShowNativeAdsPopup(
        [t] {
            if (t) t->SetActive(true);
        },
        [t] {
            if (t) t->SetActive(false);
        });
}
