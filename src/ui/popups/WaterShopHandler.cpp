/*
 * Pays out water in the shop tab by three routes: a free claim, a video and a gem purchase.
 * OnWatch starts the video and OnWatchDone pays for it, while Check passes the free-claim counter
 * to the base class to refresh the tab. DataManager holds the water, the gems and the counter.
 */
#include "ui/popups/WaterShopHandler.h"

#include <string>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "ui/UIController.h"
#include "ui/popups/ShopPanel.h"

using Rova::Models::AdActionType;

void WaterShopHandler::OnEnable() {
    // Reset at each showing, so the source reported by OnWatchDone reflects this visit.
    isUnlockWithAds = false;
    if (auto* track = RovaTracking::Instance()) track->AdViewVideoAd(DataManager::StageNumber(), AdActionType::show, "GetWaterShop");
    ShopHandler::OnEnable();
}

void WaterShopHandler::Check(bool isStart) {
    auto* dm = DataManager::Instance();
    // Without game state the counter is taken as 0.
    CheckCounter(dm ? dm->GD().WaterFreeCount : 0, TypeReward::onWater, isStart);
}

void WaterShopHandler::OnWatch() {
    PlayVideo("GetWaterShop");
    isUnlockWithAds = true;
}

void WaterShopHandler::OnWatchDone() {
    auto* dm = DataManager::Instance();
    if (!dm) {
        engine::Log::Warning("[WaterShopHandler] no DataManager; nothing paid");
        return;
    }
    dm->AddWater(VideoWater, isUnlockWithAds ? "VideoAd" : "PlayGame", "BuyWater");
    // The video leaves the day's counter alone: the value-water popup's free claim advances it.
    Check(false);
    FirebaseEvent::LogEventAdReward("GetWaterShop", "sg" + std::to_string(DataManager::StageNumber()));
}

void WaterShopHandler::OnFree() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    // The counter is shared with ValueWaterPanel, so a claim there also uses up this one.
    if (dm->GD().WaterFreeCount != 0) {
        engine::Log::Info("[WaterShopHandler] free water already taken today");
        return;
    }
    dm->AddWater(VideoWater, "free", "");
    ++dm->GD().WaterFreeCount;
    // Runs after the increment, so the tab is refreshed with the new count.
    Check(false);
}

void WaterShopHandler::OnBuyWater(int index) {
    if (index < 0 || size_t(index) >= Rates.size()) {
        engine::Log::Warning("[WaterShopHandler] no water rate " + std::to_string(index));
        return;
    }
    auto* dm = DataManager::Instance();
    if (!dm) return;
    // Index 1, for example, takes 20 gems and adds 50 water.
    const Rate r = Rates[size_t(index)];
    if (dm->Gem() < r.gems) {
        auto* ui = UIController::Instance();
        if (ShopPanel* shop = ui ? ui->ShopPanel.Get() : nullptr) shop->OnGemShop();
        return;
    }
    dm->SetGem(dm->Gem() - r.gems);
    if (auto* track = RovaTracking::Instance()) track->SpendGem(DataManager::StageNumber(), "BuyWater", r.gems);
    dm->AddWater(r.water, "IAP", "BuyWater");
}
