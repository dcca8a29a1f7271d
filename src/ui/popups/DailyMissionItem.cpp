/*
 * Drives one daily mission row: it shows the mission's progress and reward, pays the reward once,
 * and sends the player to the feature that advances the mission. SetupData must run first, because
 * it binds the player's record and fixes the gold amount that OnClaim later pays. Progress and
 * claim state are read from that shared record on every refresh, so UpdateProcess can be called
 * again whenever the record changes. Missing widgets are skipped, while a missing record leaves
 * the row blank and unclaimable.
 */
#include "ui/popups/DailyMissionItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/TrackingController.h"
#include "data/DailyMissionData.h"
#include "data/DailyMissionPlayerData.h"
#include "data/DailyMissionRequest.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/ToolHelper.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/ShopPanel.h"

using engine::Log;
using Tallwick::Tools::ToolHelper;

namespace {

constexpr const char* kTag = "[DailyMissionItem] ";

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

template <class B>
void ShowButton(const engine::Handle<B>& b, bool on) {
    if (b) b->GetObject().SetActive(on);
}

// Start point for the flying reward. Without an icon it falls back to a default Vec2, so the
// payment still goes through.
engine::Vec2 WorldOf(const engine::Handle<engine::Image>& img) {
    if (!img) return {};
    const engine::Vec3 p = img->GetObject().Position();
    return {p.x, p.y};
}

}  // namespace

// Half the current price of the shop-level plant: base cost times the growth factor raised to the
// number already bought. With base 100, factor 1.5 and 2 bought, that is 100 * 2.25 * 0.5 = 112.5.
double DailyMissionItem::ShopPlantHalfPrice() const {
    auto* data = dm();
    auto* res = gpr();
    if (!data || !res) return 0;
    const int L = data->ShopLevelPlant();
    const auto& next = res->PlantDatabase.CostNext;
    const auto& bought = data->GD().PlantBuyCount;
    // One level indexes three separate tables, so it must fit each of them before any is read.
    if (L < 0 || size_t(L) >= res->PlantDatas.size() || size_t(L) >= next.size() || size_t(L) >= bought.size()) {
        Log::Warning(std::string(kTag) + "no price for shop level " + std::to_string(L) + "; gold reward 0");
        return 0;
    }
    return res->PlantDatas[size_t(L)].CostBase * std::pow(double(next[size_t(L)]), double(bought[size_t(L)])) * 0.5;
}

void DailyMissionItem::SetupData(DailyMissionPlayerData* data) {
    Data = data;
    const DailyMissionData* m = Data ? Data->Mission() : nullptr;
    if (TxtName) TxtName->SetText(m ? m->Name() : std::string());
    // Stored rather than recomputed at claim time, so buying plants in between does not make the
    // payout differ from the label.
    reward = ShopPlantHalfPrice();
    const bool gem = m && m->RewardType == Gem;
    if (TxtRewardQty)
        TxtRewardQty->SetText("+" + (gem ? std::to_string(m->RewardQuantity) : ToolHelper::FormatDouble(reward)));
    if (ImgRewardIcon) {
        ImgRewardIcon->SetSprite(gem ? SrIconGem : SrIconGold);
        ImgRewardIcon->SetNativeSize();
    }
    UpdateProcess();
    // A snapshot for this setup; Claimable and UpdateProcess read the live record instead.
    Done = Data && Data->Done;
}

bool DailyMissionItem::Claimable() const { return Data && Data->Done && !Data->Claim; }

void DailyMissionItem::UpdateProcess() {
    Show(GOTextClaim, true);
    const DailyMissionData* m = Data ? Data->Mission() : nullptr;
    const int target = m ? m->Quantity : 0;
    const int q = Data ? Data->Quantity() : 0;
    // A target of 0 would divide by zero, so the bar is then simply full or empty according to the
    // done flag.
    if (ImgProcess) ImgProcess->SetFillAmount(target > 0 ? float(q) / float(target) : (Data && Data->Done ? 1.f : 0.f));
    // The count is capped for display: 7 out of 5 reads "5/5".
    if (TxtProcess) TxtProcess->SetText(Localization::FormatText("{0}/{1}", {std::min(q, target), target}));
    const bool done = Data && Data->Done, claimed = Data && Data->Claim;
    ShowButton(BtnGo, !done);
    ShowButton(BtnClaim, done && !claimed);
    Show(GOClear, claimed);
    // Must come after the normal button states, since it overrides them: in this mode only the
    // claim button still follows the mission, and the animation signals a waiting reward.
    if (IsUI) {
        ShowButton(BtnGo, false);
        Show(GOClear, false);
        Show(GOTextClaim, false);
        if (Anim) Anim->Play(done && !claimed ? "Breath" : "Idle");
    }
}

void DailyMissionItem::OnClaim() {
    if (!Claimable()) {
        Log::Info(std::string(kTag) + "claim of a mission not done or already claimed; nothing paid");
        return;
    }
    const DailyMissionData* m = Data->Mission();
    auto* hub = uic();
    if (!m || !hub) {
        Log::Warning(std::string(kTag) + "no mission record or interface hub; nothing paid");
        return;
    }
    Data->Claim = true;  // before paying, so a second tap while the coins fly pays nothing
    if (m->RewardType == Gem) {
        hub->AddGem(m->RewardQuantity, WorldOf(ImgRewardIcon), true);
        if (auto* track = TrackingController::Instance()) track->LogEarnGem("daily_mission", m->RewardQuantity);
    } else {
        hub->AddGold(reward, "daily_reward", "", WorldOf(ImgRewardIcon), true, true);
    }
    // Swaps the claim button for the cleared mark, using the flag set above.
    UpdateProcess();
}

void DailyMissionItem::OnAction() {
    const DailyMissionData* m = Data ? Data->Mission() : nullptr;
    auto* hub = uic();
    if (!m || !hub) return;
    using R = DailyMissionRequest;
    switch (R(m->Request)) {
        case R::GetFreeGem:
            // A missing shop panel and a missing gem tab both end as null here, so one warning
            // covers both.
            if (GemShopHandler* gems = hub->ShopPanel ? hub->ShopPanel->GemShopHandler.Get() : nullptr)
                gems->OnWatch();
            else
                Log::Warning(std::string(kTag) + "no gem shop tab; the free-gem video cannot start");
            break;
        case R::UseAngryBoost:
            if (hub->AngryPanel) hub->AngryPanel->OnOpenNormal();
            break;
        case R::UseFastGenBoost:
            if (hub->FastGenPanel) hub->FastGenPanel->OnOpenNotFree();
            break;
        case R::UseAutoMergeBoost:
            if (hub->AutoMergePanel) hub->AutoMergePanel->OnOpenNormal();
            break;
        // Other request kinds have no screen to open, so the tap does nothing.
        default: break;
    }
}
