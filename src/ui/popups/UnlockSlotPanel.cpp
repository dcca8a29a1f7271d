/*
 * Runs the popup for the next board slot, which has two views: an offer while the slot timer is
 * idle, and a countdown otherwise. Current() picks the table row by the number of slots already
 * unlocked, and the other steps take their prices and times from that row. Paying gold starts the
 * timer and switches to the countdown, which refreshes itself each real second and reprices the
 * gem skip. Gem payments go through PayGemsAndOpen, which marks the slot paid and has the board
 * tap it shortly after. The timer is kept in DataManager, so the view can be rebuilt from it at
 * the next opening.
 */
#include "ui/popups/UnlockSlotPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "foundation/ToolHelper.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "localization/Localization.h"
#include "ui/NoticeUI.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/ShopPanel.h"

// Both config flags must be on; without loaded resources the answer is false.
bool UnlockSlotPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeUnlockSlotPopup;
}

using engine::Log;
using Tallwick::Tools::ToolHelper;

namespace {

constexpr const char* kTag = "[UnlockSlotPanel] ";

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Shows at most three units, starting at the largest non-zero one, and leaves seconds out once
// days appear. For example, 3700 gives h = 1, m = 61 % 60 = 1 and s = 40, so "1h 1m 40s".
std::string UnlockSlotPanel::DurationText(int seconds) {
    // Negative input reads as "0s".
    seconds = std::max(0, seconds);
    const int d = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    if (d > 0) return Localization::FormatText("{0}d {1}h {2}m", {d, h, m});
    if (h > 0) return Localization::FormatText("{0}h {1}m {2}s", {h, m, s});
    if (m > 0) return Localization::FormatText("{0}m {1}s", {m, s});
    return Localization::FormatText("{0}s", {s});
}

// A true result also proves that dm() is non-null, which callers rely on when they use it without
// a check. `index` may already be written when the result is false.
bool UnlockSlotPanel::Current(int& index, Entry& out) const {
    auto* data = dm();
    auto* res = gpr();
    if (!data || !res) {
        Log::Warning(std::string(kTag) + "no game state or tables");
        return false;
    }
    index = data->GD().SlotUnlockedCount;
    // The five columns are parallel arrays, so each is checked for length before the row is read.
    const SlotDatabase& t = res->UnlockSlotCost;
    const size_t i = size_t(index);
    if (index < 0 || i >= t.Price.size() || i >= t.Time.size() || i >= t.CostGem.size() ||
        i >= t.GemTimePrice.size() || i >= t.TimeReduce.size()) {
        Log::Warning(std::string(kTag) + "the unlock table has no entry for slot " + std::to_string(index));
        return false;
    }
    out = {t.Price[i], t.Time[i], t.CostGem[i], t.GemTimePrice[i], t.TimeReduce[i]};
    return true;
}

// ---------------------------------------------------------------- opening

void UnlockSlotPanel::OnEnable() {
    PanelUIController::OnEnable();
    // A timer standing at exactly 0 counts too; UpdateStatus then closes the popup if it is open.
    if (auto* data = dm(); data && data->TimeUnlockSlot() >= 0) StartReduce();
}

void UnlockSlotPanel::OnOpen() {
    PanelUIController::OnOpen();
    if (!IsOpen) return;
    // Drops a countdown left from an earlier opening or started by OnEnable, and both views are
    // hidden so that just one is turned on below.
    StopAllCoroutines();
    Show(GOUnlock, false);
    Show(GOReduce, false);

    int i = 0;
    Entry e;
    if (!Current(i, e)) {
        OnClose();
        return;
    }
    if (dm()->TimeUnlockSlot() == DataManager::SlotUnlockIdle) {
        GoldWant = e.price;
        // The callback holds a handle rather than `this`, so it can test that the panel still
        // exists.
        engine::Handle<UnlockSlotPanel> self(this);
        // Keeps the gold button in step while the popup is open, for instance when gold comes in
        // and reaches the price.
        goldSub_ = dm()->OnGoldChange.Subscribe([self] {
            if (self) self->CheckBtnGold();
        });
        CheckBtnGold();
        if (TxtTotalTime) TxtTotalTime->SetText(DurationText(e.time));
        if (TxtGold) TxtGold->SetText(ToolHelper::FormatDouble(GoldWant));
        if (TxtGemUnlockNow) TxtGemUnlockNow->SetText(Constants::FormatNum(e.costGem));
        Show(GOUnlock, true);
    } else {
        StartReduce();
    }
    RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
}

void UnlockSlotPanel::CheckBtnGold() {
    auto* data = dm();
    // Gold equal to the price is enough, matching the check in OnUnlock.
    if (BtnGold && data) BtnGold->SetInteractable(data->Gold() >= GoldWant);
}

// ---------------------------------------------------------------- countdown view

void UnlockSlotPanel::StartReduce() {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    Show(GOReduce, true);
    if (auto* track = RovaTracking::Instance())
        track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::show, "ReduceTimeUnlockSlot");
    const int unlocked = dm()->GD().SlotUnlockedCount;
    // The two objects exclude each other: with 5 slots unlocked the continue button shows, with 6
    // the first-slot object does.
    Show(GOFirstSlot, unlocked > 5);
    Show(GOContinueBtn, unlocked < 6);
    // The table holds seconds and the label shows minutes: 1800 becomes 30.
    if (TxtMinute) TxtMinute->SetText(Localization::Format("REDUCE", {double(e.timeReduce) / 60.0}));
    // Called directly because IStatus waits a second before its first refresh, and the view would
    // show old values until then.
    UpdateStatus();
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(status_, IStatus());

    auto* ads = AdsController::Instance();
    const bool ready = ads && ads->IsRewardVideoAdsReady();
    // With a video ready the gem button moves aside to make room for the watch button; otherwise
    // it takes x = 0 alone.
    if (TfBtnGemReduce) {
        const engine::Vec3 p = TfBtnGemReduce->LocalPosition();
        TfBtnGemReduce->SetLocalPosition({ready ? SkipWithVideoX : 0.f, p.y, 0});
    }
    Show(TfBtnWatchReduce, ready);
}

// Has no end of its own: it runs until UpdateStatus or OnOpen stops the coroutines, or StartReduce
// restarts it.
engine::Routine UnlockSlotPanel::IStatus() {
    while (true) {
        co_await engine::WaitRealSeconds(1);
        UpdateStatus();
    }
}

void UnlockSlotPanel::UpdateStatus() {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    const int left = dm()->TimeUnlockSlot();
    // When time is up the popup closes and the refresh loop stops. The lines below still run,
    // leaving "0s", an empty bar and a GemWant of 0.
    if (left <= 0) {
        if (IsOpen) OnClose();
        StopAllCoroutines();
    }
    if (TxtTimeLeft) TxtTimeLeft->SetText(" " + DurationText(left));
    float ratio = 0;
    if (e.time > 0) {
        // With 150 s left of 600 the ratio is 0.25, and the bar is 690 * 0.25 = 172.5 wide.
        ratio = std::clamp(float(left) / float(e.time), 0.f, 1.f);
    } else if (left > 0) {
        Log::Warning(std::string(kTag) + "slot " + std::to_string(i) + " has no timer length; bar shown full");
        ratio = 1;
    }
    if (ImgProcess)
        if (auto* rect = ImgProcess->GetObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({BarWidth * ratio, BarHeight});
    const float share = e.time > 0 ? float(left) / float(e.time) : (left > 0 ? 1.f : 0.f);
    // The skip price falls with the time left and is rounded up: a share of 0.25 of 10 gems is
    // 2.5, so 3 gems.
    GemWant = left > 0 ? int(std::ceil(share * float(e.gemTimePrice))) : 0;
    if (TxtGem) TxtGem->SetText(Constants::FormatNum(GemWant));
}

// ---------------------------------------------------------------- actions

void UnlockSlotPanel::RefreshSlot(int index, bool openAfter) {
    auto* match = GameplayController::Instance();
    if (!match || index < 0 || index >= int(match->GridPlants.size()) || !match->GridPlants[size_t(index)]) {
        Log::Warning(std::string(kTag) + "no board slot " + std::to_string(index) + " to refresh");
        return;
    }
    // The delayed tap holds a handle, since the slot may be gone when the delay ends.
    engine::Handle<GridPlantController> slot(match->GridPlants[size_t(index)]);
    slot->SetupData(index);
    if (!openAfter) return;
    engine::Engine::Get().DelayCall(
        OpenSlotDelay,
        [slot] {
            if (slot) slot->OnBuy();
        },
        engine::TimeKind::Real);
}

// Affordability is checked again here, whatever state the button is in. The timer must be set
// before StartReduce, because UpdateStatus reads it and closes the popup at 0 or less.
void UnlockSlotPanel::OnUnlock() {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    auto* data = dm();
    if (data->TimeUnlockSlot() != DataManager::SlotUnlockIdle) {
        Log::Info(std::string(kTag) + "gold unlock while a timer runs; ignored");
        return;
    }
    GoldWant = e.price;
    if (data->Gold() < GoldWant) {
        if (auto* notice = NoticeUI::Instance()) notice->ShowNotice(Localization::Translate("ENOUGH_GOLD"));
        return;
    }
    data->UseGold(GoldWant, "unlock_slot", Localization::FormatText("slot_{0}", {i}));
    data->SetTimeUnlockSlot(e.time);
    RefreshSlot(i, false);
    Show(GOUnlock, false);
    StartReduce();
}

// Shared by the three gem actions; a price of 0 passes the balance check and opens the slot
// without cost. `firebaseType` may be null, which skips the Firebase events.
void UnlockSlotPanel::PayGemsAndOpen(int price, const char* firebaseType) {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    auto* data = dm();
    if (data->Gem() < price) {
        if (auto* hub = uic(); hub && hub->ShopPanel) hub->ShopPanel->OnGemShop();
        return;
    }
    data->SetGem(data->Gem() - price);
    if (auto* track = TrackingController::Instance()) track->LogSpendGem("unlock_slot_now", price);
    if (auto* track = RovaTracking::Instance()) track->SpendGem(DataManager::StageNumber(), "UnlockSlot", price);
    OnClose();
    // The paid mark is set before RefreshSlot, so it is in place when the slot is set up and
    // tapped. `i` was read before payment, so the slot that was priced is the one opened.
    data->SetTimeUnlockSlot(DataManager::SlotUnlockPaid);
    if (firebaseType) {
        FirebaseEvent::LogEvent("UnlockSlot", {{"stage", "sg" + std::to_string(DataManager::StageNumber())}, {"type", firebaseType}});
        FirebaseEvent::LogEvent("ads_viewed", {{"source", "UnlockSlot"}});
    }
    RefreshSlot(i, true);
}

void UnlockSlotPanel::OnUnlockNow() {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    // The full price applies just before a timer starts; a running one is skipped through OnGem.
    if (dm()->TimeUnlockSlot() != DataManager::SlotUnlockIdle) {
        Log::Info(std::string(kTag) + "unlock-now while a timer runs; ignored");
        return;
    }
    PayGemsAndOpen(e.costGem, nullptr);
}

void UnlockSlotPanel::OnGem() {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    // The price of the state the timer is in now, never a price left over from another opening.
    const int timer = dm()->TimeUnlockSlot();
    // Stays 0 when the timer is neither running nor idle.
    int price = 0;
    if (timer > 0) {
        // Recomputes GemWant for this moment, as the last refresh may be up to a second old.
        UpdateStatus();
        price = GemWant;
    } else if (timer == DataManager::SlotUnlockIdle) {
        price = e.costGem;
    }
    PayGemsAndOpen(price, "use gem");
}

void UnlockSlotPanel::OnTutorialGem() {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    PayGemsAndOpen(std::max(0, GemWant), "use gem");
}

void UnlockSlotPanel::OnWatch() {
    int i = 0;
    Entry e;
    if (!Current(i, e)) return;
    if (auto* track = RovaTracking::Instance())
        track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::click, "ReduceTimeUnlockSlot");
    auto* ads = AdsController::Instance();
    if (!ads) {
        Log::Warning(std::string(kTag) + "no ad facade; no video");
        return;
    }
    engine::Handle<UnlockSlotPanel> self(this);
    // Copied now, because by the end of the video the next slot may be another one with its own
    // reduction.
    const int slot = i, reduce = e.timeReduce;
    ads->ShowRewardVideo(
        [self, slot, reduce] {
            auto* data = DataManager::Instance();
            if (!self || !data) return;
            // Only the timer the video was watched for, and only while it still runs.
            if (data->GD().SlotUnlockedCount != slot || data->TimeUnlockSlot() <= 0) {
                Log::Info(std::string(kTag) + "video reward for a timer that is no longer running; nothing taken off");
            } else {
                // The timer stops at 0: 1000 s left less 1800 gives 0. A negative table value
                // takes nothing off.
                data->SetTimeUnlockSlot(std::max(0, data->TimeUnlockSlot() - std::max(0, reduce)));
            }
            const std::string stage = "sg" + std::to_string(DataManager::StageNumber());
            FirebaseEvent::LogEvent("UnlockSlot", {{"stage", stage}, {"type", "watch ad"}});
            FirebaseEvent::LogEventAdReward("ReduceTimeUnlockSlot", stage);
            // The popup may have closed during the video, for example when the countdown ran out.
            if (self->IsOpen) self->OnClose();
            if (auto* track = RovaTracking::Instance())
                track->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::view, "ReduceTimeUnlockSlot");
        },
        nullptr);
}

void UnlockSlotPanel::OnClose() {
    PanelUIController::OnClose(false);
    // Gives up the gold subscription; OnOpen takes a new one when the timer is idle.
    goldSub_ = {};
}
