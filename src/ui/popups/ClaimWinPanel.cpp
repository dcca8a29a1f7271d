/*
 * Runs the stage-won popup from the key progress to the follow-ups after it closes. SetupData
 * starts IShowKeyProgress, which grows the chapter bar, hands a due key box to the reward popup,
 * or goes on to CheckShowClaimBtn, which picks the prize cards or the plain coin layout. OnClose
 * pays coin and water, and CheckAchie then leads to a chapter unlock or to RunChain. The counter
 * win_ marks each opening, so delayed calls that captured an older value drop out. paid_ and
 * chainDone_ limit the payout and the chain to one per win.
 */
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/RatePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/FirebaseEvent.h"
#include "analytics/FunnelTrackingController.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "audio/SoundController.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "engine/WallClock.h"
#include "foundation/ToolHelper.h"

using Tallwick::Tools::ToolHelper;
#include "gameplay/GameplayController.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"
#include "ui/RewardBox.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/UnlockChapterPanel.h"
#include "ui/popups/WinPrizeItem.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[ClaimWinPanel] ";

void SetActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetActive(const engine::Handle<ScaleButton>& b, bool on) {
    if (b) b->GetObject().SetActive(on);
}

void ShowChild(const engine::Handle<ScaleButton>& b, size_t i, bool on) {
    if (!b) return;
    if (auto* c = b->GetObject().Child(i)) c->SetActive(on);
}

std::string BoxKey(int chapter, int box) {
    return "ClaimRewardChapterState_" + std::to_string(chapter) + "_" + std::to_string(box);
}

std::string Ratio(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

}  // namespace

// A highest level of 1 or less gives level 1. Otherwise, with VideoLevelPlant at 5, the prize is
// level 4 up to CurrentStage 4 and level 6 later. The floor of 0 covers a video level of 0 in the
// early stages.
int ClaimWinPanel::PrizePlantLevel() {
    auto* dm = DataManager::Instance();
    if (!dm || dm->HighestPlantLevel() <= 1) return 1;
    const int v = dm->VideoLevelPlant();
    return std::max(0, dm->CurrentStage() <= 4 ? v - 1 : v + 1);
}

// ---------------------------------------------------------------- opening

void ClaimWinPanel::SetupData(double /*reward*/, int stage) {
    // Delayed calls and video callbacks capture this number and compare it later, so one left over
    // from the previous win does not touch this one.
    ++win_;
    ClaimCallback = nullptr;
    initedPrize = false;
    gotStageReward = false;
    paid_ = false;
    chainDone_ = false;
    // The stage number counted from 1. It is set before the opening because OnEnable works out the
    // water from it.
    tempStage = stage + 1;
    Stage = stage;
    water = 0;  // worked out again for this stage when the popup shows
    CloseCallback = [this] { CheckAchie(); };

    // With an amount of 0 the base opens the popup without an auto-claim. It also clears
    // ClaimByAction, which RunChain reads after the close.
    ClaimRewardPanel::SetupData(0, false, "win_panel", "");

    Log::Info("Stage win " + std::to_string(tempStage));
    if (auto* track = RovaTracking::Instance()) {
        track->LevelLog(tempStage, Rova::Models::LevelTrackingStatus::win);
        if (auto* funnel = track->funnelTrackingController.Get()) {
            funnel->CheckWinFunnel(tempStage);
            funnel->CheckWinFunnel2(tempStage);
        }
    }
    auto* dm = DataManager::Instance();
    // Boss stages are the multiples of 5 in tempStage, so index 9 is boss stage 10. Winning one
    // clears the mark of a lost boss before the layout is chosen.
    if (dm && dm->GD().DidMeetBoss && tempStage % 5 == 0) {
        Log::Info("Stage boss");
        dm->GD().checkLoseStageBoss = false;
    }
    // CloseCallback and ClaimCallback both lead to CheckAchie, which is written to be entered more
    // than once per win.
    ClaimCallback = [this] { CheckAchie(); };
    if (auto* sound = SoundController::Instance()) sound->PlaySound("win_stage");
    ResetLayout();
    if (GetObject().ActiveInHierarchy())
        RestartCoroutine(showKeyProgress, IShowKeyProgress());
    else
        Log::Warning(std::string(kTag) + "popup not shown; no key progress");
}

void ClaimWinPanel::ResetLayout() {
    SetActive(winNoPrize, false);
    SetActive(winPrize, false);
    SetActive(btnLoseIt, false);
    if (txtLoseIt) txtLoseIt->SetText(Localization::Translate("LOSE_IT"));
    // Also drops a pending chapter unlock; ChapterUnlockAction sets it again when this win
    // completes a chapter.
    if (auto* gpc = GameplayController::Instance()) gpc->unlockNewChap = false;
    SetActive(effectUnlockChap, false);
}

void ClaimWinPanel::OnEnable() {
    ClaimRewardPanel::OnEnable();
    // Both buttons are blocked while the popup is up. The water button comes back in OnDisable,
    // the gem button in CheckAchie.
    if (btnAddGem) btnAddGem->SetInteractable(false);
    if (btnWater) btnWater->SetInteractable(false);
    ShowChild(btnAddGem, 0, false);
    ShowChild(btnWater, 1, false);
    isBestPrize = false;
    SetUpRewardEnd();
    if (auto* ui = UIController::Instance())
        if (ui->nativeAd) ui->nativeAd->SetCollider(false);
}

void ClaimWinPanel::OnDisable() {
    ClaimRewardPanel::OnDisable();
    // A chapter unlock still to show keeps the match still until its screen has finished.
    if (auto* gpc = GameplayController::Instance(); gpc && gpc->unlockNewChap) SetTimeScale(0);
    if (btnWater) btnWater->SetInteractable(true);
    ShowChild(btnWater, 1, true);
}

// Called on enabling and again by each layout. The coin is set afresh on every call, while water
// already worked out for this win is kept.
void ClaimWinPanel::SetUpRewardEnd() {
    auto* ui = UIController::Instance();
    auto* res = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    coin = ui ? ui->HighestPlantCost() : 0;
    if (txtCoinReward) txtCoinReward->SetText(ToolHelper::FormatDouble(coin));
    if (txtCoinNoPrizes) txtCoinNoPrizes->SetText(ToolHelper::FormatDouble(coin));
    if (water == 0 && tempStage >= 6 && res) {
        const int w = res->GetStageWaterReward(tempStage - 1);
        // With 7 water for the stage, half is 3 and the prize card gets the other 4, so an odd
        // unit goes to the card.
        const int half = w / 2;
        // What the row shows is what the close pays: half the stage's water on the first water
        // stage, the configured amount after it.
        water = tempStage == 6 ? half : res->winReward.WaterReward;
        // Winning the way back to a lost boss pays no water in this row; the card's share is still
        // set below.
        if (dm && dm->GD().checkLoseStageBoss) water = 0;
        waterLuckySlot = w - half;
    }
    if (water < 0) water = 0;
    SetActive(waterReward, water > 0);
    if (water > 0 && ui && ui->waterObject) ui->waterObject->SetActive(true);
    if (txtWaterReward) txtWaterReward->SetText(std::to_string(water));
}

// ---------------------------------------------------------------- reward layouts

void ClaimWinPanel::CheckShowClaimBtn() {
    auto* dm = DataManager::Instance();
    if (dm && dm->GD().checkLoseStageBoss && tempStage % 5 == 4)
        InitRewardNoPrize();
    else
        InitPrize();
}

void ClaimWinPanel::InitRewardNoPrize() {
    SetUpRewardEnd();
    // The 3 matches the factor WatchAds applies to the coin.
    if (TxtWatch) TxtWatch->SetText(Localization::Format("GET_X", {3}));
    auto parentX = [](const engine::Handle<ScaleButton>& b) {
        auto* p = b ? b->GetObject().Parent() : nullptr;
        return p ? p->LocalPosition().x : 0.f;
    };
    if (engine::Device::InternetReachability() != engine::Device::Reachability::None) {
        // Online the video button stands alone at first; the delayed call below puts both buttons
        // at their own places and reveals the claim.
        SetActive(btnClaim, false);
        if (btnWatch) {
            engine::Vec3 p = btnWatch->GetObject().LocalPosition();
            // Minus the parent's own x cancels its offset: under a parent at x 150 the button goes
            // to -150, which centres it on the grandparent.
            p.x = -parentX(btnWatch);
            btnWatch->GetObject().SetLocalPosition(p);
            btnWatch->GetObject().SetActive(true);
        }
        engine::Handle<ClaimWinPanel> self(this);
        engine::Engine::Get().DelayCall(
            WatchSlideDelay,
            [self] {
                if (!self || !self->IsOpen) return;
                if (self->btnWatch) self->btnWatch->GetObject().SetLocalPosition({0, 0, 0});
                if (self->btnClaim) {
                    self->btnClaim->GetObject().SetLocalPosition({0, 0, 0});
                    self->btnClaim->GetObject().SetActive(true);
                }
            },
            engine::TimeKind::Real, &GetObject());
    } else {
        // Offline no video can be offered, so the claim button takes the centre alone.
        SetActive(btnWatch, false);
        if (btnClaim) {
            engine::Vec3 p = btnClaim->GetObject().LocalPosition();
            p.x = -parentX(btnClaim);
            btnClaim->GetObject().SetLocalPosition(p);
            btnClaim->GetObject().SetActive(true);
        }
    }
    SetActive(winNoPrize, true);
}

void ClaimWinPanel::InitPrize() {
    // One draw per win: a reopened popup comes through here again and must keep the cards it
    // already has.
    if (initedPrize) return;
    initedPrize = true;
    SetUpRewardEnd();
    SetActive(waterText, false);
    const int level = PrizePlantLevel();
    auto* res = GamePlayResource::Instance();
    if (iconPlantPrize) {
        if (res) iconPlantPrize->SetSprite(res->GetPlantIcon(level));
        iconPlantPrize->GetObject().SetActive(true);
    }
    // Levels count from 0 in the data and from 1 on screen.
    if (txtPlantLevel) txtPlantLevel->SetText("Lv." + std::to_string(level + 1));
    SetActive(winPrize, true);

    winPrizesGenerated.clear();
    auto* ui = UIController::Instance();
    // The list is built before the cards are set up below. Water takes the share left by
    // SetUpRewardEnd, gold is a multiple of the highest plant's cost (200 with a quantity of 3
    // gives 600), and gems are used as configured.
    if (res)
        for (const WinPrize& p : res->winReward.WinPrizes) switch (p.type) {
                case WinPrizeType::Water: winPrizesGenerated.emplace_back(WinPrizeType::Water, waterLuckySlot); break;
                case WinPrizeType::Gold:
                    winPrizesGenerated.emplace_back(WinPrizeType::Gold, (ui ? ui->HighestPlantCost() : 0) * p.qty);
                    break;
                case WinPrizeType::Gem: winPrizesGenerated.push_back(p); break;
            }
    if (winPrizesGenerated.empty()) Log::Warning(std::string(kTag) + "no win prizes configured; the cards draw nothing");
    for (auto& card : winPrizeItems)
        if (card) card->SetUpData();

    auto* dm = DataManager::Instance();
    // Past CurrentStage 10 the player may go on without opening a card, so the button appears by
    // itself after a delay. At lower stages this method leaves it hidden.
    if (dm && dm->CurrentStage() > 10) {
        if (txtLoseIt) txtLoseIt->SetText(Localization::Translate("CONTINUE"));
        engine::Handle<ClaimWinPanel> self(this);
        const int win = win_;
        engine::Engine::Get().DelayCall(
            ContinueDelay,
            [self, win] {
                if (self && self->win_ == win && self->IsOpen) self->ShowBtnLoseIt();
            },
            engine::TimeKind::Real, &GetObject());
    }
}

void ClaimWinPanel::ShowBtnLoseIt() {
    SetActive(btnLoseIt, true);
    if (auto* track = RovaTracking::Instance())
        if (auto* funnel = track->funnelTrackingController.Get()) funnel->TrackFunnelEvent2(9, "ftue_9_card_open");
}

void ClaimWinPanel::HidePrizeBtns() {
    for (auto& card : winPrizeItems)
        if (card) card->HideBtns();
}

// Relabels the leave button and sets how the remaining cards open. Drawing the water marks the
// best prize as found, and that holds until the popup is enabled again, so later draws keep the
// friendlier label.
void ClaimWinPanel::ShowPrizeBtnAfterFirstTime(WinPrizeType type) {
    int openedCards = 0;
    for (auto& card : winPrizeItems) openedCards += card && card->opened;
    if (type == WinPrizeType::Water) isBestPrize = true;
    if (isBestPrize) {
        auto* gpc = GameplayController::Instance();
        const bool unlock = gpc && gpc->unlockNewChap;
        if (txtLoseIt) txtLoseIt->SetText(Localization::Translate(unlock ? "UNLOCK_CHAPTER" : "CONTINUE"));
    } else if (txtLoseIt) {
        txtLoseIt->SetText(Localization::Translate("LOSE_IT"));
    }
    auto* dm = DataManager::Instance();
    // Up to CurrentStage 5 the card after the first opens without a video. Once two are open, or
    // at later stages, the rest need one.
    const bool video = openedCards > 1 || (dm && dm->CurrentStage() > 5);
    for (auto& card : winPrizeItems) {
        if (!card || card->opened) continue;
        if (video)
            card->ShowBtnWatch();
        else
            card->ShowBtnOpenNow();
    }
}

// ---------------------------------------------------------------- buttons

void ClaimWinPanel::WatchAds() {
    auto* ad = AdsController::Instance();
    if (!ad || !IsOpen) return;
    engine::Handle<ClaimWinPanel> self(this);
    const int win = win_;
    ad->ShowRewardVideo(
        [self, win] {
            // The reward can arrive after the popup closed or after another win opened; neither
            // may triple this coin.
            if (!self || self->win_ != win || !self->IsOpen) return;
            FirebaseEvent::LogEvent("ClaimReward", {{"type", "X3"}});
            FirebaseEvent::LogEvent("ads_viewed", {{"source", "ClaimReward"}});
            // This changes just the amount, as 200 becomes 600; OnClose pays it when ClaimDone
            // closes the popup. Running SetUpRewardEnd in between would set the single cost again.
            self->coin *= 3;
            if (self->txtCoinNoPrizes) self->txtCoinNoPrizes->SetText(ToolHelper::FormatDouble(self->coin));
            engine::Engine::Get().DelayCall(
                0.1,
                [self, win] {
                    if (self && self->win_ == win) self->ClaimDone();
                },
                engine::TimeKind::Real);
        },
        nullptr);
}

void ClaimWinPanel::ClaimDone() {
    // The player may have closed the popup during the short delay; the check keeps a second level
    // start from being logged.
    if (!IsOpen) return;
    if (auto* gpc = GameplayController::Instance()) gpc->TrackingLevelStart();
    OnClose();
}

void ClaimWinPanel::OnClickClose() {
    if (!IsOpen) return;
    OnClose();
    if (auto* gpc = GameplayController::Instance()) gpc->TrackingLevelStart();
}

void ClaimWinPanel::FunnelLogWin() {
    if (auto* track = RovaTracking::Instance())
        if (auto* funnel = track->funnelTrackingController.Get()) funnel->TrackFunnelEvent(10, "ftue_10_continue");
}

void ClaimWinPanel::OnEarnGem() {
    if (!IsOpen || gemEarn <= 0) return;
    if (auto* ui = UIController::Instance()) {
        const engine::Vec3 at = txtGem ? txtGem->GetObject().Position() : engine::Vec3{};
        ui->AddGem(gemEarn, {at.x, at.y}, true);
    }
    // Zeroed right after the payout, because the popup stays open for another second and a second
    // tap would otherwise pay again.
    gemEarn = 0;
    engine::Handle<ClaimWinPanel> self(this);
    engine::Engine::Get().DelayCall(
        1,
        [self] {
            if (self && self->IsOpen) self->OnClose();
        },
        engine::TimeKind::Real);
}

void ClaimWinPanel::OnEarnGemX2() {
    auto* ad = AdsController::Instance();
    if (!ad || !IsOpen) return;
    engine::Handle<ClaimWinPanel> self(this);
    ad->ShowRewardVideo(
        [self] {
            if (!self) return;
            // Doubled first and then paid by the ordinary path, which does its own IsOpen check.
            self->gemEarn *= 2;
            self->OnEarnGem();
        },
        nullptr);
}

void ClaimWinPanel::OnClaimX2() {
    auto* ad = AdsController::Instance();
    if (!ad || !IsOpen) return;
    engine::Handle<ClaimWinPanel> self(this);
    ad->ShowRewardVideo(
        [self] {
            if (!self || !self->IsOpen) return;
            self->Gold = self->Gold * 2;
            // Counts the text up from the opening amount to the doubled one and then claims, so
            // Gold has to hold the final value already.
            self->DoubleReward(self->GoldBefore, self->Gold, true);
            FirebaseEvent::LogEvent("ClaimReward", {{"type", "X2"}});
            FirebaseEvent::LogEvent("ads_viewed", {{"source", "ClaimReward"}});
            auto* dm = DataManager::Instance();
            if (!dm) return;
            dm->GD().X2WinRewardCount = 0;
            // Adds waterEarn once more, as the doubled part of the water.
            if (self->waterEarn > 0) dm->AddWater(self->waterEarn, "win_level_x2", "");
        },
        nullptr);
}

void ClaimWinPanel::OnAddMultiplier() {
    if (auto* dm = DataManager::Instance()) ++dm->GD().X2WinRewardCount;
}

// ---------------------------------------------------------------- closing

void ClaimWinPanel::OnClose() {
    if (!IsOpen) {
        Log::Info(std::string(kTag) + "close while not open ignored");
        return;
    }
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    // The lost-boss mark has served its purpose once this win closes; later wins get the cards and
    // their water again.
    if (dm) dm->GD().checkLoseStageBoss = false;
    // Zeroing the amounts below is not enough on its own: a reopened popup works them out again
    // through SetUpRewardEnd, and this flag keeps its second close from paying.
    if (!paid_) {
        paid_ = true;
        if (coin > 0 && ui) ui->AddGold(coin, "win", "", {0, 0}, true, true, {0, 0});
        if (water > 0 && ui && dm) {
            engine::Vec2 to{};
            if (ui->TfIconWater) {
                const engine::Vec3 p = ui->TfIconWater->Position();
                to = {p.x, p.y};
            }
            // The water is not added as a sum here. The callback credits one unit each time it
            // runs, looking the data up again at that moment.
            ui->SpawnSomething(
                ui->SrIconWater, water, 1.5f, {0, 0}, to, nullptr,
                [] {
                    if (auto* d = DataManager::Instance()) d->SetWater(d->Water() + 1);
                },
                true, false);
            if (auto* track = RovaTracking::Instance())
                track->EarnWater(dm->CurrentStage() + 1, source, sourceDetail, water);
        } else if (water > 0) {
            Log::Warning(std::string(kTag) + "no interface hub; the water is not paid");
        }
    }
    coin = 0;
    water = 0;
    PanelUIController::OnClose();
    if (auto* gpc = GameplayController::Instance()) gpc->CheckAndShowWaveAds();
}

// Shows the same win again: win_ and paid_ stay as they are, so delayed calls of this win remain
// valid and nothing is paid twice. Clearing gotStageReward lets the next close go on to the
// follow-up chain.
void ClaimWinPanel::OnReOpen() {
    Log::Info("reopen win");
    OnOpen();
    ResetLayout();
    CheckShowClaimBtn();
    gotStageReward = false;
    engine::Handle<ClaimWinPanel> self(this);
    const int win = win_;
    engine::Engine::Get().DelayCall(
        ReOpenLoseItDelay,
        [self, win] {
            if (!self || self->win_ != win || !self->IsOpen) return;
            self->ShowBtnLoseIt();
            // ResetLayout hid the cards, and InitPrize returns at once on a second call, so they
            // are turned back on here.
            if (self->initedPrize) SetActive(self->winPrize, true);
        },
        engine::TimeKind::Real, &GetObject());
}

// Decides what follows a close. It can be entered several times per win, and each early return
// leaves the work to a later call.
void ClaimWinPanel::CheckAchie() {
    if (btnAddGem) btnAddGem->SetInteractable(true);
    ShowChild(btnAddGem, 0, true);
    // A key box is being paid, so this close is not the end of the win; OnReOpen clears the flag.
    if (gotStageReward) return;
    // The chain follows the last close only: not while the popup is up again or another popup of
    // the back stack (a key-box reward) sits over it.
    if (IsOpen) return;
    auto* ui = UIController::Instance();
    if (ui)
        for (auto* p : ui->listPanelsForBack)
            if (p && p != this && p->IsOpen) return;
    if (chainDone_) return;

    auto* gpc = GameplayController::Instance();
    if (gpc && gpc->unlockNewChap) {
        if (ui) ui->SetIsShowUI(true);
        SetTimeScale(0);
        auto* screen = ui ? ui->UnlockChapterPanel.Get() : nullptr;
        if (!screen) {
            Log::Warning(std::string(kTag) + "no chapter-unlocked screen; the chapter unlocks at once");
            gpc->UnlockChapter();
            // Cleared before the close, since OnDisable holds game time at 0 while it is set.
            gpc->unlockNewChap = false;
            PanelUIController::OnClose(false);
            return;
        }
        engine::Handle<ClaimWinPanel> self(this);
        screen->SetupData([self] {
            if (auto* g = GameplayController::Instance()) g->unlockNewChap = false;
            // Closes once more now that no chapter is pending: the popup layer goes and game
            // time resumes.
            if (self) self->PanelUIController::OnClose(false);
        });
        return;
    }
    // Set after the chapter branch, so a pass that just shows the chapter screen does not use up
    // the chain.
    chainDone_ = true;
    engine::Handle<ClaimWinPanel> self(this);
    // This delay runs on game time, so the chain waits for as long as the match is held still.
    engine::Engine::Get().DelayCall(
        ChainDelay,
        [self] {
            if (self) self->RunChain();
        },
        engine::TimeKind::Game);
}

// Runs the follow-ups in order: interstitial, last online day, login calendar, rate prompt and at
// most one tutorial lesson. It is reached once per win.
void ClaimWinPanel::RunChain() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    auto* gpc = GameplayController::Instance();
    if (!dm || !res) {
        Log::Warning(std::string(kTag) + "no game state; the follow-up chain is skipped");
        return;
    }
    const int stage = dm->CurrentStage();
    // With StageStartShowFullWave at 10 the ad needs CurrentStage 9 or more, and a win claimed by
    // button with no chapter unlock pending.
    if (res->AdsConfig.StageStartShowFullWave - 2 < stage && ClaimByAction && !(gpc && gpc->unlockNewChap) &&
        dm->CanShowInterstitialAds())
        dm->ShowInterstitialAds([] {
            FirebaseEvent::LogEventAdFullDefense("WaveSuccess");
            auto* d = DataManager::Instance();
            if (auto* t = RovaTracking::Instance()) t->AdViewedIntestitialAd((d ? d->CurrentStage() : 0) + 1, "WinStage");
        });
    if (auto* factory = DataFactory::Instance())
        factory->SetLastOnlineDay(engine::WallClock::Current().Now().DayOfYear());

    // The login calendar, once a day from its unlock stage on.
    if (stage >= res->featureUnlockConfig.DailyRewardUnlockStage && dm->GD().CanShowLoginReward)
        if (auto* ui = UIController::Instance())
            if (auto* calendar = ui->LoginRewardPanel.Get()) calendar->OnOpen();

    GameData& gd = dm->GD();
    // The rate prompt: skipped once after a delay request, armed the next time, then shown when
    // the rule says so.
    if (gd.stageShowRate - 1 <= stage && !gd.Rated) {
        if (hasToDelayRateUser) {
            hasToDelayRateUser = false;
        } else if (!gd.CanShowRate) {
            gd.CanShowRate = true;
        } else if (dm->CheckShowRate()) {
            // Moved along even when a tutorial layer keeps the prompt from opening this time.
            gd.stageShowRate = stage + 1;
            if (!TutorialGate::LayerShown())
                engine::Engine::Get().DelayCall(
                    RateDelay,
                    [] {
                        if (auto* ui = UIController::Instance())
                            if (auto* rate = ui->RatePanel.Get()) rate->OnOpen();
                    },
                    engine::TimeKind::Real);
        }
    }

    auto* gate = TutorialGate::Current();
    if (!gate) return;
    const auto& unlock = res->featureUnlockConfig;
    const LabResearchSingleDatabase& manual = res->LabResearchDatabase.Manual;
    const int labLevel = gd.LabResearch.Manual.Level;
    // Both tables are bounds-checked before they are read, so a lab level past their end means no
    // lesson is due. A condition of 10 is met when HighestPlantLevel is 9.
    const bool labDue = labLevel >= 0 && size_t(labLevel) < manual.waterNeed.size() &&
                        size_t(labLevel) < manual.conditionLevel.size() &&
                        dm->Water() >= manual.waterNeed[size_t(labLevel)] &&
                        dm->HighestPlantLevel() >= manual.conditionLevel[size_t(labLevel)] - 1;
    // The first match wins and the rest wait for a later win. The first two lessons need the exact
    // stage, while Lab and Skill stay open from their stage on until they are done.
    if (stage == unlock.AngryUnlockStage && !gd.DoneAngryTut)
        gate->Teach(TutorialGate::Lesson::Angry);
    else if (stage == unlock.AutoGenUnlockStage && !gd.DoneFastGenTut)
        gate->Teach(TutorialGate::Lesson::FastGen);
    else if (!gd.DoneLabTut && stage >= unlock.LabUnlockStage && labDue)
        gate->Teach(TutorialGate::Lesson::Lab);
    else if (stage + 1 >= res->UnlockButtonConfig.SkillUnlockStage && !gd.DoneSkillTut)
        gate->Teach(TutorialGate::Lesson::Skill);
}

// ---------------------------------------------------------------- chapter keys

void ClaimWinPanel::SetKeyWidth(double width) {
    if (!PrgKey) return;
    PrgKey->SetWidth(float(width));
}

double ClaimWinPanel::KeyWidth() const { return PrgKey ? double(PrgKey->Size().x) : 0; }

// Draws the chapter bar as it stood before this win, so that IShowKeyProgress can animate the new
// key.
void ClaimWinPanel::SetUpKeyData() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!dm || !res || res->MapData.empty()) return;
    // Assigned from the stage instead of added up, so a stage won again does not gain an extra
    // key. Winning stage 7 sets 6 here, and the routine raises it to 7.
    dm->GD().KeyEarn = tempStage - 1;
    const int c = std::clamp(dm->ChapterByStage(Stage), 0, int(res->MapData.size()) - 1);
    const MapData& map = res->MapData[size_t(c)];
    if (ImgMapUnlock && size_t(c) < SrMaps.size()) ImgMapUnlock->SetSprite(SrMaps[size_t(c)]);
    const int n = int(map.KeyData.size());
    // The last box's need is the length of the bar. It is at least 1 because it is used as a
    // divisor.
    const int last = n > 0 ? std::max(1, map.KeyData.back().KeyNeed) : 1;
    const int a = dm->GetKeyByChap(c);
    if (TxtKey) TxtKey->SetText(Ratio(a, last));

    // Every widget is hidden first, since this chapter may use fewer boxes than the one shown
    // before.
    for (auto& box : TfChapterProgress) {
        if (!box) continue;
        box->GetObject().SetActive(false);
        if (box->keyNeedText) box->keyNeedText->SetText("");
        if (box->tickObj) box->tickObj->SetActive(false);
    }
    TfChapterProgressList.clear();
    const int boxes = int(TfChapterProgress.size());
    if (n > boxes) Log::Warning(std::string(kTag) + "more key boxes than widgets; the extra ones are not shown");
    for (int i = 0; i < n; ++i) {
        const bool chest = i == n - 1;
        // The chapter's last box takes the last widget and the others fill from the left: three
        // boxes on five widgets go to 0, 1 and 4. An ordinary box that would land on the chest's
        // place is skipped.
        const int w = chest ? boxes - 1 : i;
        if (w < 0 || w >= boxes || (!chest && w >= boxes - 1)) continue;
        RewardBox* box = TfChapterProgress[size_t(w)].Get();
        if (!box) continue;
        TfChapterProgressList.push_back(box);
        const int need = map.KeyData[size_t(i)].KeyNeed;
        box->GetObject().SetActive(true);
        if (box->keyNeedText) box->keyNeedText->SetText(std::to_string(need));
        if (box->tickObj) box->tickObj->SetActive(a >= need);
        if (!chest && box->skeletonGraphic) {
            // Boxes already reached are dimmed; the chest is left out of this.
            const float v = a >= need ? 0.4f : 1.f;
            box->skeletonGraphic->SetTintColor({v, v, v, 1});
            box->skeletonGraphic->SetAnimation(0, "off", true);
        }
        if (box->tfProgress) {
            engine::Vec2 p = box->tfProgress->AnchoredPosition();
            // The box sits at its share of the bar: a need of 4 out of 8 puts it halfway along.
            p.x = float(double(need) / last * KeyBarWidth);
            box->tfProgress->SetAnchoredPosition(p);
        }
    }
    SetKeyWidth(double(std::min(a, last)) / last * KeyBarWidth);
}

// Shows the old progress, grows the bar by one key and then takes one of three ways: chapter
// finished, a box reached, or neither. The ways that open no reward popup bring up the reward
// layout themselves, directly or through ChapterUnlockAction.
engine::Routine ClaimWinPanel::IShowKeyProgress() {
    co_await engine::NextFrame{};
    SetUpKeyData();
    co_await engine::WaitRealSeconds(KeyFirstWait);

    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!dm || !res || res->MapData.empty()) {
        Log::Warning(std::string(kTag) + "no chapters configured; no key progress");
        CheckShowClaimBtn();
        co_return;
    }
    const int c = std::clamp(dm->ChapterByStage(Stage), 0, int(res->MapData.size()) - 1);
    const std::vector<KeyRewardData> keys = res->MapData[size_t(c)].KeyData;  // a copy: a sync may replace it
    if (keys.empty()) {
        Log::Warning(std::string(kTag) + "chapter " + std::to_string(c) + " has no key boxes; no key progress");
        CheckShowClaimBtn();
        co_return;
    }
    const int n = int(keys.size());
    const int last = std::max(1, keys.back().KeyNeed);
    SetActive(GOKey, false);
    // The key of this win, on top of the count SetUpKeyData has just reset. It comes before the
    // reads below, which need the new total.
    ++dm->GD().KeyEarn;
    int a = std::min(dm->GetKeyByChap(c), last);
    {
        const double from = KeyWidth(), to = double(a) / last * KeyBarWidth;
        const double start = engine::Engine::Get().RealTime();
        for (;;) {
            // Progress follows real time and is capped at 1, so the last pass sets the exact
            // target width before the loop ends.
            const double t = std::min(1.0, (engine::Engine::Get().RealTime() - start) / KeyGrowSeconds);
            SetKeyWidth(from + (to - from) * t);
            if (t >= 1) break;
            co_await engine::NextFrame{};
        }
    }
    co_await engine::WaitRealSeconds(KeyStepWait);

    a = dm->KeyByChap();
    // After a win, 0 keys in the current chapter means the count has moved past the chapter just
    // played, so that chapter is complete. The text then shows the full count, such as 8/8,
    // instead of 0.
    if (a == 0) {
        hasToDelayRateUser = true;
        Log::Info("Done Chapter " + std::to_string(dm->Chapter()));
        if (TxtKey) TxtKey->SetText(Ratio(last, last));
        co_await engine::WaitRealSeconds(KeyStepWait);
        const std::string key = BoxKey(c, n - 1);
        if (engine::Prefs::GetInt(key) != 1) {
            // Stored before the reward popup opens, so winning this stage again does not pay the
            // chest a second time.
            engine::Prefs::SetInt(key, 1);
            engine::Handle<ClaimWinPanel> self(this);
            LoadReward(keys.back().Reward, [self] {
                if (self) self->ChapterUnlockAction();
            });
        } else {
            ChapterUnlockAction();  // the chest has paid before; the chapter still unlocks
        }
        co_return;
    }
    if (TxtKey) TxtKey->SetText(Ratio(a, last));
    int found = -1;
    for (int i = 0; i < n; ++i)
        if (keys[size_t(i)].KeyNeed == a) {
            found = i;
            break;
        }
    if (found < 0) {
        co_await engine::WaitRealSeconds(KeyStepWait);
        CheckShowClaimBtn();
        co_return;
    }
    if (found < n - 1) {
        if (size_t(found) < SkeBoxKey.size() && SkeBoxKey[size_t(found)])
            SkeBoxKey[size_t(found)]->SetAnimation(0, "open", false);
        co_await engine::WaitRealSeconds(BoxOpenWait);
    } else {
        co_await engine::WaitRealSeconds(ChestWait);
    }
    const std::string key = BoxKey(c, found);
    if (engine::Prefs::GetInt(key) == 1) {
        // Paid on an earlier win (a replay after a lost boss): the cards come at once.
        CheckShowClaimBtn();
        co_return;
    }
    // Holds CheckAchie back while the reward popup is up, so a close in between does not start the
    // chain.
    gotStageReward = true;
    engine::Prefs::SetInt(key, 1);
    // The routine ends without a layout; OnReOpen brings it once the win popup is shown again.
    LoadReward(keys[size_t(found)].Reward, nullptr);
}

// Sorts a key box's rewards by type and hands them to the reward popup. Quantities are assigned,
// not summed, so if a type is listed twice the last entry counts.
void ClaimWinPanel::LoadReward(const std::vector<DailyLoginReward>& rewards, std::function<void()> callback) {
    int gem = 0, angry = 0, fast = 0, merge = 0;
    for (const auto& r : rewards) switch (r.RewardType) {
            case 0: gem = r.Qty; break;
            case 1: angry = r.Qty; break;
            case 2: fast = r.Qty; break;
            case 4: merge = r.Qty; break;
            default: break;  // double-gold boosters are not paid
        }
    auto* ui = UIController::Instance();
    RewardPanel* panel = ui ? ui->RewardPanel.Get() : nullptr;
    if (!panel) {
        Log::Warning(std::string(kTag) + "no reward popup; the key box is not paid");
        // With no popup to come back from, the flag is dropped, the callback still runs so a
        // finished chapter unlocks, and the layout is shown from here.
        gotStageReward = false;
        if (callback) callback();
        CheckShowClaimBtn();
        return;
    }
    // Gives the reward popup its link to this one; a link that is already set is kept.
    if (!panel->claimWinPanel) panel->claimWinPanel = this;
    panel->SetupData(angry, fast, merge, 0, gem, Localization::Translate("KAY_REWARD"), std::move(callback),
                     "Win_Panel");
    if (gem > 0)
        if (auto* t = TrackingController::Instance()) t->LogEarnGem("chapter_process", gem);
}

// Plays the unlock effect and, after a delay, marks the chapter as pending and shows the layout.
void ClaimWinPanel::ChapterUnlockAction() {
    SetActive(effectUnlockChap, true);
    engine::Handle<ClaimWinPanel> self(this);
    const int win = win_;
    engine::Engine::Get().DelayCall(
        ChapterUnlockDelay,
        [self, win] {
            if (!self || self->win_ != win) return;
            // Set before the layout appears, because the button label, OnDisable and CheckAchie
            // read it from then on. The unlocking itself waits for the close.
            if (auto* gpc = GameplayController::Instance()) gpc->unlockNewChap = true;
            self->CheckShowClaimBtn();
        },
        engine::TimeKind::Real, &GetObject());
}
