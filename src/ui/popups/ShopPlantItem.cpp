/*
 * Draws one plant card and carries out its purchases. SetupData notes the wanted level and Fill,
 * at once or after a short wait, computes the price, texts, colours and visible buttons from the
 * plant tables and the player's progress. Fill also stores Level and Cost, which the click
 * handlers bound in Awake use later, so a tap acts on what the card last drew. Update works apart
 * from this and switches the graphic on and off as the card moves through its band.
 */
#include "ui/popups/ShopPlantItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/SkillInfor.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "foundation/Extensions.h"
#include "foundation/ToolHelper.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlantShowUpType.h"
#include "localization/Localization.h"
#include "ui/NoticeUI.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ShopUIController.h"

using Tallwick::Tools::ToolHelper;

namespace {

constexpr const char* kTag = "[ShopPlantItem] ";

void Show(const engine::Handle<ScaleButton>& b, bool on) {
    if (b) b->GetObject().SetActive(on);
}

// An unknown skill or a value that is not finite counts as 0, so callers can add the result
// without a test.
float SkillValue(int id) {
    auto* dm = DataManager::Instance();
    const SkillInfor* s = dm ? dm->GetSkillInfor(id) : nullptr;
    return s && std::isfinite(s->value) ? s->value : 0.f;
}

void NotSpace() {
    if (auto* n = NoticeUI::Instance()) n->ShowNotice(Localization::Translate("NOT_SPACE"));
}

// Levels outside the table are clamped: -1 gives the first record, and 90 in a table of 80 gives
// the last. Null means that there is no table or that it is empty. The pointer refers into the
// table itself, so it must not be kept past a change of PlantDatas.
const PlantData* Record(int level) {
    auto* res = GamePlayResource::Instance();
    if (!res || res->PlantDatas.empty()) return nullptr;
    return &res->PlantDatas[size_t(std::clamp(level, 0, int(res->PlantDatas.size()) - 1))];
}

}  // namespace

void ShopPlantItem::Awake() {
    // Clearing first keeps a repeated Awake from binding a button twice, which would make one tap
    // buy two plants. The callbacks hold this, so the subscriptions belong to the card.
    clicks_.Clear();
    auto bind = [this](const engine::Handle<ScaleButton>& b, void (ShopPlantItem::*fn)()) {
        engine::Button* inner = b ? b->GetObject().GetComponent<engine::Button>() : nullptr;
        if (inner) clicks_.Add(inner->OnClick().Subscribe([this, fn] { (this->*fn)(); }));
    };
    bind(BtnBuy, &ShopPlantItem::OnBuy);
    bind(BtnBuyGem, &ShopPlantItem::OnBuyGem);
    bind(BtnBuyVideo, &ShopPlantItem::OnBuyVideo);
    bind(BtnOpenLab, &ShopPlantItem::OnOpenLab);
}

void ShopPlantItem::Start() {
    Images.clear();
    // The argument true takes in inactive children too, so images that are hidden at start are
    // also greyed and restored by Fill.
    for (engine::Image* img : GetObject().GetComponentsInChildren<engine::Image>(true)) Images.push_back(img);
}

void ShopPlantItem::SetupData(int level, bool delay) {
    // Stored before the branch because a waiting ISetupData reads the level from here, not from an
    // argument.
    requested_ = level;
    if (!GetObject().ActiveInHierarchy()) {
        Fill(level);  // a hidden card cannot wait; it is ready when shown
        return;
    }
    RestartCoroutine(setup_, ISetupData(delay));
}

engine::Routine ShopPlantItem::ISetupData(bool delay) {
    if (delay) {
        co_await engine::WaitRealSeconds(RefreshDelay);
        // A gold purchase raises the level's buy count after the same wait: redraw after it.
        co_await engine::NextFrame();
    } else {
        co_await engine::NextFrame();
    }
    // The level is read now, not when asked: the cell may have moved on to another row meanwhile.
    Fill(requested_);
}

void ShopPlantItem::Fill(int level) {
    auto* res = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    const PlantData* rec = Record(level);
    // Without its tables the card keeps its old Level and Cost along with its old look, so the
    // handlers still match what is shown.
    if (!res || !dm || !rec) {
        engine::Log::Warning(std::string(kTag) + "no plant table or game state; card " + std::to_string(level) + " left as is");
        return;
    }
    Level = level;
    if (TxtLevel) TxtLevel->SetText(Localization::FormatText("Lv.{0}", {level + 1}));

    const auto& next = res->PlantDatabase.CostNext;
    const auto& bought = dm->GD().PlantBuyCount;
    // A level past the end of CostNext uses its last factor, and an empty table gives factor 1, a
    // price that never rises.
    const float factor = next.empty() ? 1.f : next[size_t(std::clamp(level, 0, int(next.size()) - 1))];
    const int count = level >= 0 && size_t(level) < bought.size() ? bought[size_t(level)] : 0;
    // The price grows by the factor with each recorded purchase: factor 1.5, two purchases and a
    // base of 100 give 1.5 * 1.5 * 100 = 225. With no purchases the power is 1 and the base price
    // stands.
    Cost = std::pow(double(factor), double(count)) * rec->CostBase;
    if (TxtPrice) TxtPrice->SetText(ToolHelper::FormatDouble(Cost));

    std::string damage = ToolHelper::FormatDouble(rec->Damage) + "  ";
    // The bonus is only written behind the damage as a percentage; the damage figure itself stays
    // the table value.
    if (const float bonus = SkillValue(DamageSkillId); bonus > 0)
        damage += Localization::FormatText(" + {0}%", {bonus});
    if (TxtDamage) TxtDamage->SetText(damage);
    if (TxtFirerate) TxtFirerate->SetText(Extensions::TwoDecimals(rec->Firerate));
    if (ImgIconPlant) {
        ImgIconPlant->SetSprite(res->GetPlantIcon(level));
        ImgIconPlant->SetNativeSize();
    }
    // All four buttons go off first, so each branch below needs to show only its own and none is
    // left over from the card's previous level.
    Show(BtnBuy, false);
    Show(BtnBuyGem, false);
    Show(BtnBuyVideo, false);
    Show(BtnOpenLab, false);

    struct SkillLine {
        const char* key;
        int id;
    };
    static constexpr SkillLine lines[] = {{"SKILL_DES_1", 100001}, {"SKILL_DES_2", 100003}, {"SKILL_DES_3", 100002}};
    // The three skills repeat by level, so level 7 has remainder 1 and takes the second line. In
    // C++ the remainder of a negative number is negative, so the added 3 keeps the index valid: -1
    // gives 2.
    const SkillLine& line = lines[size_t(((Level % 3) + 3) % 3)];
    // Levels above the last chance entry share it, so level 100 reads entry 84. A table too short
    // for the index gives a base of 0, leaving the skill's own value.
    const int chanceAt = std::clamp(Level, 0, SkillChanceLast);
    const float base = size_t(chanceAt) < res->SkillChance.size() ? res->SkillChance[size_t(chanceAt)] : 0.f;
    if (TxtSkill) TxtSkill->SetText(Localization::Format(line.key, {base + SkillValue(line.id)}));

    const int h = dm->HighestPlantLevel();
    // A plant above the best one made shows as a black shape with question marks for its stats.
    // The other branch must undo the material and colour, since the same card may be refilled for
    // another level.
    if (h < Level) {
        for (auto& img : Images)
            if (img) img->SetMaterial(res->MtGrey);
        if (ImgIconPlant) ImgIconPlant->SetColor(engine::Color(0, 0, 0, 1));
        if (TxtDamage) TxtDamage->SetText("?");
        if (TxtFirerate) TxtFirerate->SetText("?");
        if (iconBtn) iconBtn->ClearMaterial();
    } else {
        for (auto& img : Images)
            if (img) img->ClearMaterial();
        if (ImgIconPlant) {
            ImgIconPlant->ClearMaterial();
            ImgIconPlant->SetColor(engine::Color(1, 1, 1, 1));
        }
    }

    // The lock graphic is the parent of ImgIconPlantUnlock, so the parent is what gets switched.
    engine::Object* lock = ImgIconPlantUnlock ? ImgIconPlantUnlock->GetObject().Parent() : nullptr;
    const int s = dm->ShopLevelPlant(), v = dm->VideoLevelPlant();
    // Level 0 can be bought for gold whatever the progress. With a shop level of 5, card 6 is
    // locked but offers the lab once CurrentStage is above 6, and card 7 shows only the lock.
    if (level <= 0) {
        if (lock) lock->SetActive(false);
        Show(BtnBuy, true);
    } else if (level > s) {
        if (lock) lock->SetActive(true);
        Show(BtnOpenLab, level == s + 1 && dm->CurrentStage() > 6);
    } else {
        const auto& videoBought = dm->GD().PlantVideoBuy;
        const bool videoTaken = size_t(level) < videoBought.size() && videoBought[size_t(level)];
        auto* ads = AdsController::Instance();
        // The video offer needs a loaded ad at this moment; an ad that becomes ready later shows
        // up only with the next Fill.
        const bool video = level == v && level > 3 && !videoTaken && ads && ads->IsRewardVideoAdsReady();
        // With a best plant of 10, levels 8 and 7 are sold for gems if GemMinUnlock allows them.
        // Gem and video can be offered together, and either one replaces the gold button.
        const int below = h - level;
        const bool gem = (below == 2 || below == 3) && level >= res->GemMinUnlock();
        Show(BtnBuyVideo, video);
        Show(BtnBuyGem, gem);
        if (TxtPriceGem) TxtPriceGem->SetText(Constants::FormatNum(rec->GemPrice));
        Show(BtnBuy, !gem && !video);
        if (lock) lock->SetActive(false);
    }
    auto* ui = UIController::Instance();
    // Comes after the loops over Images, which may also write this icon's material, so that the
    // player's gold has the last word.
    if (iconBtn) {
        if (dm->Gold() < Cost && ui)
            iconBtn->SetMaterial(ui->grey);
        else
            iconBtn->ClearMaterial();
    }
}

void ShopPlantItem::OnBuy() {
    auto* dm = DataManager::Instance();
    auto* gpc = GameplayController::Instance();
    if (!dm || !gpc) return;
    if (dm->Gold() < Cost) {
        if (auto* ui = UIController::Instance()) ui->OnBuyPlantDisable();
        return;
    }
    // The plant is placed before the gold is taken, so a full board costs nothing. Reversing the
    // two would charge for a plant that never appears.
    if (!gpc->AddPlant(PlantShowUpType::Shop, Level, true, PlantShowUpType::None, -1)) {
        NotSpace();
        return;
    }
    dm->UseGold(Cost, "buy_plant_shop", "plant_lv_" + std::to_string(Level + 1));
}

void ShopPlantItem::OnBuyGem() {
    auto* dm = DataManager::Instance();
    auto* gpc = GameplayController::Instance();
    // The gem price is read again from the record of the drawn level, so the check, the charge and
    // the tracking all use one figure.
    const PlantData* rec = Record(Level);
    if (!dm || !gpc || !rec) return;
    if (dm->Gem() < rec->GemPrice) {
        auto* ui = UIController::Instance();
        if (ShopPanel* shop = ui ? ui->ShopPanel.Get() : nullptr) shop->OnGemShop();
        return;
    }
    // Payment again follows placement, so a refused plant leaves the gems untouched.
    if (!gpc->AddPlant(PlantShowUpType::Shop, Level, false, PlantShowUpType::None, -1)) {
        NotSpace();
        return;
    }
    dm->SetGem(dm->Gem() - rec->GemPrice);
    if (auto* t = TrackingController::Instance()) t->LogSpendGem("buy_plant", rec->GemPrice);
    FirebaseEvent::LogEvent("BuyPlantInShop", {{"levelPlant", "lv" + std::to_string(Level + 1)}});
    if (auto* t = RovaTracking::Instance()) t->SpendGem(DataManager::StageNumber(), "BuyPlant", rec->GemPrice);
}

void ShopPlantItem::OnBuyVideo() {
    auto* gpc = GameplayController::Instance();
    if (!gpc) return;
    // Tested before the video starts, so the player does not watch one with no room for the plant.
    if (!gpc->GetFreeGridPlant()) {
        NotSpace();
        return;
    }
    auto* ads = AdsController::Instance();
    if (!ads) {
        engine::Log::Warning(std::string(kTag) + "no ad controller; no video");
        return;
    }
    // Copied because the card may be refilled for another level while the video plays. The
    // callback does not hold this either, so it does not depend on the card still existing.
    const int level = Level;
    ads->ShowRewardVideo(
        [level] {
            auto* g = GameplayController::Instance();
            auto* d = DataManager::Instance();
            if (g && !g->AddPlant(PlantShowUpType::Shop, level, false, PlantShowUpType::None, -1)) {
                // The board filled up during the video: the drone brings the plant later.
                if (g->dropPrizePlant < level) g->dropPrizePlant = level;
                engine::Log::Info(std::string(kTag) + "board full after the video; plant " + std::to_string(level) +
                                  " parked for the drone");
            }
            // The level is marked as taken even if its plant was parked, which stops Fill from
            // offering the video for it again.
            if (d && level >= 0 && size_t(level) < d->GD().PlantVideoBuy.size()) d->GD().PlantVideoBuy[size_t(level)] = true;
            if (auto* ui = UIController::Instance())
                if (auto* shop = ui->ShopUIController.Get()) shop->OnClose();
            FirebaseEvent::LogEventWatchAdInShop("sg" + std::to_string(DataManager::StageNumber()));
        },
        nullptr);
}

void ShopPlantItem::OnOpenLab() {
    auto* ui = UIController::Instance();
    if (auto* lab = ui ? ui->LabResearchPanel : nullptr) lab->OnOpen();
}

void ShopPlantItem::Update() {
    const engine::Object* a = anchor.Get();
    if (!a) return;
    // Height is measured from bandOrigin. With a half height of 13.5 and the origin at 2, an
    // anchor at 10 gives 8 and is drawn, while one at 16 gives 14 and is hidden. Exactly on the
    // edge neither branch applies and the state stays as it was.
    const float y = a->Position().y - (bandOrigin ? bandOrigin->Position().y : 0.f);
    if (y > -bandHalfHeight && y < bandHalfHeight) {
        // The stored state limits SetActive to real changes; starting from None, the first clear
        // reading in or out of the band sets the graphic.
        if (roomPosState != RoomPosState::Mid) {
            roomPosState = RoomPosState::Mid;
            if (goGraphic) goGraphic->SetActive(true);
        }
    } else if (y > bandHalfHeight || y < -bandHalfHeight) {
        if (roomPosState != RoomPosState::Off) {
            roomPosState = RoomPosState::Off;
            if (goGraphic) goGraphic->SetActive(false);
        }
    }
}

// A copied card starts with handles to the original's parts, and this passes each one through the
// clone map. A new handle field that points into the card has to be added here, or the copy would
// go on changing the original.
void ShopPlantItem::RemapReferences(const engine::CloneMap& map) {
    auto remap = [&map](auto& h) { h = map.Remap(h.Get()); };
    remap(rt);
    remap(TxtLevel);
    remap(TxtSkill);
    remap(TxtPrice);
    remap(TxtDamage);
    remap(TxtFirerate);
    remap(TxtPriceGem);
    remap(TxtLevelNextPlant);
    remap(ImgIconPlant);
    remap(ImgIconPlantUnlock);
    remap(iconBtn);
    remap(BtnBuy);
    remap(BtnBuyVideo);
    remap(BtnBuyGem);
    remap(BtnOpenLab);
    for (auto& img : Images) remap(img);
    remap(goGraphic);
    remap(anchor);
    remap(bandOrigin);
}
