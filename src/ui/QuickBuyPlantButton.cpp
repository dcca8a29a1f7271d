/*
 * Runs the quick-buy button: it works out which plant is on offer and at what price, keeps the
 * button's look in step with the player's gold, and carries out the purchase. Gold changes lead
 * through OnUpdateBtnAddPlant() to a delayed RefreshButton(), while a tap leads to OnAddPlant().
 * Both call ComputeOffer(), which leaves its result in plantIndexBtnQuickBuy and
 * plantPriceQuickBuy. A press reported through DisableAction goes to OnBuyPlantDisable(), which
 * offers a way to get gold or shows a notice.
 */
#include "ui/QuickBuyPlantButton.h"

#include <cmath>
#include <limits>

#include "analytics/FunnelTrackingController.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "foundation/ToolHelper.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"
#include "ui/NoticeUI.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/MoneyTreePanel.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[QuickBuyPlantButton] ";

void Notice(const char* key) {
    if (auto* n = NoticeUI::Instance()) n->ShowNotice(Localization::Translate(key));
}

// Null when tracking is absent, so callers test the result before use.
FunnelTrackingController* Funnel() {
    auto* t = RovaTracking::Instance();
    return t ? t->funnelTrackingController.Get() : nullptr;
}

}  // namespace

void QuickBuyPlantButton::Start() {
    auto* ui = UIController::Instance();
    ScaleButton* btn = ui ? ui->BtnAddPlant.Get() : nullptr;
    if (btn) {
        engine::Button* inner = btn->Btn.Get();
        if (!inner) inner = btn->GetObject().GetComponent<engine::Button>();
        // The -1 marks a tap on the button itself and makes OnAddPlant() charge the offer price.
        if (inner) clickSub_ = inner->OnClick().Subscribe([this] { OnAddPlant(-1); });
        disabledSub_ = btn->DisableAction.Subscribe([this] { OnBuyPlantDisable(); });
    } else {
        Log::Warning(std::string(kTag) + "no quick-buy button on the hub; taps are not bound");
    }
    if (auto* dm = DataManager::Instance()) goldSub_ = dm->OnGoldChange.Subscribe([this] { OnUpdateBtnAddPlant(); });
    OnUpdateBtnAddPlant();
}

// The subscriptions and the delayed refresh capture this, so they are dropped before the base
// teardown.
void QuickBuyPlantButton::OnDestroy() {
    pendingRefresh_.Kill();
    clickSub_.Reset();
    disabledSub_.Reset();
    goldSub_.Reset();
    Base::OnDestroy();
}

void QuickBuyPlantButton::Update() {
    auto* ui = UIController::Instance();
    engine::Object* hand = ui ? ui->GOHandTapQuickBuy.Get() : nullptr;
    // A press anywhere on the screen hides the hand hint, not just one on the button.
    if (hand && hand->ActiveSelf() && engine::Input::GetPointerDownThisFrame()) hand->SetActive(false);
}

// ---------------------------------------------------------------- prices

double QuickBuyPlantButton::PlantPrice(int level) {
    auto* res = GamePlayResource::Instance();
    if (!res || res->PlantDatas.empty()) {
        Log::Warning(std::string(kTag) + "no plant table; plants cannot be bought");
        // An infinite price fails every gold comparison, so the button goes inactive and
        // OnAddPlant() returns before buying.
        return std::numeric_limits<double>::infinity();
    }
    return UIController::PlantPrice(level);
}

double QuickBuyPlantButton::QuickBuyPlantCost() const {
    auto* dm = DataManager::Instance();
    return PlantPrice(dm ? dm->QuickBuyLevelPlant() : 0);
}

double QuickBuyPlantButton::HighestPlantCost() const {
    auto* dm = DataManager::Instance();
    return PlantPrice(dm ? dm->HighestCanBuyLevelPlant() : 0);
}

// Prefers the highest buyable level and falls back to the quick-buy level when that is 0. If
// HighestCanBuyLevelPlant() gives 4, the offer is index 4, shown as "Level 5". Without a data
// manager the previous offer stays in place.
void QuickBuyPlantButton::ComputeOffer() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    plantIndexBtnQuickBuy = dm->HighestCanBuyLevelPlant();
    plantPriceQuickBuy = HighestPlantCost();
    if (plantIndexBtnQuickBuy == 0) {
        plantIndexBtnQuickBuy = dm->QuickBuyLevelPlant();
        plantPriceQuickBuy = QuickBuyPlantCost();
    }
}

// ---------------------------------------------------------------- refresh

void QuickBuyPlantButton::OnUpdateBtnAddPlant() {
    // Each call restarts the wait, so a burst of gold changes ends in a single refresh after the
    // last one.
    pendingRefresh_.Kill();
    pendingRefresh_ = engine::Engine::Get().DelayCall(RefreshDelay, [this] { RefreshButton(); },
                                                      engine::TimeKind::Real, &GetObject());
}

void QuickBuyPlantButton::RefreshButton() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    ComputeOffer();
    auto* ui = UIController::Instance();
    if (!ui) return;
    auto* gate = TutorialGate::Current();
    if (ScaleButton* btn = ui->BtnAddPlant.Get()) {
        // Enough gold alone does not enable the button: it also stays off during the gate's
        // opening wait. A missing gate does not block it.
        btn->SetInteractable(dm->Gold() >= plantPriceQuickBuy && !(gate && gate->InOpeningWait()));
        // The first play drives the buys: the button takes no taps, without the grey look.
        if (!dm->DoneHardTut())
            if (engine::Button* inner = btn->Btn.Get()) inner->SetInteractable(false);
    }
    if (auto* t = ui->TxtQuickBuyPlantCost.Get()) t->SetText(Tallwick::Tools::ToolHelper::FormatDouble(plantPriceQuickBuy));
    if (auto* t = ui->TxtQuickBuyPlantLevel.Get()) t->SetText("Level " + std::to_string(plantIndexBtnQuickBuy + 1));
    if (auto* img = ui->ImgQuickBuyPlantIcon.Get())
        if (auto* res = GamePlayResource::Instance()) img->SetSprite(res->GetPlantIcon(plantIndexBtnQuickBuy));
}

// ---------------------------------------------------------------- buying

void QuickBuyPlantButton::ResetAllPlantPos() {
    auto* g = GameplayController::Instance();
    if (!g) return;
    // Empty grid entries and slots without a plant are passed over.
    for (auto* slot : g->GridPlants)
        if (auto* p = slot ? slot->CurrentPlant() : nullptr) p->ResetPosition();
}

void QuickBuyPlantButton::OnAddPlant(int index) {
    if (auto* gate = TutorialGate::Current(); gate && gate->HoldsBuying()) return;
    auto* funnel = Funnel();
    if (funnel) {
        // The chain stops at the first call that returns true, so a later step is tried only after
        // the earlier ones returned false. The order of the calls therefore matters.
        funnel->TrackFunnelEvent(3, "ftue_3_buy1") || funnel->TrackFunnelEvent(4, "ftue_4_buy2") ||
            funnel->TrackFunnelEvent(7, "ftue_7_buy3") || funnel->TrackFunnelEvent(8, "ftue_8_buy4");
    }
    ResetAllPlantPos();

    auto* dm = DataManager::Instance();
    if (!dm) return;
    // Priced now, not from the last refresh: a stale offer must never sell below the current price.
    ComputeOffer();
    const int level = plantIndexBtnQuickBuy;
    // Any index other than -1 is charged QuickBuyPlantCost() instead of the offer price. The test
    // below requires gold for both amounts, whichever one is charged.
    const double price = index == -1 ? plantPriceQuickBuy : QuickBuyPlantCost();
    // The amount charged is the amount checked, so gold never goes below 0.
    if (!(dm->Gold() >= plantPriceQuickBuy && dm->Gold() >= price)) return;

    auto* g = GameplayController::Instance();
    // The plant is placed first and gold is taken only once AddPlant() succeeds, so a failed
    // placement costs nothing. The notice also appears when there is no gameplay controller.
    if (g && g->AddPlant(PlantShowUpType::Straight, level, true, PlantShowUpType::None, index)) {
        // Levels count from 0 in the code and from 1 in the label, so level 4 is recorded as
        // "plant_lv_5".
        dm->UseGold(price, "add_plant", "plant_lv_" + std::to_string(level + 1));
    } else {
        Notice("NOT_SPACE");
    }

    if (funnel) {
        funnel->TrackFunnelEvent2(3, "ftue_3_buy1") || funnel->TrackFunnelEvent2(4, "ftue_4_buy2") ||
            funnel->TrackNull("ftue_7_buy3") || funnel->TrackFunnelEvent2(7, "ftue_7_buy4");
    }
}

void QuickBuyPlantButton::OnBuyPlantDisable() {
    auto* dm = DataManager::Instance();
    auto* g = GameplayController::Instance();
    auto* ui = UIController::Instance();
    const bool tutorialShows = TutorialGate::LayerShown();
    // A popup is offered only when gold is the obstacle: the price of the highest plant is out of
    // reach, a grid slot is free and no tutorial layer is showing. Other cases fall through to the
    // notice.
    if (dm && g && !tutorialShows && dm->Gold() < HighestPlantCost() && g->GetFreeGridPlant()) {
        DronePanel* drone = ui ? ui->DronePanel.Get() : nullptr;
        // The drone popup needs a draw of 1, a finished fairy tutorial and an existing panel; if
        // one of these fails, the money tree is tried instead.
        if (engine::Random::Range(0, 2) == 1 && dm->GD().DoneFairyTut && drone) {
            // Set before OnOpen(), so the flag is already in place when the popup opens.
            drone->onGemReward = false;
            drone->OnOpen();
        } else if (MoneyTreePanel* tree = ui ? ui->MoneyTreePanel.Get() : nullptr) {
            tree->OnOpen();
        } else {
            Log::Warning(std::string(kTag) + "no money tree popup to offer gold");
        }
        // Leaves without the notice even when neither popup could be opened; that case is only
        // logged.
        return;
    }
    Notice("ENOUGH_GOLD");
}
