/*
 * Handles the gem tab's free and video claims. OnWatch asks for the video, and OnWatchDone does
 * the payout: it counts the claim, draws an amount from the ad table's range, passes it to the
 * double-gem popup and reports the claim. GemFreeCount in the save drives the counter shown
 * through Check.
 */
#include "ui/popups/GemShopHandler.h"

#include <algorithm>
#include <string>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "localization/Localization.h"
#include "ui/NoticeUI.h"
#include "ui/UIController.h"
#include "ui/popups/DoubleGemPanel.h"

using Rova::Models::AdActionType;

void GemShopHandler::OnEnable() {
    isDoneWithAds = false;
    ShopHandler::OnEnable();
}

void GemShopHandler::Check(bool isStart) {
    auto* dm = DataManager::Instance();
    CheckCounter(dm ? dm->GD().GemFreeCount : 0, TypeReward::onGem, isStart);
}

void GemShopHandler::OnWatch() {
    PlayVideo("GetGemShop");
    isDoneWithAds = true;
}

void GemShopHandler::OnWatchDone() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!dm) {
        engine::Log::Warning("[GemShopHandler] no DataManager; nothing paid");
        return;
    }
    // Raised before Check, so the counter is refreshed from the new count.
    ++dm->GD().GemFreeCount;
    Check(false);
    int lo = res ? res->AdsConfig.MinAdsGem : 0, hi = res ? res->AdsConfig.MaxAdsGem : 0;
    if (hi < lo) {
        engine::Log::Warning("[GemShopHandler] free-gem range " + std::to_string(lo) + ".." + std::to_string(hi) +
                             " is upside down; using its lower end");
        hi = lo;
    }
    // The upper end of Range is exclusive, hence hi + 1: a range of 1 to 3 can draw 1, 2 or 3. A
    // negative draw from the table becomes 0.
    const int amount = std::max(0, engine::Random::Range(lo, hi + 1));
    auto* ui = UIController::Instance();
    // The popup adds the gems itself when the player claims, so the balance is changed here just
    // when there is no popup; doing both would pay twice.
    if (DoubleGemPanel* popup = ui ? ui->DoubleGemPanel.Get() : nullptr)
        popup->SetupData(amount);
    else {
        engine::Log::Warning("[GemShopHandler] no double-gem popup; the gems are paid directly");
        dm->SetGem(dm->Gem() + amount);
    }
    FirebaseEvent::LogEvent("ads_viewed", {{"source", "FreeGem"}});
    if (auto* track = RovaTracking::Instance())
        track->EarnGem(DataManager::StageNumber(), isDoneWithAds ? "VideoAd" : "PlayGame", "FairyGift", amount);
    FirebaseEvent::LogEventAdReward("GetGemShop", "sg" + std::to_string(DataManager::StageNumber()));
    // The watch count and the daily mission advance for each payout, free or by video, without
    // waiting for the popup's claim.
    dm->SetCountWatchFreeGem(dm->CountWatchFreeGem() + 1);
    dm->StepDailyMission(DailyMissionRequest::GetFreeGem);
}

void GemShopHandler::ShowDisable() {
    if (auto* n = NoticeUI::Instance()) n->ShowNotice(Localization::Translate("CONNECT_INETRNET_ADS"));
}
