/*
 * Sells water for gems and gives it away for free or after a video, with icons flying to the water
 * counter. Both purchase buttons go through Buy; a finished video goes through OnFree, so it
 * advances WaterFreeCount just as a direct claim does. WaterShopHandler reads that same counter.
 */
#include "ui/popups/ValueWaterPanel.h"

#include <string>

#include "ads/AdsController.h"
#include "data/DataManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/ShopPanel.h"

void ValueWaterPanel::OnOpen() {
    PanelUIController::OnOpen();
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
    // Hides the parent of the gold text, not just the text itself.
    if (auto* ui = UIController::Instance(); ui && ui->TxtGold)
        if (auto* group = ui->TxtGold->GetObject().Parent()) group->SetActive(false);
}

void ValueWaterPanel::FlyWater(const engine::Handle<engine::Image>& from) {
    auto* ui = UIController::Instance();
    if (!ui) return;
    // A missing icon or target falls back to the origin, so the flight still starts.
    const engine::Vec3 a = from ? from->GetObject().Position() : engine::Vec3{};
    const engine::Vec3 b = ui->TfIconWater ? ui->TfIconWater->Position() : engine::Vec3{};
    ui->SpawnSomething(ui->SrIconWater, FlyIcons, FlySpeed, {a.x, a.y}, {b.x, b.y}, nullptr, nullptr, true, false);
}

void ValueWaterPanel::Buy(int water, int price, const engine::Handle<engine::Image>& from, const char* detail) {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    // Amounts come from the caller, so a negative one is refused before gems are taken.
    if (water < 0) {
        engine::Log::Warning("[ValueWaterPanel] negative water offer " + std::to_string(water) + "; nothing sold");
        return;
    }
    // Too few gems leads to the gem shop, with nothing spent; an exact balance is enough.
    if (dm->Gem() < price) {
        auto* ui = UIController::Instance();
        if (ShopPanel* shop = ui ? ui->ShopPanel.Get() : nullptr) shop->OnGemShop();
        return;
    }
    FlyWater(from);
    dm->SetGem(dm->Gem() - price);
    dm->AddWater(water, "ruby", detail);
}

void ValueWaterPanel::OnBuyWater1(int water) { Buy(water, Offer1Gems, imgWater, "ruby_10"); }

void ValueWaterPanel::OnBuyWater2(int water) { Buy(water, Offer2Gems, imgWater_2, "ruby_20"); }

void ValueWaterPanel::OnFree() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    dm->AddWater(FreeWater, "free", "");
    if (auto* ui = UIController::Instance(); ui && ui->waterObject) ui->waterObject->SetActive(true);
    FlyWater(imgWater);
    ++dm->GD().WaterFreeCount;
}

void ValueWaterPanel::OnWatch() {
    auto* ads = AdsController::Instance();
    if (!ads) return;
    // The panel may be gone when the video ends; then nothing is paid.
    engine::Handle<ValueWaterPanel> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (self) self->OnFree();
        },
        nullptr);
}
