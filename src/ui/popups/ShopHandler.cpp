/*
 * Runs a daily offer tab whose counter decides between the free button, the video button and a
 * countdown to midnight. Enabling the tab calls the virtual Check; CheckCounter draws a given
 * count and posts the state on the message bus, and ICountDown calls Check again once midnight has
 * passed. A video claim goes through PlayVideo and ends in the virtual OnWatchDone.
 */
#include "ui/popups/ShopHandler.h"

#include <any>
#include <cmath>
#include <string>

#include "ads/AdsController.h"
#include "analytics/RovaTracking.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "foundation/Constants.h"
#include "foundation/Message.h"
#include "foundation/MessageManager.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/TypeHandle.h"
#include "ui/UIController.h"
#include "ui/popups/ShopPanel.h"

void ShopHandler::OnEnable() { Check(false); }

void ShopHandler::EnableNotify() {
    if (notify) notify->SetActive(true);
}

void ShopHandler::DisableNotify() {
    if (notify) notify->SetActive(false);
}

engine::DateTime ShopHandler::NewDay(const engine::DateTime& now) { return now.Date().AddDays(1); }

double ShopHandler::GetSecondsLeft() {
    const engine::DateTime now = engine::WallClock::Current().Now();
    return Constants::ConvertToUnixTime(NewDay(now)) - Constants::ConvertToUnixTime(now);
}

std::string ShopHandler::CountDownText(double seconds) {
    // Fractions are cut off, and a negative, NaN or infinite span counts as zero and reads 0s. For
    // example 90061 seconds gives 1d 1h, with the minute and second dropped, and 3725 gives 1h 2m
    // 5s.
    const long long s = std::isfinite(seconds) && seconds > 0 ? (long long)seconds : 0;
    const long long d = s / 86400, h = s % 86400 / 3600, m = s % 3600 / 60, sec = s % 60;
    std::string left;
    if (d > 0)
        left = Localization::FormatText("{0}d {1}h", {std::to_string(d), std::to_string(h)});
    else if (h > 0)
        left = Localization::FormatText("{0}h {1}m {2}s", {std::to_string(h), std::to_string(m), std::to_string(sec)});
    else if (m > 0)
        left = Localization::FormatText("{0}m {1}s", {std::to_string(m), std::to_string(sec)});
    else
        left = std::to_string(sec) + "s";
    return Localization::Translate("AVAILABLE") + "\n" + left;
}

// Count 0 offers the free claim and 1 the video claim; above 1 both are used up and the countdown
// runs, unless isStart holds it back or the tab is inactive.
void ShopHandler::CheckCounter(int count, TypeReward kind, bool isStart) {
    const bool free = count == 0;
    const bool watch = count == 1;
    if (btnFree) btnFree->GetObject().SetActive(free);
    if (btnWatch) btnWatch->GetObject().SetActive(watch);
    if (txtTime) txtTime->GetObject().SetActive(false);
    if (watch) {
        if (txtClaim)
            txtClaim->SetText(
                Localization::FormatText("{1} {0}/1", {std::to_string(count - 1), Localization::Translate("CLAIM")}));
        // Offline the video button stays visible but cannot be pressed.
        if (btnWatch) btnWatch->SetInteractable(engine::Device::IsOnline());
    }
    // Both values travel as plain ints, the first form ShopPanel tries when reading them. Any
    // count other than 0 reports the dot as off.
    if (auto* bus = MessageManager::Instance())
        bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup,
                                 {std::any(int(free ? TypeHandle::onEnable : TypeHandle::onDisble)), std::any(int(kind))}));
    if (count > 1 && !isStart && GetObject().ActiveInHierarchy()) RestartCoroutine(runTimeLoading, ICountDown());
}

engine::Routine ShopHandler::ICountDown() {
    if (txtTime) {
        txtTime->GetObject().SetActive(true);
        txtTime->SetText("");
    }
    // Midnight is fixed once before the loop. Computed anew on each pass it would jump a day ahead
    // at midnight, and the span would never fall below zero.
    const double target = Constants::ConvertToUnixTime(NewDay(engine::WallClock::Current().Now()));
    for (;;) {
        const double span = target - Constants::NowStamp();
        if (span < 0) break;
        if (txtTime) txtTime->SetText(CountDownText(span));
        co_await engine::WaitRealSeconds(1);
    }
    co_await engine::WaitRealSeconds(1);
    if (auto* factory = DataFactory::Instance())
        factory->SetLastOnlineDay(engine::WallClock::Current().Now().DayOfYear());
    else
        engine::Log::Warning("[ShopHandler] no DataFactory; the day's counters are not reset");
    auto* ui = UIController::Instance();
    const ShopPanel* shop = ui ? ui->ShopPanel.Get() : nullptr;
    // With the shop closed this passes true, the isStart value for which CheckCounter starts no
    // countdown.
    Check(!(shop && shop->IsOpen));
}

void ShopHandler::PlayVideo(const char* where) {
    const int stage = DataManager::Instance() ? DataManager::Instance()->CurrentStage() + 1 : 1;
    auto* track = RovaTracking::Instance();
    if (track) track->AdViewVideoAd(stage, Rova::Models::AdActionType::click, where);
    // The tab may be destroyed while the video plays, so the callback tests a handle instead of
    // using a bare this.
    engine::Handle<ShopHandler> self(this);
    if (auto* ads = AdsController::Instance())
        ads->ShowRewardVideo(
            [self] {
                if (self) self->OnWatchDone();
            },
            nullptr);
    else
        engine::Log::Warning(std::string("[ShopHandler] no ad controller; no video for ") + where);
    if (track) track->AdViewVideoAd(stage, Rova::Models::AdActionType::view, where);
}
