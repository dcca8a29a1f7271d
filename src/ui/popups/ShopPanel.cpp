/*
 * Opens the shop at either end of its list and keeps the water balance, the notice dots and some
 * hub controls in step with it. The water subscription lasts from the first successful Listen
 * until OnDestroy, while the bus subscription lives only between OnEnable and OnDisable. The offer
 * tabs post their state on the bus, and Handle turns it into dots. OnOpen and OnGemShop also
 * record the current day through MarkToday, which may redraw the tabs.
 */
#include "ui/popups/ShopPanel.h"

#include <optional>
#include <string>

#include "ads/NativeAdsController.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "foundation/MessageManager.h"
#include "ui/ScaleButton.h"
#include "ui/TypeHandle.h"
#include "ui/TypeReward.h"
#include "ui/UIController.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/WaterShopHandler.h"

namespace {
// A value may be packed as an int or as one of the two enums, so each type is tried in turn;
// nullopt means none matched.
std::optional<int> Number(const Message& m, size_t i) {
    if (const int* v = m.DataAt<int>(i)) return *v;
    if (const TypeHandle* v = m.DataAt<TypeHandle>(i)) return int(*v);
    if (const TypeReward* v = m.DataAt<TypeReward>(i)) return int(*v);
    return std::nullopt;
}
}  // namespace

bool ShopPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeShopPopup;
}

void ShopPanel::Awake() {
    PanelUIController::Awake();
    Listen();
}

void ShopPanel::Listen() {
    // Awake and OnEnable both come here, so a DataManager that was missing at Awake is picked up
    // later; this test keeps it to one subscription.
    if (waterSub_) return;
    if (auto* dm = DataManager::Instance()) waterSub_ = dm->OnWaterChange.Subscribe([this] { ShowWater(); });
}

void ShopPanel::ShowWater() {
    auto* dm = DataManager::Instance();
    if (txtWater && dm) txtWater->SetText(std::to_string(dm->Water()));
}

void ShopPanel::MarkToday() {
    auto* factory = DataFactory::Instance();
    if (!factory) return;
    // The old day is read before the setter can overwrite it. Going from day 41 to 42 redraws both
    // tabs, while a second opening on day 42 finds no change and leaves them alone.
    const int before = factory->GD.LastOnlineDay;
    factory->SetLastOnlineDay(engine::WallClock::Current().Now().DayOfYear());
    // The tabs drew themselves as the popup showed; a new day has just reset their counters.
    if (factory->GD.LastOnlineDay != before) {
        if (auto* tab = GemShopHandler.Get()) tab->Check(false);
        if (auto* tab = WaterShopHandler.Get()) tab->Check(false);
    }
}

void ShopPanel::ScrollTo(float y) {
    // Height 1 is the start of the list and 0 its end.
    if (auto* s = scrollRect.Get()) s->SetNormalizedPosition({0, y});
}

void ShopPanel::OnOpen() {
    PanelUIController::OnOpen();
    MarkToday();
    ScrollTo(1);
}

void ShopPanel::OnGemShop() {
    PanelUIController::OnOpen();
    MarkToday();
    ScrollTo(0);
}

void ShopPanel::OnOpenWater() {
    PanelUIController::OnOpen();
    ShowWater();
    ScrollTo(0);
}

void ShopPanel::OnEnable() {
    Listen();
    ShowWater();
    busSub_.Reset();
    if (auto* bus = MessageManager::Instance())
        busSub_ = bus->Subscribe(QelMessageType::OnShowNotifyPopup, this);
    else
        engine::Log::Warning("[ShopPanel] no message bus; the notice dots will not change");
    auto* ui = UIController::Instance();
    if (!ui) return;
    if (ui->TxtGold)
        if (auto* group = ui->TxtGold->GetObject().Parent()) group->SetActive(false);
    if (ui->nativeAd) ui->nativeAd->SetCollider(false);
    if (gemplus) gemplus->SetActive(false);
    if (ui->BtnAddGem) ui->BtnAddGem->SetInteractable(false);
}

void ShopPanel::OnDisable() {
    auto* ui = UIController::Instance();
    if (ui && ui->BtnAddGem) ui->BtnAddGem->SetInteractable(true);
    busSub_.Reset();
    PanelUIController::OnDisable();
    if (ui && ui->nativeAd) ui->nativeAd->SetCollider(true);
    if (gemplus) gemplus->SetActive(true);
}

void ShopPanel::OnDestroy() {
    // Both subscriptions call back into this object, so neither may outlive it.
    busSub_.Reset();
    waterSub_.Reset();
    PanelUIController::OnDestroy();
}

void ShopPanel::Handle(const Message& message) {
    if (message.type != QelMessageType::OnShowNotifyPopup) return;
    // Item 0 is the dot's state and item 1 the kind of offer; the notice is used only if both can
    // be read.
    const auto handle = Number(message, 0), reward = Number(message, 1);
    if (!handle || !reward) {
        engine::Log::Warning("[ShopPanel] unreadable offer notice; dots unchanged");
        return;
    }
    ::ShopHandler* section = nullptr;
    if (*reward == int(TypeReward::onGem)) section = GemShopHandler.Get();
    if (*reward == int(TypeReward::onWater)) section = WaterShopHandler.Get();
    // An unknown kind or an unset tab handle ends here without touching a dot.
    if (!section) return;
    if (*handle == int(TypeHandle::onEnable)) section->EnableNotify();
    if (*handle == int(TypeHandle::onDisble)) section->DisableNotify();
}
