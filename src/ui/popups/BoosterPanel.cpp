/*
 * Carries a booster purchase from the button press to its end for whichever kind derives from it.
 * The stored-charge, video and gem routes check the time cap first, settle the payment, and then
 * call the kind's OnBuyDone, which is expected to end in FinishPurchase. That locks the gem and
 * video buttons and signals the booster bar; OnNativeLayout opens the bar with a callback that
 * unlocks them. Delayed callbacks hold a Handle to the popup and test it, since it may be gone by
 * then.
 */
#include "ui/popups/BoosterPanel.h"

#include <algorithm>
#include <climits>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "sdk/AdActionType.h"
#include "ui/NoticeUI.h"
#include "ui/Progressbar.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/ShopPanel.h"

using Rova::Models::AdActionType;

namespace {
template <class T>
void Show(const engine::Handle<T>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// ---------------------------------------------------------------- shared helpers

std::string BoosterPanel::StageText() { return "sg" + std::to_string(DataManager::StageNumber()); }

void BoosterPanel::ShowNoticeKey(const char* key) {
    if (auto* n = NoticeUI::Instance()) n->ShowNotice(Localization::Translate(key));
}

// Summed in 64 bits so a large time left cannot overflow. The cap itself is allowed: with `sec`
// 600 and `totalsec` 3600, 3000 seconds left pass and 3001 do not.
bool BoosterPanel::WithinCap() const { return (long long)TimeLeft() + sec <= totalsec; }

bool BoosterPanel::ButtonsTouchable() const { return !buttonsLocked_; }

void BoosterPanel::LockButtons(bool locked) {
    buttonsLocked_ = locked;
    if (btnGem) btnGem->SetInteractable(!locked);
    if (btnWatch) btnWatch->SetInteractable(!locked);
}

void BoosterPanel::ShowEffectUse() {
    if (!GOEffectUse) return;
    GOEffectUse->SetActive(true);
    engine::Handle<engine::Object> effect = GOEffectUse;
    engine::Engine::Get().DelayCall(
        EffectUseSeconds,
        [effect] {
            if (effect) effect->SetActive(false);
        },
        engine::TimeKind::Real);
}

void BoosterPanel::SetBar(int t, int cap, float width, float height) {
    if (!ImgProcess) return;
    // A cap of 0 or a negative time draws an empty bar; 900 of 3600 seconds at width 623 gives
    // 155.75.
    float share = cap > 0 ? float(t) / float(cap) : 0.f;
    if (!(share >= 0)) share = 0;
    if (auto* rt = ImgProcess->GetObject().GetComponent<engine::RectTransform>()) rt->SetSize({share * width, height});
}

void BoosterPanel::ReportEarnedAndSpent(const char* detail) {
    if (!ReportsBoosterFlow()) return;
    if (auto* d = DataManager::Instance()) {
        // One is added and one removed, so the held count ends where it began and only the two
        // reports remain.
        d->AddBoost(Kind(), 1, "Panel", detail);
        d->RemoveBoost(Kind(), 1, "Panel", detail);
    }
}

void BoosterPanel::ApplyLockNote(bool tutDone, const std::string& note) {
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!d || !res) return;
    if (d->CurrentStage() < res->UnlockButtonConfig.FastGiftUnlockStage && !tutDone) {
        Show(NotFree, false);
        if (TxtUnlock) {
            TxtUnlock->GetObject().SetActive(true);
            TxtUnlock->SetText(note);
        }
    }
}

// ---------------------------------------------------------------- enabling and opening

void BoosterPanel::OnEnable() {
    // 0 marks values never computed; afterwards only the text is rewritten and the amounts stay.
    if (sec == 0)
        CreateValue();
    else
        ShowAddTime();
    if (auto* t = RovaTracking::Instance(); t && *VideoPlacement())
        t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::show, VideoPlacement());
    engine::Handle<BoosterPanel> self(this);
    RestartCoroutine(native_, PopupNativeAd::ShowLaidOut(nativeAd, [self](bool withAd) {
        if (self) self->OnNativeLayout(withAd);
    }));
    if (LocksHudNativeAd())
        if (auto* hub = UIController::Instance(); hub && hub->nativeAd) hub->nativeAd->SetCollider(false);
}

void BoosterPanel::OnNativeLayout(bool withAd) {
    if (withAd) {
        if (!freeForm) Show(temp, true);
    } else {
        Show(temp, false);
    }
    engine::Handle<BoosterPanel> self(this);
    engine::Engine::Get().DelayCall(
        BarDelay,
        [self] {
            BoosterPanel* p = self.Get();
            // All of this is tested again because the popup may have closed or turned to its free
            // form during the delay; a kind of unset has no bar to open.
            if (!p || p->freeForm || !p->IsOpen || p->Kind() == TypeBooster::unset) return;
            const engine::Vec3 at = p->posProgressBar ? p->posProgressBar->Position() : engine::Vec3{};
            Progressbar::OpenProgressBar.Invoke(
                at, true, p->Kind(),
                [self] {
                    // Undoes the lock set by FinishPurchase once the bar reports its step.
                    if (self) self->LockButtons(false);
                },
                true);
        },
        engine::TimeKind::Real, &GetObject());
}

void BoosterPanel::OnOpen(bool isFree) {
    // Set ahead of the base open because the native ad layout callback reads it to choose what to
    // show.
    freeForm = isFree;
    PanelUIController::OnOpen();
    OnTextChange();
    Show(Free, freeForm);
    Show(NotFree, !freeForm);
    if (auto* hub = UIController::Instance(); hub && hub->nativeAd) hub->nativeAd->SetCollider(false);
}

// ---------------------------------------------------------------- purchases

void BoosterPanel::OnOpenNormal() {
    // This route can run before the popup was ever enabled, so the amounts may still be 0; `sec`
    // would then add no time to the booster.
    if (sec == 0) CreateValue();
    if (Charges() > 0 && WithinCap()) {
        ShowEffectUse();
        // Armed hidden and still, so the coming step counts for this kind.
        if (Kind() != TypeBooster::unset) Progressbar::OpenProgressBar.Invoke({0, 0, 0}, false, Kind(), nullptr, false);
        // A stored charge is really removed here, so ReportEarnedAndSpent is not called on this
        // route.
        TakeCharge();
        OnBuyDone(false);
        ReportPurchase("useNow");
        return;
    }
    OpenPaid();
}

void BoosterPanel::OnWatch() {
    // Tested before the video starts, so the player is not asked to watch one for time that would
    // not fit.
    if (!WithinCap()) {
        ShowNoticeKey("TIME_LIMIT");
        return;
    }
    const std::string placement = VideoPlacement();
    auto* t = RovaTracking::Instance();
    if (t && !placement.empty()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::click, placement);
    auto* a = AdsController::Instance();
    if (!a) {
        engine::Log::Warning("[BoosterPanel] no ad facade: no video to watch");
        return;
    }
    engine::Handle<BoosterPanel> self(this);
    a->ShowRewardVideo(
        [self, placement] {
            if (!self) return;
            self->OnBuyVideoDone();
            if (auto* tr = RovaTracking::Instance(); tr && !placement.empty())
                tr->AdViewVideoAd(DataManager::StageNumber(), AdActionType::view, placement);
        },
        nullptr);
}

void BoosterPanel::OnBuyVideoDone() {
    OnBuyDone(false);
    ReportEarnedAndSpent("Ads");
    ReportPurchase("watchVideo");
    if (*AdsViewedSource()) FirebaseEvent::LogEvent("ads_viewed", {{"source", AdsViewedSource()}});
    if (*VideoPlacement()) FirebaseEvent::LogEventAdReward(VideoPlacement(), StageText());
}

void BoosterPanel::OnBuy() {
    if (!WithinCap()) {
        ShowNoticeKey("TIME_LIMIT");
        return;
    }
    auto* d = DataManager::Instance();
    if (!d) return;
    const int price = GemPrice();
    // With the default price of 3, a balance of 2 leads to the gem shop with nothing spent; a
    // balance of 3 buys and leaves 0.
    if (d->Gem() < price) {
        if (auto* hub = UIController::Instance(); hub && hub->ShopPanel) hub->ShopPanel->OnGemShop();
        return;
    }
    d->SetGem(d->Gem() - price);
    if (auto* tc = TrackingController::Instance(); tc && *SpendGemSource()) tc->LogSpendGem(SpendGemSource(), price);
    OnBuyDone(false);
    ReportEarnedAndSpent("gem");
    ReportPurchase("useGem");
    if (auto* t = RovaTracking::Instance(); t && *SpendGemPlacement()) t->SpendGem(DataManager::StageNumber(), SpendGemPlacement(), price);
    AfterGemPurchase();
}

void BoosterPanel::OnBuyFree() {
    ReportEarnedAndSpent(FreeSourceDetail());
    OnBuyDone(true);
}

void BoosterPanel::FinishPurchase(bool close) {
    if (Kind() != TypeBooster::unset) {
        // Locked before the step is signalled: the bar's callback unlocks, and if it ran at once a
        // later lock would leave the buttons dead. A kind of unset has no bar to unlock them, so
        // it is not locked.
        LockButtons(true);
        Progressbar::SetPoint.Invoke();
    }
    if (close) OnClose();
    if (auto* hub = UIController::Instance(); hub && hub->ShowingBtn) hub->StopShowBtn();
}
