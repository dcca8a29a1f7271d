/*
 * Offers gold or gems for a rewarded video. Opening fixes the gold amount in CoinGet and shows it;
 * the watch methods start a video, and their reward callbacks close the popup, pay and log. Those
 * callbacks run later, so they hold a handle to the panel and look the managers up again instead
 * of keeping pointers.
 */
#include "ui/popups/MoneyTreePanel.h"

#include <string>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/ToolHelper.h"
#include "gameplay/TutorialGate.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"

using Tallwick::Tools::ToolHelper;

namespace {
std::string StageText() {
    auto* dm = DataManager::Instance();
    return "st" + std::to_string(dm ? dm->CurrentStage() : 0);
}
}  // namespace

bool MoneyTreePanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeLuckyMoneyPopup;
}

void MoneyTreePanel::OnOpen() {
    // Returning before the base call keeps the popup closed and leaves CoinGet as it was.
    if (TutorialGate::LayerShown()) return;
    PanelUIController::OnOpen();
    auto* ui = UIController::Instance();
    // A best plant costing 1500 gives 3000; without the interface hub the offer is 0.
    CoinGet = 2 * (ui ? ui->HighestPlantCost() : 0);
    if (TxtCoin) TxtCoin->SetText(ToolHelper::FormatDouble(CoinGet));
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
}

void MoneyTreePanel::OnWatchGold() {
    auto* ads = AdsController::Instance();
    if (!ads) return;
    engine::Handle<MoneyTreePanel> self(this);
    ads->ShowRewardVideo(
        [self] {
            // Gold needs the panel, which holds the amount and the place the coins start from, so
            // nothing is paid once it is gone.
            if (!self) return;
            self->OnClose();
            auto* ui = UIController::Instance();
            if (!ui) {
                engine::Log::Warning("[MoneyTreePanel] no interface hub; the gold is not paid");
                return;
            }
            const engine::Vec3 from = self->TxtCoin ? self->TxtCoin->GetObject().Position() : engine::Vec3{};
            ui->AddGold(self->CoinGet, "lucky_money", "", {from.x, from.y}, true, true, {from.x, from.y});
            FirebaseEvent::LogEvent("FreeCoin", {{"stage", StageText()}});
        },
        nullptr);
}

void MoneyTreePanel::OnWatchGem() {
    auto* ads = AdsController::Instance();
    if (!ads) return;
    engine::Handle<MoneyTreePanel> self(this);
    ads->ShowRewardVideo(
        [self] {
            // The gem amount is a constant, so unlike the gold it is paid even if the panel no
            // longer exists.
            if (self) self->OnClose();
            if (auto* ui = UIController::Instance()) ui->AddGem(GemReward, {0, 0}, true);
            FirebaseEvent::LogEvent("FreeGem", {{"type", "watchWhenLessCoin"}, {"stage", StageText()}});
            // The watch counter and the daily mission move on in the reward callback, so a video
            // that earns nothing does not count.
            if (auto* dm = DataManager::Instance()) {
                dm->SetCountWatchFreeGemMoneyTree(dm->CountWatchFreeGemMoneyTree() + 1);
                dm->StepDailyMission(DailyMissionRequest::GetFreeGem);
            }
        },
        nullptr);
}
