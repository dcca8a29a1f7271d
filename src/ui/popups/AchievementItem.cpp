/*
 * Turns a row's saved progress into what it displays and pays its gem reward. SetupData has Feed
 * copy the progress and look up the target and reward, then marks the step done once the quantity
 * reaches the target. OnClaim pays, advances the saved step and runs SetupData again to show the
 * next one. The save record holds the lasting state; the row's own numbers are copies taken from
 * it.
 */
#include "ui/popups/AchievementItem.h"

#include <string>

#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/ShopPanel.h"

using engine::Log;
using R = AchievementRequest;

namespace {

constexpr const char* kTag = "[AchievementItem] ";

// Leaves out untouched when it returns false, so callers keep their defaults. The negative test
// must come before the cast, as -1 turned into size_t would be a huge index.
template <class T>
bool At(const std::vector<T>& v, int i, T& out) {
    if (i < 0 || size_t(i) >= v.size()) return false;
    out = v[size_t(i)];
    return true;
}

// The pointers lead straight into the save record, so writing through them changes the saved game.
struct PlantLine {
    int* id;
    int* star;
    AchievementProgressPlayerData* progress;
};

// Plant line 0, 1 or 2 of the saved record; ids null for any other number.
PlantLine PlantLineOf(AchievementPlayerData& a, int n) {
    switch (n) {
        case 0: return {&a.AchieGetPlantID1, &a.AchieGetPlantStar1, &a.ProgressAchieGetPlant1};
        case 1: return {&a.AchieGetPlantID2, &a.AchieGetPlantStar2, &a.ProgressAchieGetPlant2};
        case 2: return {&a.AchieGetPlantID3, &a.AchieGetPlantStar3, &a.ProgressAchieGetPlant3};
        default: return {nullptr, nullptr, nullptr};
    }
}

}  // namespace

// Returns the saved entry itself, not a copy, so changes through it persist in the record. A plant
// row numbered outside 0 to 2 also gets null.
AchievementProgressPlayerData* AchievementItem::Progress() {
    auto* data = dm();
    if (!data) return nullptr;
    AchievementPlayerData& a = data->GD().Achievement;
    switch (Request) {
        case R::GetPlant: return PlantLineOf(a, AchieGetPlantID).progress;
        case R::VictoryStage: return &a.ProgressVictoryStage;
        case R::UnlockSlot: return &a.ProgressUnlockSlot;
        case R::KillMiniBoss: return &a.ProgressKillMiniBoss;
        case R::CompleteDailyMission: return &a.ProgressCompleteDailyMission;
        case R::WatchVideoAds: return &a.ProgressWatchVideoAds;
        default: return nullptr;
    }
}

void AchievementItem::Feed() {
    auto* data = dm();
    auto* res = gpr();
    if (!data || !res) return;
    AchievementPlayerData& a = data->GD().Achievement;
    const AchievementDatabase& db = res->AchievementDatabase;
    if (Request == R::All || Request == R::None) return;  // rows of no line keep their values
    if (auto* p = Progress()) {
        ProgressPlayerData = *p;
        CurrentQty = p->Quantity;
    }
    // The step the saved record has reached. Past the end of its table a line has nothing left
    // to reach (target 0), so a step can never be claimed twice.
    Target = 0;
    Reward = 0;
    // A step needs an entry in both tables. With quantities {10, 50} and rewards {5}, step 0 gives
    // target 10 and reward 5, while step 1 leaves both at 0.
    auto step = [this](const AchievementData& line, int id) {
        int target = 0, reward = 0;
        if (At(line.Quantity, id, target) && At(line.Reward, id, reward)) {
            Target = target;
            Reward = reward;
        }
    };
    switch (Request) {
        case R::GetPlant: {
            const PlantLine line = PlantLineOf(a, AchieGetPlantID);
            if (!line.id) break;
            const int plant = *line.id, star = *line.star;
            if (plant >= 0 && size_t(plant) < db.AchieGetPlant.Quantity.size() &&
                size_t(plant) < db.AchieGetPlant.Reward.size()) {
                const auto& q = db.AchieGetPlant.Quantity[size_t(plant)];
                const auto& r = db.AchieGetPlant.Reward[size_t(plant)];
                // The number of steps this plant has, which OnClaim compares with the advanced
                // star to find the plant's last step. It is set even when star itself is out of
                // range.
                TotalStar = int(q.size());
                int target = 0, reward = 0;
                if (At(q, star, target) && At(r, star, reward)) {
                    Target = target;
                    Reward = reward;
                }
            }
            break;
        }
        case R::VictoryStage: step(db.AchieVictoryStage, a.AchieVictoryStageID); break;
        case R::UnlockSlot: step(db.AchieUnlockSlot, a.AchieUnlockSlotID); break;
        case R::KillMiniBoss: step(db.AchieKillMiniBoss, a.AchieKillMiniBossID); break;
        case R::CompleteDailyMission: step(db.AchieCompleteDailyMission, a.AchieCompleteDailyMissionID); break;
        case R::WatchVideoAds: step(db.AchieWatchVideoAds, a.AchieWatchVideoAdsID); break;
        default: break;
    }
}

void AchievementItem::SetupData(AchievementRequest, bool playAnim) {
    Feed();
    if (playAnim && Anim) Anim->Play("AchievementItemPop");
    for (int i = 0; i < Tiers; ++i) {
        if (Star[size_t(i)]) Star[size_t(i)]->SetActive(false);
        if (StarOn[size_t(i)]) StarOn[size_t(i)]->SetActive(false);
    }
    const int kind = int(Request);
    if (ImgIconAchievement && kind >= 0 && size_t(kind) < SprIconAchievement.size())
        ImgIconAchievement->SetSprite(SprIconAchievement[size_t(kind)]);
    if (ImgProgress) ImgProgress->SetFillAmount(Fill());
    if (TxtProgress) {
        // These two kinds read as a single goal: a quantity of 3 shows "1/1" and 0 shows "0/1",
        // whatever the target is.
        if (Request == R::VictoryStage || Request == R::UnlockSlot)
            TxtProgress->SetText(CurrentQty > 0 ? "1/1" : Localization::FormatText("{0}/1", {CurrentQty}));
        else
            TxtProgress->SetText(Localization::FormatText("{0}/{1}", {CurrentQty, Target}));
    }
    if (TxtRewardQty) TxtRewardQty->SetText("+" + std::to_string(Reward));

    AchievementProgressPlayerData* p = Progress();
    // With a saved entry, rec refers to it, so setting Done below writes to the save record.
    // Without one, only the row's copy changes.
    AchievementProgressPlayerData& rec = p ? *p : ProgressPlayerData;
    // Without the Target test, a line past its last step would count as done, since a quantity of
    // 5 is at least 0. Done is only ever set here; OnClaim clears it.
    if (!rec.Done && Target > 0 && CurrentQty >= Target) rec.Done = true;
    ProgressPlayerData = rec;
    if (BtnGo) BtnGo->GetObject().SetActive(!rec.Done);
    // A step that is done and already claimed shows neither button.
    Done = rec.Done && !rec.Claim;
    if (BtnClaim) BtnClaim->GetObject().SetActive(Done);
}

void AchievementItem::OnAction() {
    if (Request != R::WatchVideoAds) return;
    auto* hub = uic();
    if (GemShopHandler* gems = hub && hub->ShopPanel ? hub->ShopPanel->GemShopHandler.Get() : nullptr)
        gems->OnWatch();
    else
        Log::Warning(std::string(kTag) + "no gem shop tab; the free-gem video cannot start");
}

void AchievementItem::OnClaim() {
    AchievementProgressPlayerData* p = Progress();
    auto* data = dm();
    auto* hub = uic();
    // Every condition is tested before the first write, so a refused claim changes nothing.
    if (!p || !data || !hub || !p->Done || p->Claim) {
        Log::Info(std::string(kTag) + "claim of an achievement not done or already claimed; nothing paid");
        return;
    }
    // Marked before the gems are added, so a second claim arriving in the meantime is refused.
    // Reward must be paid before the closing SetupData replaces it with the next step's.
    p->Claim = true;
    hub->AddGem(Reward, {0, 0}, true);
    if (auto* track = TrackingController::Instance()) track->LogEarnGem("achievement", Reward);

    AchievementPlayerData& a = data->GD().Achievement;
    // Clears the flags but keeps Quantity, so progress runs on across steps: 12 kills against a
    // target of 10 become 12/50 if the next target is 50. Stage and slot lines get an empty record
    // instead and count from 0.
    auto reopen = [](AchievementProgressPlayerData& r) {
        r.Done = false;
        r.Claim = false;
    };
    switch (Request) {
        case R::GetPlant: {
            const PlantLine line = PlantLineOf(a, AchieGetPlantID);
            if (!line.id) break;
            ++*line.star;
            reopen(*line.progress);
            // After its last step the line moves to a plant beyond the highest one handed out so
            // far, a counter the three lines share. If that is 2, this line goes to plant 3 at
            // star 0 with empty progress, and the other lines stay where they are.
            if (*line.star == TotalStar) {
                ++a.AchieGetPlantHighestID;
                *line.id = a.AchieGetPlantHighestID;
                *line.star = 0;
                *line.progress = {};
            }
            break;
        }
        case R::VictoryStage:
            ++a.AchieVictoryStageID;
            a.ProgressVictoryStage = {};
            break;
        case R::UnlockSlot:
            ++a.AchieUnlockSlotID;
            a.ProgressUnlockSlot = {};
            break;
        case R::KillMiniBoss:
            ++a.AchieKillMiniBossID;
            reopen(a.ProgressKillMiniBoss);
            break;
        case R::CompleteDailyMission:
            ++a.AchieCompleteDailyMissionID;
            reopen(a.ProgressCompleteDailyMission);
            break;
        case R::WatchVideoAds:
            ++a.AchieWatchVideoAdsID;
            reopen(a.ProgressWatchVideoAds);
            break;
        default: break;
    }
    SetupData(AchievementRequest::None, true);
}
