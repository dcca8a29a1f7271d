/*
 * Drives one prize card from face down to paid out. SetUpData() resets it, Open draws a prize from
 * the list its parent panel holds, and after a short delay ClaimReward pays it and schedules the
 * panel's next buttons. Since a drawn prize is erased from that list, cards of the same panel
 * don't draw it again. The win_ counter ties each delayed reveal to its opening.
 */
#include "ui/popups/WinPrizeItem.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/ToolHelper.h"

using Tallwick::Tools::ToolHelper;
#include "gameplay/GameplayController.h"
#include "gameplay/PlantShowUpType.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimWinPanel.h"

namespace {

constexpr const char* kPlace = "LuckySlot";  // the cards' video placement

void Show(const engine::Handle<ScaleButton>& b, bool on) {
    if (b) b->GetObject().SetActive(on);
}

// Falls back to 0 without game state; the tracking calls below report this value plus one.
int Stage() {
    auto* dm = DataManager::Instance();
    return dm ? dm->CurrentStage() : 0;
}

}  // namespace

void WinPrizeItem::SetUpData() {
    // Cancels a reveal still pending from the last opening, as its number no longer matches.
    ++win_;
    opened = false;
    const bool free = Stage() <= 10;
    Show(btnOpenNow, free);
    Show(btnWatch, !free);
    if (prizeInfo) prizeInfo->SetActive(false);
    if (btnOpenNow) btnOpenNow->SetInteractable(true);
    if (btnWatch) btnWatch->SetInteractable(true);
    if (skeOpenEff) skeOpenEff->ClearTracks();
}

void WinPrizeItem::SetUpData(const WinPrize& prize) {
    winPrize = prize;
    // Cleared first, because just the plant branch fills it.
    if (txtPlantLevel) txtPlantLevel->SetText("");
    // The Water type stands for a plant prize here: it shows a plant icon and level, and
    // ClaimReward puts a plant on the board.
    if (prize.type == WinPrizeType::Water) {
        const int level = ClaimWinPanel::PrizePlantLevel();
        auto* res = GamePlayResource::Instance();
        if (iconPrize && res) iconPrize->SetSprite(res->GetPlantIcon(level));
        if (txtPrize) txtPrize->SetText("x1");
        // Levels count from 0 in code and from 1 on screen: level 4 reads "Lv.5".
        if (txtPlantLevel) txtPlantLevel->SetText("Lv." + std::to_string(level + 1));
    } else {
        // The enum value is the sprite index; a type beyond the list leaves the sprite as it was.
        const size_t i = size_t(prize.type);
        if (iconPrize && i < prizeSprites.size()) iconPrize->SetSprite(prizeSprites[i]);
        if (txtPrize)
            txtPrize->SetText(prize.type == WinPrizeType::Gold ? ToolHelper::FormatDouble(prize.qty)
                                                               : std::to_string(prize.qtyInt()));
    }
    // Must follow the sprite change, since the size is taken from the sprite now set.
    if (iconPrize) iconPrize->SetNativeSize();
}

void WinPrizeItem::OnOpenNow() { Open(false); }

void WinPrizeItem::OnWatch() {
    auto* ad = AdsController::Instance();
    if (!ad) {
        engine::Log::Warning("[WinPrizeItem] no ads controller; the card stays closed");
        return;
    }
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(Stage() + 1, Rova::Models::AdActionType::click, kPlace);
    // The card may be destroyed during the video. Open also checks its conditions again
    // afterwards, so a card opened or a panel closed meanwhile draws nothing.
    engine::Handle<WinPrizeItem> self(this);
    ad->ShowRewardVideo(
        [self] {
            if (!self) return;
            if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(Stage() + 1, Rova::Models::AdActionType::view, kPlace);
            FirebaseEvent::LogEventAdReward(kPlace, "sg" + std::to_string(Stage() + 1));
            self->Open(true);
        },
        nullptr);
}

// Both buttons end here. `opened` stops a second draw from the same card, and the panel must still
// be open.
void WinPrizeItem::Open(bool byVideo) {
    ClaimWinPanel* panel = parent.Get();
    if (opened || !panel || !panel->IsOpen) {
        engine::Log::Info("[WinPrizeItem] card not openable now");
        return;
    }
    auto& prizes = panel->winPrizesGenerated;
    if (prizes.empty()) {
        engine::Log::Warning("[WinPrizeItem] no prize left to draw; the card stays closed");
        return;
    }
    // A single remaining prize is taken without a random draw.
    size_t index = prizes.size() < 2 ? 0 : size_t(engine::Random::Range(0, int(prizes.size())));
    // At this stage the plant is picked whenever it is still in the list; if another card took it,
    // the random index stands.
    if (Stage() == 6) {
        auto plant = std::find_if(prizes.begin(), prizes.end(),
                                  [](const WinPrize& p) { return p.type == WinPrizeType::Water; });
        if (plant != prizes.end()) index = size_t(plant - prizes.begin());
    }
    isUnlockWithAds = byVideo;
    // Copies the prize into winPrize. This has to come before the erase, which invalidates the
    // reference passed in.
    SetUpData(prizes[index]);
    prizes.erase(prizes.begin() + std::ptrdiff_t(index));
    opened = true;
    if (skeOpenEff) skeOpenEff->SetAnimation(0, "start", false);
    panel->HidePrizeBtns();

    engine::Handle<WinPrizeItem> self(this);
    // Remembers this opening's number. If reset makes win_ 1, opening makes it 2; another reset
    // makes it 3, and the delayed reveal for 2 then does nothing.
    const int opening = ++win_;
    engine::Engine::Get().DelayCall(
        RevealDelay,
        [self, opening] {
            if (!self || self->win_ != opening) return;
            if (self->prizeInfo) self->prizeInfo->SetActive(true);
            self->ClaimReward();
        },
        engine::TimeKind::Real, &GetObject());
}

void WinPrizeItem::ClaimReward() {
    auto* ui = UIController::Instance();
    // Gold and gems fly from the prize icon, or from the origin when there is none.
    const engine::Vec3 at = iconPrize ? iconPrize->GetObject().Position() : engine::Vec3{};
    switch (winPrize.type) {
        case WinPrizeType::Gold:
            if (ui) ui->AddGold(winPrize.qty, "win_blind_box", "", {at.x, at.y}, true, true, {0, 0});
            break;
        case WinPrizeType::Gem:
            // The callback looks the hub up again after its half-second wait, since hub and panel
            // may have changed by then.
            if (ui) ui->AddGem(winPrize.qtyInt(), {at.x, at.y}, true, [] {
                    engine::Engine::Get().DelayCall(
                        0.5,
                        [] {
                            if (auto* hub = UIController::Instance())
                                if (hub->ClaimWinPanel) hub->ClaimWinPanel->ActiveWaterButton();
                        },
                        engine::TimeKind::Real);
                });
            if (auto* track = RovaTracking::Instance())
                track->EarnGem(Stage() + 1, isUnlockWithAds ? "VideoAd" : "PlayGame", "OpenSlot", winPrize.qtyInt());
            break;
        case WinPrizeType::Water: {
            const int level = ClaimWinPanel::PrizePlantLevel();
            auto* gpc = GameplayController::Instance();
            if (!gpc) {
                engine::Log::Warning("[WinPrizeItem] no match; the plant prize is lost");
                break;
            }
            // If the plant can't be added now, its level is stored in dropPrizePlant rather than
            // lost.
            if (!gpc->AddPlant(PlantShowUpType::Auto, level, false, PlantShowUpType::WinReward, -1))
                gpc->dropPrizePlant = level;  // the drone brings it later
            break;
        }
    }
    if (!ui && winPrize.type != WinPrizeType::Water)
        engine::Log::Warning("[WinPrizeItem] no interface hub; the prize is not paid");

    // Type and panel are copied, so the delayed calls use nothing of this card.
    const WinPrizeType type = winPrize.type;
    engine::Handle<ClaimWinPanel> panel = parent;
    auto& eng = engine::Engine::Get();
    // Both delays count from the payout: the prize buttons follow almost at once and the lose-it
    // button after 3 seconds. Each is skipped if the panel has closed.
    eng.DelayCall(
        ButtonsDelay,
        [panel, type] {
            if (panel && panel->IsOpen) panel->ShowPrizeBtnAfterFirstTime(type);
        },
        engine::TimeKind::Real, &GetObject());
    eng.DelayCall(
        LoseItDelay,
        [panel] {
            if (panel && panel->IsOpen) panel->ShowBtnLoseIt();
        },
        engine::TimeKind::Real, &GetObject());
}

void WinPrizeItem::HideBtns() {
    Show(btnOpenNow, false);
    Show(btnWatch, false);
}

void WinPrizeItem::ShowBtnOpenNow() { Show(btnOpenNow, true); }

void WinPrizeItem::ShowBtnWatch() {
    Show(btnWatch, true);
    // The offer is reported as shown here; SetUpData() reveals the same button without reporting
    // it.
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(Stage() + 1, Rova::Models::AdActionType::show, kPlace);
}
