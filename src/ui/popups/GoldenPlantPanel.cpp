/*
 * Runs a two-plant offer for one pot's slot and carries out the player's choice. SetupData must
 * come first: it settles AutoLevel, VideoLevel and GemPrice, which the choice handlers then only
 * read. The free, video and gem choices share one path: Replace, ShowEffect, then
 * OnCloseGoldenPlant(false). Replace points Plant at the new plant and ShowEffect copies that
 * handle, so their order matters.
 */
#include "ui/popups/GoldenPlantPanel.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GamePlayResource.h"
#include "data/PlantData.h"
#include "data/SkillInfor.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/Extensions.h"
#include "foundation/ToolHelper.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/PlantShowUpType.h"
#include "localization/Localization.h"
#include "sdk/AdActionType.h"
#include "ui/Progressbar.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/ShopPanel.h"

using engine::Log;
using Rova::Models::AdActionType;

namespace {

constexpr const char* kTag = "[GoldenPlantPanel] ";
constexpr const char* kPlace = "GoldenPlant";

std::string StageText() { return "sg" + std::to_string(DataManager::StageNumber()); }

// Levels are zero-based indices into PlantDatas. A missing table or a level outside it gives null,
// which callers must test.
const PlantData* Record(int level) {
    auto* res = GamePlayResource::Instance();
    if (!res || level < 0 || size_t(level) >= res->PlantDatas.size()) return nullptr;
    return &res->PlantDatas[size_t(level)];
}

}  // namespace

void GoldenPlantPanel::Setplant(const PlantData& record, engine::Text* level, engine::Text* damage,
                                engine::Text* fireRate, float bonus) {
    // Levels are stored from 0 and shown from 1, so a record with Level 9 reads "10".
    if (level) level->SetText(std::to_string(record.Level + 1));
    if (damage) {
        std::string text = Tallwick::Tools::ToolHelper::FormatDouble(record.Damage);
        // The bonus is only written beside the damage, not multiplied into it. A bonus of zero or
        // less leaves the bare damage.
        if (bonus > 0) text += " + " + Localization::FloatText(bonus) + "%";
        damage->SetText(text);
    }
    if (fireRate) fireRate->SetText(Extensions::TwoDecimals(record.Firerate));
}

void GoldenPlantPanel::ShowCard(int level, engine::SkeletonGraphic* ske, engine::Text* lv, engine::Text* dmg,
                                engine::Text* rate, float bonus) {
    const PlantData* record = Record(level);
    // A level outside the table leaves the card's texts and skeleton as they were.
    if (!record) return;
    if (ske) {
        auto* res = GamePlayResource::Instance();
        auto data = res ? res->GetPlantSkeleton(record->Level) : nullptr;
        if (data)
            ske->SetSkeletonData(data->Name());
        else
            ske->Initialize();
    }
    Setplant(*record, lv, dmg, rate, bonus);
}

void GoldenPlantPanel::SetupData(PlantController* plant) {
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    // Tested before OnOpen, so without plants no popup appears. It also keeps `last` at 0 or more,
    // which std::clamp needs: an upper bound below the lower one is undefined.
    if (!d || !res || res->PlantDatas.empty()) {
        Log::Error(std::string(kTag) + "no plant table: the golden pot is not offered");
        return;
    }
    OnOpen();
    const int last = int(res->PlantDatas.size()) - 1;
    AutoLevel = std::clamp(d->AutoLevelPlant(), 0, last);
    // The saved video level wins when it is high enough, otherwise the gap decides. With 40
    // plants, AutoLevel 10 and a saved 8 give max(8, 13) = 13. AutoLevel 38 wants 41 and is cut to
    // 39, so near the end of the table the gap can shrink to nothing.
    const int wanted = std::max(d->VideoLevelPlant(), AutoLevel + LevelsAbove);
    // Past the table there is nothing to show or price: the last level is offered instead.
    VideoLevel = std::min(wanted, last);

    float bonus = 0;
    // A missing skill or a value that is not finite counts as no bonus, so neither reaches the
    // card texts.
    if (SkillInfor* s = d->GetSkillInfor(DamageSkillId); s && std::isfinite(s->value)) bonus = s->value;
    ShowCard(AutoLevel, SkePlant1.Get(), TxtLevel1.Get(), TxtDmg1.Get(), TxtFirerate1.Get(), bonus);
    ShowCard(VideoLevel, SkePlant2.Get(), TxtLevel2.Get(), TxtDmg2.Get(), TxtFirerate2.Get(), bonus);

    const PlantData* paid = Record(VideoLevel);
    // The price is a share of the plant's own gem price, rounded down, with a floor: 7 gives 5.6
    // and so 5, while 1 gives 0.8, then 0, and is raised to 2. A missing record is priced as 0 and
    // also ends at 2.
    const float share = GemPriceShare * float(paid ? paid->GemPrice : 0);
    GemPrice = std::max(MinGemPrice, int(std::floor(share)));
    if (TxtGemPrice) TxtGemPrice->SetText(std::to_string(GemPrice));

    if (TfBtnGem) {
        // Only x is put back to its opening place; y is kept as it stands.
        const engine::Vec3 p = TfBtnGem->LocalPosition();
        TfBtnGem->SetLocalPosition({StartPosBtnGem, p.y, 0});
    }
    if (GOBtnWatch) GOBtnWatch->SetActive(true);
    Plant = plant;
    if (plant) plant->StopRunOpenPlant();
}

// ---- enabling

void GoldenPlantPanel::OnEnable() {
    // The layout callback may arrive when the panel no longer exists, so it goes through a handle
    // instead of a bare `this`.
    engine::Handle<GoldenPlantPanel> self(this);
    RestartCoroutine(native_, PopupNativeAd::ShowLaidOut(nativeAd, [self](bool withAd) {
        if (self) self->OnNativeLayout(withAd);
    }));
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::show, kPlace);
}

void GoldenPlantPanel::OnNativeLayout(bool withAd) {
    if (temp) temp->SetActive(withAd);
    engine::Handle<GoldenPlantPanel> self(this);
    // Runs on real time, so stopped game time does not hold it back. The panel may close during
    // the delay, hence the second IsOpen test, and the bar's position is read when the call fires,
    // not when it is scheduled.
    engine::Engine::Get().DelayCall(
        BarDelay,
        [self] {
            GoldenPlantPanel* p = self.Get();
            if (!p || !p->IsOpen) return;
            const engine::Vec3 at = p->posProgressBar ? p->posProgressBar->Position() : engine::Vec3{};
            Progressbar::OpenProgressBar.Invoke(at, false, TypeBooster::OnGolden, nullptr, true);
        },
        engine::TimeKind::Real, &GetObject());
}

void GoldenPlantPanel::OnDisable() {
    // By now Plant may be the pot, the plant that replaced it, or nothing; an empty handle is
    // skipped.
    if (auto* p = Plant.Get()) p->StopRunOpenPlant();
    // The base resumes game time only when no other popup (the shop over this one) holds it.
    PanelUIController::OnDisable();
}

// ---- choices

bool GoldenPlantPanel::Replace(int level) {
    PlantController* pot = Plant.Get();
    GridPlantController* slot = pot ? pot->GridPlantParent.Get() : nullptr;
    auto* g = GameplayController::Instance();
    // Everything needed is checked before the pot is touched, so a false return leaves the board
    // unchanged.
    if (!pot || !slot || !g) {
        Log::Warning(std::string(kTag) + "the golden pot is gone: nothing placed");
        return false;
    }
    // The slot number is copied while the pot still exists; after ThrowToTrash the pot must not be
    // asked for it.
    const int s = slot->ID;
    pot->ThrowToTrash(true);
    Plant = g->AddPlant(PlantShowUpType::Straight, level, s, true);
    if (auto* d = DataManager::Instance()) d->UpdateGridPlant();
    return true;
}

void GoldenPlantPanel::OnClaim() {
    if (!IsOpen) return;
    Replace(AutoLevel);
    ShowEffect();
    OnCloseGoldenPlant(false);
    FirebaseEvent::LogEventBuyGoldenPlant("claimNow", StageText());
}

void GoldenPlantPanel::OnWatch() {
    if (!IsOpen) return;
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::click, kPlace);
    auto* a = AdsController::Instance();
    if (!a) {
        Log::Warning(std::string(kTag) + "no ad facade: no video to watch");
        return;
    }
    engine::Handle<GoldenPlantPanel> self(this);
    // Nothing has been changed before the reward arrives, so there is no failure step to pass. The
    // view event is logged only from the reward callback.
    a->ShowRewardVideo(
        [self] {
            if (!self) return;
            self->OnWatchDone();
            if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), AdActionType::view, kPlace);
        },
        nullptr);
}

void GoldenPlantPanel::OnWatchDone() {
    Progressbar::SetPoint.Invoke();
    // The level is marked as taken only when the plant was really placed. PlantVideoBuy has its
    // own length, so a level beyond it goes unrecorded.
    if (Replace(VideoLevel))
        if (auto* d = DataManager::Instance()) {
            auto& taken = d->GD().PlantVideoBuy;
            if (VideoLevel >= 0 && size_t(VideoLevel) < taken.size()) taken[size_t(VideoLevel)] = true;
        }
    ShowEffect();
    OnCloseGoldenPlant(false);
    FirebaseEvent::LogEventBuyGoldenPlant("watchVideo", StageText());
    FirebaseEvent::LogEventAdReward(kPlace, StageText());
}

void GoldenPlantPanel::OnBuyGem() {
    if (!IsOpen) return;
    auto* d = DataManager::Instance();
    if (!d) return;
    // A balance equal to the price is enough. When short, the gem shop opens and this panel stays
    // open, with nothing charged.
    if (d->Gem() < GemPrice) {
        if (auto* hub = UIController::Instance(); hub && hub->ShopPanel) hub->ShopPanel->OnGemShop();
        return;
    }
    d->SetGem(d->Gem() - GemPrice);
    Progressbar::SetPoint.Invoke();
    if (auto* tc = TrackingController::Instance()) tc->LogSpendGem("buy_golden_plant", GemPrice);
    Replace(VideoLevel);
    ShowEffect();
    OnCloseGoldenPlant(false);
    FirebaseEvent::LogEventBuyGoldenPlant("useGem", StageText());
}

void GoldenPlantPanel::ShowEffect() {
    // The handle is copied, so the effect does not depend on the panel, which closes right after.
    // If the plant disappears within the delay, nothing plays.
    engine::Handle<PlantController> plant = Plant;
    engine::Engine::Get().DelayCall(
        EffectDelay,
        [plant] {
            PlantController* p = plant.Get();
            if (!p) return;
            if (p->GOEffectGrow) p->GOEffectGrow->SetActive(true);
            if (auto* ske = p->SkePlant.Get(); ske && ske->HasAnimation("income")) ske->SetAnimation(0, "income", false);
        },
        engine::TimeKind::Real);
}

void GoldenPlantPanel::OnCloseGoldenPlant(bool remove) {
    OnClose();
    // After a choice Plant is the new plant, which must stay on the board. Only a close without a
    // choice goes on to discard what Plant holds, at that point still the pot.
    if (!remove) return;
    FirebaseEvent::LogEventBuyGoldenPlant("closePopup", StageText());
    if (auto* pot = Plant.Get()) pot->ThrowToTrash(true);
    Plant = nullptr;
}
