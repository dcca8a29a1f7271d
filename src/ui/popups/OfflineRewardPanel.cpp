/*
 * Runs one offline-gold offer from opening to follow-up. SetupData refuses or starts the offer,
 * then the player claims the plain amount or multiplies it through OnX2 or OnX3, which raise Gold
 * and start the count-up. The claim ends in ClaimCallback, which calls FollowUp to open the next
 * popup and move the saved claim counter. SentEvent tells FollowUp whether a multiplier was taken,
 * and offer_ lets video callbacks recognise an offer that has been replaced.
 */
#include "ui/popups/OfflineRewardPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/ShopPanel.h"

bool OfflineRewardPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.reciveOfflineEarning;
}

using engine::Log;

namespace {
constexpr const char* kTag = "[OfflineRewardPanel] ";
}

// Counters 0, 1 and 2 or more give 2, 3 and 5 here, and 3, 5 and 10 for gems. A negative counter
// is treated as 0.
int OfflineRewardPanel::VideoFactor(int rewardCount) { return rewardCount <= 0 ? 2 : rewardCount == 1 ? 3 : 5; }
int OfflineRewardPanel::GemFactor(int rewardCount) { return rewardCount <= 0 ? 3 : rewardCount == 1 ? 5 : 10; }

void OfflineRewardPanel::OnOpen() {
    ClaimRewardPanel::OnOpen();
    SentEvent = false;
}

void OfflineRewardPanel::OnEnable() {
    PanelUIController::OnEnable();
    RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
    if (auto* track = RovaTracking::Instance())
        track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::show, "OfflineReward");
    // This is the hub's own ad slot, not the popup's nativeAd handed to the routine above.
    if (auto* hub = uic(); hub && hub->nativeAd) hub->nativeAd->SetCollider(false);
}

void OfflineRewardPanel::SetVideoClickable(bool on) {
    if (BtnX2)
        if (auto* b = BtnX2->GetObject().GetComponent<engine::Button>()) b->SetInteractable(on);
}

void OfflineRewardPanel::SetupData(double gold) {
    auto* hub = uic();
    if (hub && hub->isBusy) {
        Log::Info(std::string(kTag) + "a tutorial holds the interface; the offline gold is dropped");
        return;
    }
    if (hub)
        for (auto* p : hub->listPanelsForBack)
            if (p && p != this && p->IsOpen) {
                Log::Info(std::string(kTag) + "another popup is open; the offline gold is dropped");
                return;
            }
    auto* data = dm();
    if (!data) {
        Log::Warning(std::string(kTag) + "no game state; the offline gold is dropped");
        return;
    }
    // From here the offer is accepted. The refusals above return before any member changes, so a
    // refused amount does not disturb an offer already showing.
    ++offer_;
    SentEvent = false;
    // The follow-up is set first: an auto-claim of 0 seconds claims inside the opening.
    engine::Handle<OfflineRewardPanel> self(this);
    ClaimCallback = [self] {
        if (self) self->FollowUp();
    };
    // The payout reads this counter again, and FollowUp moves it after the claim, so the label and
    // the multiplier agree.
    const int count = data->GD().OfflineRewardCount;
    if (TxtX2) TxtX2->SetText(Localization::Format("GET_X", {VideoFactor(count)}));
    if (TxtX3) TxtX3->SetText(Localization::Format("GET_X", {GemFactor(count)}));
    SetVideoClickable(true);
    ClaimRewardPanel::SetupData(gold, false, "offline_reward", "");
}

void OfflineRewardPanel::OnX2() {
    if (!IsOpen) return;
    // Disabled before the request, so a second tap cannot ask for another video while this one is
    // pending.
    SetVideoClickable(false);
    if (auto* track = RovaTracking::Instance())
        track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::click, "OfflineReward");
    auto* ads = AdsController::Instance();
    // The auto-claim waits while the video runs, so it cannot pay the plain amount meanwhile.
    StopAutoClaim();
    engine::Handle<OfflineRewardPanel> self(this);
    // Undoes the two steps above when no reward comes. The auto-claim restarts just for an open,
    // active popup that uses it, and not during a count-up, which leads to the claim by itself.
    auto resume = [self] {
        if (!self) return;
        self->SetVideoClickable(true);
        if (self->IsOpen && self->AutoClose && !self->CDoubleReward.IsRunning() &&
            self->GetObject().ActiveInHierarchy())
            self->RestartCoroutine(self->COnClaim, self->IOnClaim());
    };
    if (!ads) {
        Log::Warning(std::string(kTag) + "no ad facade; no video");
        resume();
        return;
    }
    const int offer = offer_;
    // The two callbacks are separate objects with their own copies of what they capture, so the
    // flag lives on the heap for the second to see what the first wrote.
    auto rewarded = std::make_shared<bool>(false);
    const bool shown = ads->ShowRewardVideo(
        [self, offer, rewarded] {
            // A claim may have closed the popup, or a newer offer may have replaced this one,
            // before the reward arrived. Paying then would multiply the wrong amount or pay twice.
            if (!self || self->offer_ != offer || !self->IsOpen) {
                Log::Info(std::string(kTag) + "video reward after the claim; nothing more paid");
                return;
            }
            *rewarded = true;
            self->StopAutoClaim();
            auto* data = self->dm();
            const int count = data ? data->GD().OfflineRewardCount : 0;
            if (data) ++data->GD().AdsShowCount;
            // With a counter of 1, gold of 1000 becomes 3000. Without game state the counter is
            // taken as 0 and the factor is 2.
            self->Gold = self->Gold * VideoFactor(count);
            const std::string stage = "sg" + std::to_string(DataManager::StageNumber());
            FirebaseEvent::LogEventOfflineReward("watchVideo", stage);
            FirebaseEvent::LogEvent("ads_viewed", {{"source", "OfflineReward"}});
            FirebaseEvent::LogEventAdReward("OfflineReward", stage);
            // Set before the count-up starts, because FollowUp reads it at the claim and would
            // otherwise log a plain claim and raise the counter for it.
            self->SentEvent = true;
            self->DoubleReward(self->GoldBefore, self->Gold, true);
            if (auto* track = RovaTracking::Instance())
                track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::view, "OfflineReward");
        },
        [self, offer, rewarded, resume] {
            if (!self || self->offer_ != offer) return;
            // After a reward the auto-claim stays stopped, since the count-up carries on to the
            // claim.
            if (*rewarded) self->SetVideoClickable(true);
            else resume();
        });
    // No video started, so the button and the auto-claim come back at once.
    if (!shown) resume();
}

void OfflineRewardPanel::OnX3() {
    if (!IsOpen) return;
    auto* data = dm();
    if (!data) return;
    // Exactly 5 gems is enough and leaves 0. Below that the gem shop opens and the gold stays as
    // it was.
    if (data->Gem() < GemPrice) {
        if (auto* hub = uic(); hub && hub->ShopPanel) hub->ShopPanel->OnGemShop();
        return;
    }
    StopAutoClaim();  // the count-up ends in the claim
    // With a counter of 2, gold of 1000 becomes 10000, and a player with 7 gems keeps 2.
    Gold = Gold * GemFactor(data->GD().OfflineRewardCount);
    data->SetGem(data->Gem() - GemPrice);
    if (auto* track = TrackingController::Instance()) track->LogSpendGem("offline_reward_x2", GemPrice);
    FirebaseEvent::LogEventOfflineReward("useGem", "sg" + std::to_string(DataManager::StageNumber()));
    SentEvent = true;
    DoubleReward(GoldBefore, Gold, true);
    CloseWithAction = true;
}

void OfflineRewardPanel::FollowUp() {
    auto* data = dm();
    auto* hub = uic();
    auto* res = gpr();
    if (!data) return;
    GameData& gd = data->GD();
    const int unlockStage = res ? res->featureUnlockConfig.DailyRewardUnlockStage : 0;
    // The login calendar goes first. RemoteNoti is not cleared on that path, so the push reward
    // stays pending for a later claim.
    if (gd.CanShowLoginReward && data->CurrentStage() >= unlockStage) {
        if (hub && hub->LoginRewardPanel) hub->LoginRewardPanel->OnOpen();
    } else if (res && res->RemoteNoti) {
        if (hub && hub->RewardPanel)
            hub->RewardPanel->SetupData(res->RemoteNotiABQty, res->RemoteNotiFGQty, res->RemoteNotiAMQty,
                                        res->RemoteNotiDRQty, res->RemoteNotiGemQty,
                                        Localization::Translate("NOTI_REMOTE_PUSH_TITLE"), nullptr, "");
        res->RemoteNoti = false;
    }
    if (!SentEvent) {
        FirebaseEvent::LogEventOfflineReward("claimNow", "sg" + std::to_string(DataManager::StageNumber()));
        ++gd.OfflineRewardCount;
    }
    // From 2 upward the counter takes an extra step, and past 6 it wraps to 0. Plain claims thus
    // go 0, 1, 3, 5 and back to 0 (5 becomes 6, then 7, then 0). With a multiplier 0 and 1 stay
    // put, while 3 becomes 4.
    if (gd.OfflineRewardCount >= 2) {
        ++gd.OfflineRewardCount;
        if (gd.OfflineRewardCount > MaxRewardCount) gd.OfflineRewardCount = 0;
    }
}
