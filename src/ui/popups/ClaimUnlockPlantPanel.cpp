/*
 * Shows a newly reached plant and pays its gem prize through ClaimCallback, which SetupData
 * installs last. The claim button, the auto-claim, Back and the bonus video all close the popup
 * and reach that callback, which reads gemReward only when it runs. The doubling video therefore
 * just raises gemReward and then claims. While a video is up the countdowns are stopped, and
 * videoPaid_ keeps a second reward or a late resume from acting. The claim animator's state
 * decides which buttons show, except at bonus levels, where it is disabled.
 */
#include "ui/popups/ClaimUnlockPlantPanel.h"

#include <algorithm>
#include <utility>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "audio/SoundController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/Extensions.h"
#include "foundation/ToolHelper.h"

using Tallwick::Tools::ToolHelper;
#include "gameplay/GameplayController.h"
#include "gameplay/PlantShowUpType.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"

using engine::Log;
using Rova::Models::AdActionType;

namespace {

constexpr const char* kTag = "[ClaimUnlockPlantPanel] ";

void SetActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Without the resource object the answer is false; otherwise both the general switch and this
// popup's own switch must be on.
bool ClaimUnlockPlantPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner &&
           res->collapsibeBannerConfig.closeUnlockNewPlantPopup;
}

void ClaimUnlockPlantPanel::OnEnable() {
    ClaimRewardPanel::OnEnable();
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::show, "UnlockPlant");
    if (auto* ui = UIController::Instance())
        if (ui->nativeAd) ui->nativeAd->SetCollider(false);
}

// The animator can change state outside this class, as when the base countdown plays "ShowClaim",
// so the state is polled and the buttons follow a change. A disabled animator is skipped, which
// keeps both buttons hidden at bonus levels.
void ClaimUnlockPlantPanel::Update() {
    auto* anim = AnimShowBtnClaim.Get();
    if (!anim || !anim->Enabled()) return;
    if (anim->CurrentStateName() != shownState_) ApplyButtonState();
}

void ClaimUnlockPlantPanel::ApplyButtonState() {
    auto* anim = AnimShowBtnClaim.Get();
    if (!anim || !anim->Enabled()) return;
    // Stored even when no branch below matches, so an unknown state leaves the buttons as they are
    // and is not applied again on each frame.
    shownState_ = anim->CurrentStateName();
    if (shownState_ == "IdleClaim") {
        SetActive(btnClaim, true);
        SetActive(btnX2, false);
    } else if (shownState_ == "IdleWatch") {
        SetActive(btnClaim, false);
        SetActive(btnX2, true);
    } else if (shownState_ == "ShowClaim") {
        SetActive(btnClaim, true);
        SetActive(btnX2, true);
    }
}

// A level without a skeleton leaves the graphic as it was. This also covers the merge pair of
// level 0, which asks for level -1.
void ClaimUnlockPlantPanel::ShowPlant(engine::SkeletonGraphic* ske, int level) {
    if (!ske) return;
    auto* res = GamePlayResource::Instance();
    auto data = res && level >= 0 ? res->GetPlantSkeleton(level) : nullptr;
    if (!data) {
        Log::Warning(std::string(kTag) + "no skeleton for plant level " + std::to_string(level));
        return;
    }
    ske->SetSkeletonData(data->Name());
    ske->SetAnimation(0, "idleL", true);
}

void ClaimUnlockPlantPanel::OpenNative() {
    if (!GetObject().ActiveInHierarchy()) return;
    auto* d = DataManager::Instance();
    // The frame's cover shows with the ad only once the first play is over.
    engine::Handle<engine::Object> cover = d && d->DoneHardTut() ? temp : engine::Handle<engine::Object>{};
    // Runs as a routine, which is why a hidden popup returns above.
    RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, cover));
}

// The order matters: the texts and the prize are filled in, the base opens the popup, the timers
// start, and the payout callback is installed at the end, after the base has reset ClaimByAction.
void ClaimUnlockPlantPanel::SetupData(int level, std::function<void()> action) {
    action_ = std::move(action);
    levelPlant = level;
    const bool bonus = level >= BonusFromLevel;
    SetActive(P1, true);
    SetActive(P2, bonus);
    if (TxtCloseTime) TxtCloseTime->GetObject().SetActive(!bonus);
    if (BtnClaim) BtnClaim->SetInteractable(true);
    if (BtnWatch) BtnWatch->SetInteractable(true);
    if (TxtWatch) TxtWatch->SetText(Localization::Format("GET_X", {2}));
    // Drops a callback left from an earlier opening before the popup opens again.
    ClaimCallback = nullptr;

    auto* res = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    const PlantData* data = nullptr;
    // Outside the table data stays null: damage and fire rate show 0, and the prize is 0 with its
    // text hidden.
    if (res && level >= 0 && size_t(level) < res->PlantDatas.size()) data = &res->PlantDatas[size_t(level)];
    if (!data) Log::Warning(std::string(kTag) + "no plant data for level " + std::to_string(level) + "; no gem prize");
    if (TxtLevel) TxtLevel->SetText(Localization::Format("LEVEL", {level + 1}));
    static const char* const skills[] = {"SLOW DOWN ENEMY", "DOUBLE DAMAGE", "STUN ENEMY"};
    // The three skills repeat by level: level 4 gives index 1, "DOUBLE DAMAGE". Adding 3 keeps a
    // negative level in range, as -1 gives 2.
    if (TxtSkill) TxtSkill->SetText(skills[((level % 3) + 3) % 3]);
    if (TxtSkillPercent) {
        const float chance = res && level >= 0 && size_t(level) < res->SkillChance.size() ? res->SkillChance[size_t(level)] : 0;
        TxtSkillPercent->SetText(ToolHelper::FormatDouble(double(chance)) + "%");
    }
    if (TxtDmg) TxtDmg->SetText(ToolHelper::FormatDouble(data ? data->Damage : 0));
    if (TxtFirerate) TxtFirerate->SetText(Extensions::TwoDecimals(data ? data->Firerate : 0));
    if (bonus) {
        // With the animator off, neither Update nor ApplyButtonState can bring the two buttons
        // back.
        if (AnimShowBtnClaim) AnimShowBtnClaim->SetEnabled(false);
        SetActive(btnClaim, false);
        SetActive(btnX2, false);
        const int b = dm ? dm->VideoLevelPlant() : 0;
        // The bonus plant is one above VideoLevelPlant and its label counts from 1: with b at 5 it
        // is plant 6, shown as level 7.
        if (TxtLevel_Bonus) TxtLevel_Bonus->SetText(Localization::Format("LEVEL", {b + 2}));
        ShowPlant(SkePlant_Bonus.Get(), b + 1);
    } else {
        if (AnimShowBtnClaim) AnimShowBtnClaim->SetEnabled(true);
        SetActive(btnClaim, true);
        SetActive(btnX2, true);
    }
    if (TxtGold) TxtGold->GetObject().SetActive(false);
    gemReward = data ? std::max(0, data->GemPrizeUnlock) : 0;
    if (TxtGem) {
        TxtGem->SetText(std::to_string(gemReward));
        TxtGem->GetObject().SetActive(gemReward != 0);
    }
    if (auto* sound = SoundController::Instance()) sound->PlaySound("unlock_plant");
    // An amount of 0 makes the base open the popup and return before its own auto-claim; the
    // countdown is chosen below instead.
    ClaimRewardPanel::SetupData(0, false, "unlock_plant", "");

    videoPaid_ = false;
    resume_.Kill();
    autoClaimStart_.Kill();
    const bool online = engine::Device::InternetReachability() != engine::Device::Reachability::None;
    // Levels 0 to 3, or any level offline, play the claim state, and the auto-claim follows after
    // 0.25 s except at level 1 and at bonus levels. Online, levels 4 to 8 offer the video first
    // and reveal the claim after the 3-2-1. Online bonus levels take neither branch and so start
    // no countdown.
    if (level < VideoFromLevel || !online) {
        if (AnimShowBtnClaim) AnimShowBtnClaim->Play("IdleClaim");
        if (level != 1 && !bonus) {
            engine::Handle<ClaimUnlockPlantPanel> self(this);
            autoClaimStart_ = engine::Engine::Get().DelayCall(
                CountdownStartDelay,
                [self] {
                    if (self && self->IsOpen && self->GetObject().ActiveInHierarchy())
                        self->RestartCoroutine(self->COnClaim, self->IOnClaim());
                },
                engine::TimeKind::Real, &GetObject());
        }
    } else if (!bonus) {
        if (AnimShowBtnClaim) AnimShowBtnClaim->Play("IdleWatch");
        CountdownBtnClaim(BtnWatch.Get());
    }
    // Applied here as well, so the buttons match the state just played without waiting for the
    // next Update.
    ApplyButtonState();

    // The merge: the two plants of the level below become the new one.
    ShowPlant(SkePlant.Get(), level);
    ShowPlant(SkePlant1.Get(), level - 1);
    ShowPlant(SkePlant2.Get(), level - 1);
    if (auto* fx = SkeEffectMerge.Get()) fx->SetAnimation(0, "animation", false);
    OpenNative();

    // The payout, once, after whichever claim or close.
    engine::Handle<ClaimUnlockPlantPanel> self(this);
    // gemReward is read when this runs, not captured now, so a prize of 5 doubled by the video is
    // paid as 10.
    ClaimCallback = [self] {
        if (!self) return;
        auto* ui = UIController::Instance();
        if (self->gemReward > 0 && ui) {
            const engine::Vec3 at = self->TxtGem ? self->TxtGem->GetObject().Position() : engine::Vec3{};
            ui->AddGem(self->gemReward, {at.x, at.y}, true);
            if (auto* t = TrackingController::Instance()) t->LogEarnGem("unlock_plant", self->gemReward);
        } else if (self->gemReward > 0) {
            Log::Warning(std::string(kTag) + "no interface hub; the gem prize is not paid");
        }
        auto* d = DataManager::Instance();
        auto* r = GamePlayResource::Instance();
        // With StageStartShowFullWave at 10 the ad needs CurrentStage to be 9 or more. It also
        // needs a claim by button: the auto-claim, Back and the bonus video leave ClaimByAction
        // false.
        if (d && r && r->AdsConfig.StageStartShowFullWave - 2 < d->CurrentStage() && self->ClaimByAction &&
            d->CanShowInterstitialAds()) {
            // A copy of the action, so the ad's callback works even if the popup is gone by then.
            auto after = self->action_;
            d->ShowInterstitialAds([after] {
                if (after) after();
                if (auto* t = RovaTracking::Instance()) t->AdViewedIntestitialAd(DataManager::StageNumber(), "UnlockPlant");
            });
        }
        if (ui) ui->CheckButtons();
    };
}

// The shared way out: it closes, pays through the claim callback and then runs `after`, both once
// the close delay is over. The IsOpen check makes a second tap do nothing.
void ClaimUnlockPlantPanel::CloseThen(std::function<void()> after) {
    if (!IsOpen) {
        Log::Info(std::string(kTag) + "claim while not open ignored");
        return;
    }
    const double delay = CloseOnClaim ? OnClose(false) : 0;
    RunClaimCallbackAfter(delay);
    if (!after) return;
    if (delay <= 0) {
        after();
        return;
    }
    engine::Engine::Get().DelayCall(delay, std::move(after), engine::TimeKind::Real, &GetObject());
}

void ClaimUnlockPlantPanel::OnClaim() {
    auto* d = DataManager::Instance();
    // Logged before CloseThen, and only while open, since CloseThen would refuse a claim on a
    // closed popup.
    if (auto* track = RovaTracking::Instance(); track && IsOpen)
        track->EarnGem((d ? d->CurrentStage() : 0) + 1, "PlayGame", "UnlockNewPlant", gemReward);
    CloseThen(nullptr);
}

void ClaimUnlockPlantPanel::OnClaimBtnUnLockPlant() {
    if (!IsOpen) return;
    // Stops the auto-claim and a running gem count, so neither claims again behind this one.
    StopAllCoroutines();
    ClaimByAction = true;
    OnClaim();
}

void ClaimUnlockPlantPanel::OnClaimX2() {
    auto* ad = AdsController::Instance();
    if (!ad || !IsOpen || videoPaid_) return;
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::click, "UnlockPlant");
    // Nothing claims the single prize while the video shows.
    StopCountDownClaim();
    StopAutoClaim();
    autoClaimStart_.Kill();
    resume_.Kill();
    engine::Handle<ClaimUnlockPlantPanel> self(this);
    const bool shown = ad->ShowRewardVideo(
        [self] {
            // A reward that arrives after the popup closed, or a second one, changes nothing.
            if (!self || !self->IsOpen || self->videoPaid_) return;
            self->videoPaid_ = true;
            // The close callback may have come first. Its pending resume is killed here, and a
            // countdown it has already restarted is stopped next.
            self->resume_.Kill();
            self->StopAutoClaim();
            self->StopCountDownClaim();
            if (self->BtnClaim) self->BtnClaim->SetInteractable(false);
            if (self->BtnWatch) self->BtnWatch->SetInteractable(false);
            const int before = self->gemReward;
            self->gemReward *= 2;
            self->Gold *= 2;
            const int stage = DataManager::StageNumber();
            FirebaseEvent::LogEvent("ClaimReward", {{"type", "X2"}});
            FirebaseEvent::LogEventAdReward("UnlockPlant", "sg" + std::to_string(stage));
            if (auto* t = RovaTracking::Instance()) t->EarnGem(stage, "VideoAd", "UnlockNewPlant", self->gemReward);
            if (auto* d = DataManager::Instance()) d->GD().X2UnlockPlantRewardCount = 0;
            if (self->GetObject().ActiveInHierarchy()) {
                // ICountGem ends by claiming; a hidden popup cannot run it, so the other branch
                // writes the total and claims at once.
                self->RestartCoroutine(self->countGem_, self->ICountGem(before, self->gemReward));
            } else {
                if (self->TxtGem) self->TxtGem->SetText(std::to_string(self->gemReward));
                self->OnClaimBtnUnLockPlant();
            }
            FirebaseEvent::LogEvent("ads_viewed", {{"source", "ClaimReward"}});
            if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(stage, AdActionType::view, "UnlockPlant");
        },
        [self] {
            // A reward lands a moment after the close; without one the countdown comes back.
            if (!self) return;
            self->resume_ = engine::Engine::Get().DelayCall(
                ResumeAfterVideo,
                [self] {
                    if (self) self->ResumeCountdown();
                },
                engine::TimeKind::Real, &self->GetObject());
        });
    // The countdowns were stopped above, so when no video starts they have to be brought back
    // here.
    if (!shown) ResumeCountdown();
}

// Goes straight to both buttons and the auto-claim, without a second 3-2-1.
void ClaimUnlockPlantPanel::ResumeCountdown() {
    if (!IsOpen || videoPaid_ || !GetObject().ActiveInHierarchy()) return;
    if (AnimShowBtnClaim) AnimShowBtnClaim->Play("ShowClaim");
    ApplyButtonState();
    if (TxtClaimTime) TxtClaimTime->SetText("");
    RestartCoroutine(COnClaim, IOnClaim());
}

engine::Routine ClaimUnlockPlantPanel::ICountGem(int from, int to) {
    auto& eng = engine::Engine::Get();
    const double start = eng.RealTime();
    for (;;) {
        // Progress follows real time: counting from 10 to 20 over 0.5 s shows 15 at 0.25 s. The
        // cap at 1 makes the last pass write the exact total before the loop ends.
        const double t = std::min(1.0, (eng.RealTime() - start) / GemCountSeconds);
        if (TxtGem) TxtGem->SetText(std::to_string(from + int((to - from) * t)));
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
    OnClaimBtnUnLockPlant();
}

void ClaimUnlockPlantPanel::WatchBonusPlant() {
    auto* ad = AdsController::Instance();
    if (!ad || !IsOpen) return;
    engine::Handle<ClaimUnlockPlantPanel> self(this);
    ad->ShowRewardVideo(
        [self] {
            if (!self || !self->IsOpen) return;
            // The gem prize is paid on this way out too; the plant is added after the close.
            self->CloseThen([] {
                auto* gpc = GameplayController::Instance();
                auto* d = DataManager::Instance();
                if (!gpc || !d) {
                    Log::Warning(std::string(kTag) + "no match; the bonus plant is lost");
                    return;
                }
                // Read again after the close, so it follows VideoLevelPlant at that moment and not
                // the value shown at opening.
                const int level = d->VideoLevelPlant() + 1;
                if (!gpc->AddPlant(PlantShowUpType::Auto, level, false, PlantShowUpType::None, -1))
                    gpc->dropPrizePlant = level;  // the drone brings it later
            });
        },
        nullptr);
}

// Leaving pays the prize like a claim, but does not count as a claim by button.
void ClaimUnlockPlantPanel::Back() { CloseThen(nullptr); }

void ClaimUnlockPlantPanel::OnAddMultiplier() {
    auto* d = DataManager::Instance();
    if (d && d->HighestPlantLevel() > 3) ++d->GD().X2UnlockPlantRewardCount;
}
