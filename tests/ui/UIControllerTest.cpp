#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/DataFactory.h"
#include "engine/CanvasScaler.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "foundation/Constants.h"
#include "foundation/Message.h"
#include "foundation/ToolHelper.h"
#include "gameplay/TrashCan.h"
#include "localization/Localization.h"
#include "ads/NativeAdsController.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "support/EventQueueKit.h"
#include "ui/QuickBuyPlantButton.h"
#include "ui/ScaleButton.h"

using engine::Log;
using Tallwick::Tools::ToolHelper;

namespace {

struct UIControllerTest : ::testing::Test, hubkit::HubScene {};

// Every frame's gold text until the flights are over.
std::vector<std::string> GoldTexts(hubkit::HubScene& s, int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        s.eng.RunFrames(1);
        const std::string& t = s.hub->TxtGold->GetText();
        if (seen.empty() || seen.back() != t) seen.push_back(t);
    }
    return seen;
}

}  // namespace

// ---- start-up

TEST(UIControllerStart, RunsInThreeFramesAndSettlesOfflineTimeOnce) {
    hubkit::HubScene s;
    auto* factory = s.eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    s.eng.RunFrames(1);
    s.dm->SetGold(1234567);
    s.dm->SetGem(12345);
    s.dm->SetWater(9876);
    s.dm->SetTimeFastGen(30);
    s.dm->SetBoostAngry(2);
    s.dm->SetTimeAngry(75);
    s.dm->SetTimeAutoMerge(3600);
    s.dm->GD().CurrentStage = 0;  // the free-gems button hides once the buttons are checked
    s.res->FlipFlop = true;
    s.gpc->CurrentStage = 3;
    s.hub->stageTimeline->SetActive(false);
    s.hub->GOTextAngryQty->SetActive(false);
    factory->CheckCalcOfflineTime = true;
    factory->OfflineSeconds = 3600;
    engine::Input::SetMultiTouchEnabled(true);
    Log::Clear();

    s.hub->StartUI();
    EXPECT_EQ(s.hub->TxtGold->GetText(), "");  // nothing before the first frame
    s.eng.RunFrames(1);
    // Frame 1: counters, events, booster values, timers.
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(s.hub->TxtGold->GetText(), ToolHelper::FormatDouble(1234567));
    EXPECT_EQ(s.hub->TxtGem->GetText(), "12,345");
    EXPECT_EQ(s.hub->TxtWater->GetText(), "9,876");
    // The booster values of the built-in table (angry 60 s, fast generation 120 s, auto-merge
    // 120 s = 2 min) and the times left, in the popups and on the heads-up buttons.
    EXPECT_EQ(s.angry->TxtAddTime->GetText(), Localization::Format("FAST_GIFT_DES_2", {60}));
    EXPECT_EQ(s.fastGen->TxtAddTime->GetText(), Localization::Format("FAST_GIFT_DES_2", {120}));
    EXPECT_EQ(s.autoMerge->TxtAddTime->GetText(), Localization::Format("ADD_10_MINUTES", {2}));
    EXPECT_EQ(s.angry->TxtTimeLeft->GetText(), "01:15");
    EXPECT_EQ(s.hub->TxtAngryTime->GetText(), "01:15");
    EXPECT_EQ(s.autoMerge->TxtTimeLeft->GetText(), "01:00:00");
    EXPECT_EQ(s.hub->TxtAutoMergeTime->GetText(), "01:00:00");
    EXPECT_TRUE(s.hub->GOTextAngryQty->ActiveSelf());  // the booster badges
    EXPECT_EQ(s.hub->TxtAngryBoostQty->GetText(), "2");
    EXPECT_TRUE(s.gpc->FastGen);  // the saved booster resumes with its own time
    EXPECT_EQ(s.dm->TimeFastGen(), 30);
    EXPECT_TRUE(s.dm->runTimerBooster.IsRunning());
    EXPECT_TRUE(s.dm->runTimer.IsRunning());
    EXPECT_FALSE(s.offline->IsOpen);
    EXPECT_TRUE(s.hub->BtnWatchGem->GetObject().ActiveSelf());  // buttons not checked yet
    EXPECT_EQ(s.hub->CurrentBackground(), nullptr);

    s.eng.RunFrames(1);
    // Frame 2: background, buttons, the offline settlement.
    ASSERT_NE(s.hub->CurrentBackground(), nullptr);
    EXPECT_TRUE(s.hub->CurrentBackground()->ActiveSelf());
    EXPECT_FALSE(s.hub->BtnWatchGem->GetObject().ActiveSelf());
    for (auto& flipped : s.hub->TfToFlip) EXPECT_EQ(flipped->LocalScale(), (engine::Vec3{-1, 1, 0}));
    EXPECT_TRUE(s.hub->stageTimeline->ActiveSelf());
    EXPECT_TRUE(s.offline->IsOpen);
    EXPECT_FALSE(factory->CheckCalcOfflineTime);
    EXPECT_FALSE(s.gpc->UILoaded);

    s.eng.RunFrames(1);
    EXPECT_TRUE(s.gpc->UILoaded);
    EXPECT_TRUE(s.hub->StartUIDone());
    EXPECT_TRUE(Log::Contains("Load UI on done ..."));

    // The booster time events now refresh the popups' texts.
    s.dm->SetTimeAngry(5);
    s.dm->SetTimeAutoMerge(3599);
    EXPECT_EQ(s.hub->TxtAngryTime->GetText(), "00:05");
    EXPECT_EQ(s.hub->TxtAutoMergeTime->GetText(), "59:59");

    // Starting again owes no second settlement and doubles no handler.
    s.offline->OnClaimBtn();  // closes at once: the boxed popup has no close animation
    ASSERT_FALSE(s.offline->IsOpen);
    s.StartHub();
    EXPECT_FALSE(s.offline->IsOpen);
    s.dm->SetTimeAngry(6);
    EXPECT_EQ(s.hub->TxtAngryTime->GetText(), "00:06");
}

TEST(UIControllerStart, TimersAlreadyRunningAreNotRestarted) {
    hubkit::HubScene s;
    s.dm->SetTimeUnlockSlot(10);
    s.dm->StartUpdateTimer();  // its first tick comes at once
    ASSERT_EQ(s.dm->TimeUnlockSlot(), 9);
    s.StartHub();  // a restart would tick again at once
    EXPECT_EQ(s.dm->TimeUnlockSlot(), 9);
    EXPECT_TRUE(s.dm->runTimer.IsRunning());
    EXPECT_TRUE(s.dm->runTimerBooster.IsRunning());
}

TEST(UIControllerStart, WideScreensFitTheCanvasAndMoveTheTrashCan) {
    struct Case {
        int w, h;
        bool fitted;
    };
    const Case cases[] = {{1080, 1800, true}, {1080, 1920, false}, {1200, 1920, true}, {1079, 1800, false}};
    for (const Case& c : cases) {
        hubkit::HubScene s;
        engine::Screen::SetSize(c.w, c.h);
        auto* scaler = s.eng.CreateObject("Canvas")->AddComponent<engine::CanvasScaler>();
        s.hub->CanvasScaler = scaler;
        auto* trash = s.eng.CreateObject("TrashCan")->AddComponent<TrashCan>();
        s.hub->StartUI();
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.fitted ? 1.f : 0.f) << c.w << "x" << c.h;
        EXPECT_EQ(trash->GetObject().LocalPosition() == (engine::Vec3{392, 739, 0}), c.fitted) << c.w << "x" << c.h;
    }
    engine::Screen::SetSize(1080, 1920);
}

TEST(UIControllerStart, BannerAndNativeAdOnlyAfterTheFirstPlayWithAdsOn) {
    struct Case {
        int pref;
        bool saved, removed, banner;
    };
    const Case cases[] = {
        {1, true, false, true}, {0, true, false, false}, {1, false, false, false}, {1, true, true, false}};
    for (const Case& c : cases) {
        hubkit::HubScene s;
        s.dm->SetDoneHardTut(c.saved);
        engine::Prefs::SetInt("DoneHardTut", c.pref);  // after: the setter writes the preference too
        s.dm->SetPermRemoveAds(c.removed);
        s.res->AdsConfig.EnableNative = true;  // native ads on from the first stage
        s.res->AdsConfig.LevelEnableNative = 0;
        s.res->AdsConfig.TimeCheckforNextNativeAdsPopup = 0;  // no spacing after the last hidden view
        Log::Clear();
        s.StartHub();
        s.eng.RunFor(0.2);  // the native ad is asked for 0.1 s of real time later
        EXPECT_EQ(adskit::BannerShows(*s.ads), c.banner ? 1 : 0) << c.pref << c.saved << c.removed;
        EXPECT_EQ(s.hub->nativeAd->isShowAd, c.banner);
        EXPECT_EQ(s.hub->nativeAd->GetObject().ActiveSelf(), c.banner);
        EXPECT_EQ(Log::Contains("Load banner when start"), c.banner);
    }
}

TEST(UIControllerStart, WithoutSavedGameNothingIsSettled) {
    hubkit::HubScene s;
    auto* factory = s.eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    s.eng.RunFrames(1);
    factory->CheckCalcOfflineTime = false;
    factory->OfflineSeconds = 3600;
    s.StartHub();
    EXPECT_FALSE(s.offline->IsOpen);
    EXPECT_TRUE(s.gpc->UILoaded);
}

// ---- gold counter

TEST_F(UIControllerTest, AddGoldFliesCoinsAndCountsUpToTheExactBalance) {
    dm->SetGold(100);
    StartHub();
    engine::Device::ClearVibrations();

    hub->AddGold(500, "quest", "q1", {1, 2}, true, true, {3, 4});
    EXPECT_EQ(dm->Gold(), 600);  // paid at once
    EXPECT_EQ(hub->ShowGoldPos, (engine::Vec2{1, 2}));
    EXPECT_EQ(IconsInFlight(), 1);  // the first coin leaves at once, the others one a frame

    // The floating amount: under the text layer, the amount with the coin icon, flat scale.
    ASSERT_EQ(textLayer->ChildCount(), 1u);
    engine::Object* floating = textLayer->Child(0);
    EXPECT_EQ(floating->GetComponent<TextGold>()->TxtGold->GetText(), "500");
    EXPECT_EQ(floating->LocalScale(), (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(floating->Position(), (engine::Vec3{3, 4, 0}));

    const std::vector<std::string> seen = GoldTexts(*this, 120);
    const int icons = int(engine::Device::Vibrations().size());  // one buzz per landing coin
    EXPECT_TRUE(icons == 5 || icons == 6) << icons;
    // "100", then up by a share per landing coin (two may land in one frame), ending on the balance.
    EXPECT_LE(int(seen.size()), icons + 1);
    EXPECT_GE(seen.size(), 3u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(std::stod(seen[i]), std::stod(seen[i - 1])) << seen[i];
    EXPECT_EQ(seen.front(), "100");
    EXPECT_EQ(seen.back(), "600");
    EXPECT_EQ(hub->LastGoldShown(), 600);
    EXPECT_EQ(IconsInFlight(), 0);  // all back in the pool

    eng.RunFor(2.1);
    EXPECT_FALSE(floating->ActiveSelf());  // the floating amount went back after 2 s
}

TEST_F(UIControllerTest, CoinsFlyIntoTheCounterIcon) {
    dm->SetGold(0);
    StartHub();
    hub->AddGold(50, "s", "d", {0, 0}, true, false, {});
    engine::Object* coin = flyLayer->Child(0);
    float lastDistance = 1e9f;
    bool landedNearIcon = false;
    for (int i = 0; i < 120 && coin->ActiveSelf(); ++i) {
        const engine::Vec3 p = coin->Position();
        lastDistance = engine::Vec2::Distance({p.x, p.y}, hubkit::HubScene::GoldIconAt);
        eng.RunFrames(1);
    }
    landedNearIcon = lastDistance <= SpawnableItem::LandReach + 1e-4f;
    EXPECT_TRUE(landedNearIcon) << lastDistance;
    EXPECT_FALSE(coin->ActiveSelf());
}

TEST_F(UIControllerTest, HiddenPaymentsFlyUnseenWithoutBuzzing) {
    dm->SetGold(0);
    StartHub();
    engine::Device::ClearVibrations();
    hub->AddGold(60, "s", "d", {0, 0}, false, false, {});
    EXPECT_EQ(flyLayer->Child(0)->LocalScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(textLayer->ChildCount() == 0);  // no floating amount without `spawn`
    eng.RunFrames(120);
    EXPECT_EQ(hub->TxtGold->GetText(), "60");
    EXPECT_TRUE(engine::Device::Vibrations().empty());
}

TEST_F(UIControllerTest, SpendingShowsAtOnceWithoutIcons) {
    dm->SetGold(1000);
    StartHub();
    dm->UseGold(400, "shop", "plant");
    EXPECT_EQ(hub->TxtGold->GetText(), "600");
    EXPECT_EQ(flyLayer->ChildCount(), 0u);
    // The quick-buy button hears every change: just enough gold makes it usable, a coin less greys it.
    dm->SetDoneHardTut(true);
    eng.RunFor(0.1);  // the button's refresh after the spend
    const double price = QuickBuyPlantButton::Instance()->OfferedPrice();
    dm->SetGold(price);
    eng.RunFor(0.1);
    EXPECT_TRUE(hub->BtnAddPlant->interactable());
    dm->UseGold(1, "shop", "plant");
    eng.RunFor(0.1);
    EXPECT_FALSE(hub->BtnAddPlant->interactable());
}

TEST_F(UIControllerTest, OverlappingPaymentsAndASpendEndOnTheBalance) {
    dm->SetGold(100);
    StartHub();
    hub->AddGold(1000, "a", "", {}, true, false, {});
    eng.RunFrames(3);
    hub->AddGold(2000, "b", "", {}, true, false, {});
    eng.RunFrames(2);
    dm->UseGold(50, "c", "");
    eng.RunFrames(120);
    EXPECT_EQ(hub->TxtGold->GetText(), ToolHelper::FormatDouble(3050));
    EXPECT_EQ(hub->LastGoldShown(), 3050);
}

TEST_F(UIControllerTest, TheTwoSecondSettleShowsTheBalanceWhenAFlightNeverEnds) {
    dm->SetGold(100);
    StartHub();
    hub->AddGold(900, "a", "", {}, true, false, {});
    eng.RunFrames(10);
    hub->GetObject().SetActive(false);  // its flights stop with it
    eng.RunFor(1.5);
    EXPECT_NE(hub->TxtGold->GetText(), "1 K");
    eng.RunFor(0.6);  // real time: also while game time stands still
    EXPECT_EQ(hub->TxtGold->GetText(), "1 K");
}

// ---- gem and water counters

TEST_F(UIControllerTest, AddGemRunsItsEndActionAtEveryArrivingIcon) {
    dm->SetGem(10);
    StartHub();
    int arrivals = 0;
    hub->AddGem(30, {}, true, [&] { ++arrivals; });
    EXPECT_EQ(dm->Gem(), 40);
    std::vector<std::string> seen;
    for (int i = 0; i < 120; ++i) {
        eng.RunFrames(1);
        if (seen.empty() || seen.back() != hub->TxtGem->GetText()) seen.push_back(hub->TxtGem->GetText());
    }
    EXPECT_TRUE(arrivals == 5 || arrivals == 6) << arrivals;
    EXPECT_EQ(seen.back(), "40");
    EXPECT_EQ(hub->LastGemShown(), 40);

    // A later increase from elsewhere runs the same action again; AddGem without one clears it.
    const int before = arrivals;
    dm->SetGem(dm->Gem() + 12);
    eng.RunFrames(120);
    EXPECT_GE(arrivals - before, 5);
    const int kept = arrivals;
    hub->AddGem(12, {}, true, nullptr);
    eng.RunFrames(120);
    EXPECT_EQ(arrivals, kept);
    EXPECT_EQ(hub->TxtGem->GetText(), "64");
}

TEST_F(UIControllerTest, ASmallGemPaymentShowsOnlyAtTheEnd) {
    dm->SetGem(1000);
    StartHub();
    hub->AddGem(1, {}, true, nullptr);
    std::vector<std::string> seen;
    for (int i = 0; i < 120; ++i) {
        eng.RunFrames(1);
        if (seen.empty() || seen.back() != hub->TxtGem->GetText()) seen.push_back(hub->TxtGem->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1,000", "1,001"}));  // 0 per icon, then the balance
}

TEST_F(UIControllerTest, AnEndActionMayPayGemsAgainWhileItRuns) {
    dm->SetGem(0);
    StartHub();
    int runs = 0;
    hub->AddGem(10, {}, true, [&] {
        if (++runs == 1) hub->AddGem(5, {}, true, nullptr);  // replaces the running action
    });
    eng.RunFrames(150);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(hub->TxtGem->GetText(), "15");
}

TEST_F(UIControllerTest, AGemDecreaseAndWaterShowPlainDigits) {
    dm->SetGem(5000);
    dm->SetWater(10);
    StartHub();
    dm->SetGem(4500);
    EXPECT_EQ(hub->TxtGem->GetText(), "4500");
    dm->SetWater(12345);
    EXPECT_EQ(hub->TxtWater->GetText(), "12345");
}

// ---- prices, free gems, messages, test buttons

TEST_F(UIControllerTest, HighestPlantCostGrowsWithEachPlantBought) {
    dm->GD().LabResearch.Manual.Level = 6;  // the lab's manual level is the shop's
    const int level = dm->HighestCanBuyLevelPlant();
    ASSERT_LT(size_t(level), res->PlantDatas.size());
    dm->GD().PlantBuyCount[size_t(level)] = 3;
    const double expected = res->PlantDatas[size_t(level)].CostBase *
                            std::pow(double(res->PlantDatabase.CostNext[size_t(level)]), 3.0);
    EXPECT_DOUBLE_EQ(hub->HighestPlantCost(), expected);
    EXPECT_GT(expected, 0);

    // Tables that do not reach the level: priced as the last level they hold, as the quick-buy
    // button prices it.
    ASSERT_GT(level, 1);
    res->PlantDatas.resize(size_t(level - 1));
    dm->GD().PlantBuyCount[size_t(level - 2)] = 2;
    const double last = res->PlantDatas[size_t(level - 2)].CostBase *
                        std::pow(double(res->PlantDatabase.CostNext[size_t(level - 2)]), 2.0);
    Log::Clear();
    EXPECT_DOUBLE_EQ(hub->HighestPlantCost(), last);
    EXPECT_TRUE(Log::Contains("outside the table; priced as " + std::to_string(level - 2)));
    ASSERT_NE(QuickBuyPlantButton::Instance(), nullptr);
    EXPECT_DOUBLE_EQ(QuickBuyPlantButton::Instance()->HighestPlantCost(), last);
}

TEST_F(UIControllerTest, FreeGemsVideo) {
    using Rova::Models::AdActionType;
    dm->SetCurrentStage(4);
    adskit::SetRewardedReady(*ads, false);
    hub->WatchGemAd();
    EXPECT_EQ(notice->TxtContent->GetText(), Localization::Translate("VIDEO_LOAD"));
    EXPECT_EQ(adskit::RewardedShows(*ads), 0);

    adskit::SetRewardedReady(*ads);
    hub->WatchGemAd();
    ASSERT_EQ(adskit::RewardedShows(*ads), 1);
    EXPECT_FALSE(doubleGem->IsOpen);  // paid once the video has closed
    adskit::FinishRewarded(*ads);
    ASSERT_TRUE(doubleGem->IsOpen);  // the free-gems popup offers the amount
    EXPECT_GE(doubleGem->GemEarn, 2);
    EXPECT_LE(doubleGem->GemEarn, 4);
    EXPECT_EQ(doubleGem->TxtGem->GetText(), std::to_string(doubleGem->GemEarn));

    const auto& logs = eventkit::AdVideoLogs();
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].actionType, AdActionType::click);
    EXPECT_EQ(logs[2].actionType, AdActionType::view);
    EXPECT_EQ(logs[2].targetLevel, 5);
    EXPECT_EQ(logs[2].adWhere, "FreeGem");
}

TEST_F(UIControllerTest, FreeGemsWithoutTheirPopupArePaidDirectly) {
    dm->SetGem(0);
    hub->DoubleGemPanel = nullptr;
    hub->OnWatchDone();
    EXPECT_GE(dm->Gem(), 2);
    EXPECT_LE(dm->Gem(), 4);
}

TEST_F(UIControllerTest, LanguageChangeRefreshesTheButtons) {
    dm->GD().CurrentStage = 0;  // the free-gems button hides when the buttons are checked
    hub->BtnWatchGem->GetObject().SetActive(true);
    hub->Handle(Message(QelMessageType::OnUpdateTranslateLanguage));
    EXPECT_FALSE(hub->BtnWatchGem->GetObject().ActiveSelf());
    hub->BtnWatchGem->GetObject().SetActive(true);
    hub->Handle(Message(QelMessageType::OnGameStart));
    EXPECT_TRUE(hub->BtnWatchGem->GetObject().ActiveSelf());
}

TEST_F(UIControllerTest, GemAndWaterDisplaysShareOnePlace) {
    hub->gemObject = eng.CreateObject("Gems");
    hub->waterObject = eng.CreateObject("Water");
    hub->ActiveWaterObject();
    EXPECT_FALSE(hub->gemObject->ActiveSelf());
    EXPECT_TRUE(hub->waterObject->ActiveSelf());
    hub->ActiveGemObject();
    EXPECT_TRUE(hub->gemObject->ActiveSelf());
    EXPECT_FALSE(hub->waterObject->ActiveSelf());
}

TEST_F(UIControllerTest, DeveloperButtons) {
    dm->SetGem(0);
    hub->TestAddGem();
    EXPECT_EQ(dm->Gem(), 1000);

    const double gold = dm->Gold();
    hub->TestAddGold1Hour();
    EXPECT_DOUBLE_EQ(dm->Gold(), gold + hub->HighestPlantCost() * 1000000);

    const int stage = dm->CurrentStage();
    hub->TestCompleteWave();
    EXPECT_EQ(dm->CurrentStage(), stage + 1);
    EXPECT_EQ(gpc->CurrentStage, stage + 1);
    hub->TestBackStage();
    EXPECT_EQ(dm->CurrentStage(), stage);
    EXPECT_EQ(gpc->CurrentStage, stage);

    gpc->CurrentWaveData = {4, 9, 12};
    gpc->CurrentWave = 1;
    hub->TestWin();
    EXPECT_EQ(gpc->CurrentWave, 2);  // the wave's count reached: the next wave starts
    gpc->CurrentWave = 7;  // past the table: the count is left alone
    hub->TestWin();
    EXPECT_EQ(gpc->CurrentEnemyKilled(), 0);
    const int losses = dm->GD().TrackingLoseCount;
    hub->TestLose();
    EXPECT_TRUE(gpc->CurrentEnemySpawned.empty());
    EXPECT_TRUE(gpc->didShowGameOver);
    EXPECT_EQ(dm->GD().TrackingLoseCount, losses + 1);

    hub->TestAddPlant();  // the board has no slots: no space
    EXPECT_EQ(notice->TxtContent->GetText(), Localization::Translate("NOT_SPACE"));
    notice->TxtContent->SetText("");
    hub->TestAddGoldenPlant();
    EXPECT_EQ(notice->TxtContent->GetText(), Localization::Translate("NOT_SPACE"));
}

TEST_F(UIControllerTest, DestroyedHubLetsGoOfItsEvents) {
    StartHub();
    int labTicks = 0;
    auto labSub = UIController::ChangeTextTimeInLab.Subscribe([&] { ++labTicks; });
    ASSERT_GT(dm->OnGoldChange.Count(), 0u);
    const size_t goldBefore = dm->OnGoldChange.Count();
    eng.Destroy(hub);  // the managers' object, with the game state, stays
    eng.RunFrames(1);
    EXPECT_LT(dm->OnGoldChange.Count(), goldBefore);
    EXPECT_EQ(dm->OnWaterChange.Count(), 0u);
    UIController::ChangeTextTimeInLab.Invoke();
    EXPECT_EQ(labTicks, 0);
    dm->SetGold(dm->Gold() + 10);  // nobody left to fly coins
    eng.RunFrames(2);
}
