/*
 * Plays the new-plant popup inside the full game scene, from the merge that opens it to the gems
 * it pays. Merge prepares two equal plants and drags one onto the other; the cases then tap real
 * buttons, let countdowns run or finish a rewarded video. What the popup offers depends on the
 * level reached and on the internet connection: a plain claim, a doubled prize by video, or a
 * bonus plant by video. Gems are compared with the amount before the merge, and long waits
 * afterwards would expose a second payment. Analytics and event logs are checked for the doubled
 * prize.
 */
#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "analytics/TrackingController.h"
#include "engine/Animator.h"
#include "engine/Device.h"
#include "engine/Prefs.h"
#include "engine/SkeletonGraphic.h"
#include "support/AdsKit.h"
#include "support/AnalyticsKit.h"
#include "support/EventQueueKit.h"
#include "support/TempDataFolder.h"
#include "boot/SceneWidgets.h"
#include "engine/Input.h"
#include "localization/Localization.h"
#include "support/MatchKit.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"

using match_kit::Match;

namespace {

// The whole game scene: a merge that reaches a level never reached before opens the new-plant
// popup, which pays that level's gem prize once, whichever way the player leaves it.
struct NewPlantPopup : ::testing::Test {
    // Declared before the engine and so destroyed after it: the folder still exists while the
    // scene is torn down.
    TempDataFolder folder;  // the ad counter file goes here
    engine::Engine eng;
    Match m{eng};
    AdsController* ads = nullptr;
    ClaimUnlockPlantPanel* popup = nullptr;

    void SetUp() override {
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        eng.CreateObject("TrackingController")->AddComponent<TrackingController>();
        // Connection state is set through a static call and changes what the popup offers, so each
        // case starts from a known value.
        engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
        ASSERT_TRUE(m.StartMatch());
        popup = m.ui->ClaimUnlockPlantPanel.Get();
        ASSERT_NE(popup, nullptr);
        // The prize follows the level index, so the gems paid reveal which level was rewarded:
        // merging two plants of level 5 gives level 6 and 60 gems.
        for (size_t level = 0; level < m.res->PlantDatas.size(); ++level)
            m.res->PlantDatas[level].GemPrizeUnlock = int(level) * 10;  // 10 gems a level
    }
    // Two plants of `level` merged by a drag on the screen.
    void Merge(int level) {
        // Makes the merge result, `level` + 1, the first of its kind; without that the popup would
        // not open. The plants go to slots 0 and 1, and the merged one ends up on slot 1.
        m.gd().HighestPlantLevel = level;
        ASSERT_NE(m.gpc->AddPlant(PlantShowUpType::Straight, level, 0, false), nullptr);
        ASSERT_NE(m.gpc->AddPlant(PlantShowUpType::Straight, level, 1, false), nullptr);
        m.Drag(Match::SlotPoint(0), Match::SlotPoint(1));
    }
    void Tap(const engine::Object& widget) {
        // Goes through screen input instead of calling the handler, so a hidden or covered button
        // does not react. The single frame lets the scene process the tap.
        engine::Input::Tap(SceneWidgets::ScreenCentre(widget));
        eng.Tick(1.0 / 60);
    }
    // A missing object counts as hidden, and so does an active one under an inactive parent.
    static bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(NewPlantPopup, TheFirstMergeWaitsForTheClaimButtonAndPaysOnce) {
    const int gems = m.dm->Gem();
    Merge(0);
    ASSERT_TRUE(popup->IsOpen);
    EXPECT_EQ(popup->TxtGem->GetText(), "10");
    eng.RunFor(5);  // level 1 has no countdown
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(m.dm->Gem(), gems);
    ASSERT_TRUE(Shown(&popup->BtnClaim->GetObject()));
    Tap(popup->BtnClaim->GetObject());
    eng.RunFor(0.5);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(m.dm->Gem(), gems + 10);
    // The button object outlives the showing, so its position can still be tapped.
    Tap(popup->BtnClaim->GetObject());  // the popup is gone: nothing more
    eng.RunFor(0.5);
    EXPECT_EQ(m.dm->Gem(), gems + 10);
}

TEST_F(NewPlantPopup, ALowLevelClaimsItselfAfterItsCountdown) {
    popup->TimeClose = 3;
    const int gems = m.dm->Gem();
    Merge(2);
    ASSERT_TRUE(popup->IsOpen);
    // The countdown starts 0.25 s after opening and lasts 3 s, so it ends at 3.25 s. At 3.15 s the
    // popup is still open and shows 1; by 3.45 s it has claimed 30 gems for level 3.
    eng.RunFor(0.25 + 2.9);
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(popup->TxtCloseTime->GetText(), Localization::Format("AUTO_CLAIM", {1}));
    eng.RunFor(0.3);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(m.dm->Gem(), gems + 30);
}

TEST_F(NewPlantPopup, FromLevelNineABonusPlantByVideoReplacesTheClaimAndTheGemsArePaidToo) {
    const int gems = m.dm->Gem();
    Merge(8);
    ASSERT_TRUE(popup->IsOpen);
    // Must be read after the merge, since the value depends on the highest level reached. The
    // label adds one more because levels count from 0 in the data and from 1 on screen.
    const int bonusLevel = m.dm->VideoLevelPlant() + 1;  // by the new highest level
    EXPECT_EQ(popup->TxtLevel_Bonus->GetText(), Localization::Format("LEVEL", {bonusLevel + 1}));
    EXPECT_EQ(m.At(1)->Level, 9);
    EXPECT_FALSE(Shown(&popup->BtnClaim->GetObject()));
    EXPECT_FALSE(Shown(&popup->BtnWatch->GetObject()));
    ASSERT_TRUE(Shown(popup->P2.Get()));
    eng.RunFor(10);  // no countdown
    EXPECT_TRUE(popup->IsOpen);

    adskit::SetRewardedReady(*ads);
    Tap(*popup->P2->FindChild("BtnBonusPlant"));
    ASSERT_EQ(adskit::RewardedShows(*ads), 1);
    EXPECT_TRUE(popup->IsOpen);  // until the video pays
    adskit::FinishRewarded(*ads);
    eng.RunFor(0.5);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(m.dm->Gem(), gems + 90);
    // Counts plants of the bonus level outside slot 1, where the merged plant stands, so that one
    // can never be taken for the bonus. Empty slots are skipped.
    int bonus = 0;
    for (int i = 0; i < 12; ++i)
        if (m.At(i) && m.At(i) != m.At(1) && m.At(i)->Level == bonusLevel) ++bonus;
    EXPECT_EQ(bonus, 1);
    // No video is showing at this point, so the extra finish must bring neither gems nor another
    // plant.
    adskit::FinishRewarded(*ads);  // nothing more on screen: the one video paid once
    eng.RunFor(0.5);
    EXPECT_EQ(adskit::RewardedShows(*ads), 1);
    EXPECT_EQ(m.dm->Gem(), gems + 90);
}

namespace {

// Lines of the analytics stand-in that start with `prefix`.
std::vector<std::string> LinesStarting(const std::string& prefix) {
    // A search backwards from position 0 can match only at the very start of a line, so the prefix
    // appearing later in a line does not count. Matches keep the order in which they were logged.
    std::vector<std::string> out;
    for (const auto& line : analyticskit::Lines())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace

TEST_F(NewPlantPopup, TheClaimButtonWaitsForTheThreeTwoOneNextToTheVideoThenTheAutoClaimCountsDown) {
    const int gems = m.dm->Gem();
    Merge(5);  // level 6 (0-based): 60 gems, the video offer
    ASSERT_TRUE(popup->IsOpen);
    // Timeline from opening: 0.25 s of lead-in, the 3-2-1 until 3.25 s, then five seconds of
    // auto-claim until 8.25 s. The checks fall at roughly 0.3, 2.3, 3.3, 8.1 and 8.6 s, on both
    // sides of those limits.
    eng.Tick(1.0 / 60);
    EXPECT_FALSE(Shown(&popup->BtnClaim->GetObject()));
    EXPECT_TRUE(Shown(&popup->BtnWatch->GetObject()));
    eng.RunFor(0.3);
    EXPECT_EQ(popup->TxtClaimTime->GetText(), "3");
    eng.RunFor(2);
    EXPECT_EQ(popup->TxtClaimTime->GetText(), "1");
    EXPECT_FALSE(Shown(&popup->BtnClaim->GetObject()));
    eng.RunFor(1);  // 3.3 s: the claim shows beside the video
    EXPECT_TRUE(Shown(&popup->BtnClaim->GetObject()));
    EXPECT_TRUE(Shown(&popup->BtnWatch->GetObject()));
    EXPECT_EQ(popup->TxtCloseTime->GetText(), Localization::Format("AUTO_CLAIM", {5}));
    eng.RunFor(4.8);
    EXPECT_TRUE(popup->IsOpen);
    eng.RunFor(0.5);  // 3.25 + 5 s
    EXPECT_FALSE(popup->IsOpen);
    eng.RunFor(0.5);
    EXPECT_EQ(m.dm->Gem(), gems + 60);
}

TEST_F(NewPlantPopup, OfflineTheVideoLevelsOfferThePlainClaimAlone) {
    engine::Device::SetInternetReachability(engine::Device::Reachability::None);
    Merge(5);
    eng.Tick(1.0 / 60);
    EXPECT_TRUE(Shown(&popup->BtnClaim->GetObject()));
    EXPECT_FALSE(Shown(&popup->BtnWatch->GetObject()));
    // Put back because the setting is not owned by the engine of this case.
    engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
}

TEST_F(NewPlantPopup, AVideoWatchedToTheEndPaysTheDoubledPrizeOnceAndReportsIt) {
    const int gems = m.dm->Gem();
    // Analytics names stages from 1, while the saved stage counts from 0.
    const std::string stage = "sg" + std::to_string(m.dm->CurrentStage() + 1);
    // Both logs are emptied before the merge, so the exact lists below hold this popup's entries
    // and not those of the scene's start.
    analyticskit::Clear();
    eventkit::Clear();
    Merge(5);
    ASSERT_TRUE(popup->IsOpen);
    eng.RunFor(0.3);
    adskit::SetRewardedReady(*ads);
    Tap(popup->BtnWatch->GetObject());
    ASSERT_EQ(adskit::RewardedShows(*ads), 1);
    // Without the video the popup would have claimed itself at 8.25 s, well inside these 12 s.
    eng.RunFor(12);  // a long video: neither the 3-2-1 nor the auto-claim runs out under it
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(m.dm->Gem(), gems);
    adskit::FinishRewarded(*ads);
    const int shown = std::stoi(popup->TxtGem->GetText());  // counting up from 60 to 120
    EXPECT_GE(shown, 60);
    EXPECT_LT(shown, 120);
    eng.RunFor(1);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(m.dm->Gem(), gems + 120);
    // Longer than both countdowns together, so one that was merely paused by the video would pay
    // here and be noticed.
    eng.RunFor(10);
    EXPECT_EQ(m.dm->Gem(), gems + 120);

    // One line with the full 120: the doubled prize is a single payment, not 60 twice.
    EXPECT_EQ(LinesStarting("earn_gem "), std::vector<std::string>{"earn_gem source=unlock_plant amount=120"});
    EXPECT_TRUE(analyticskit::Logged("Ad_reward source=UnlockPlant stage=" + stage));
    std::vector<Rova::Models::AdActionType> actions;
    for (const auto& log : eventkit::AdVideoLogs())
        if (log.adWhere == "UnlockPlant") actions.push_back(log.actionType);
    using Rova::Models::AdActionType;
    // The order matters: the offer is logged as shown when the popup presents it, then the tap,
    // then the completed view.
    EXPECT_EQ(actions, (std::vector<AdActionType>{AdActionType::show, AdActionType::click, AdActionType::view}));
    std::vector<std::string> earned;
    for (const auto& e : eventkit::ResourceEvents())
        if (e.flow == "earn" && e.sourceDetail == "UnlockNewPlant")
            earned.push_back(e.source + " " + std::to_string(e.amount));
    // Two earn events describe the same payment under different sources; the wallet has gained
    // 120, not 240.
    EXPECT_EQ(earned, (std::vector<std::string>{"VideoAd 120", "PlayGame 120"}));
}

TEST_F(NewPlantPopup, AVideoThatPaysNothingGivesTheClaimAndItsCountdownBack) {
    const int gems = m.dm->Gem();
    Merge(5);
    eng.RunFor(0.3);
    adskit::SetRewardedReady(*ads);
    Tap(popup->BtnWatch->GetObject());
    eng.RunFor(5);
    // `false` ends the video without a reward. The 3-2-1 is not repeated: the claim button is
    // there at once and the auto-claim gets its full five seconds, paying the plain 60.
    adskit::FinishRewarded(*ads, false);
    ASSERT_TRUE(popup->IsOpen);
    EXPECT_TRUE(Shown(&popup->BtnClaim->GetObject()));
    eng.RunFor(5.1);  // the auto-claim's 5 s
    EXPECT_FALSE(popup->IsOpen);
    eng.RunFor(0.5);
    EXPECT_EQ(m.dm->Gem(), gems + 60);
}

TEST_F(NewPlantPopup, ThePopupShowsTheMergeAndAsksForItsNativeAd) {
    // The ad settings and the tutorial flags have to be in place before the merge, because the
    // popup decides on its native ad as it opens.
    m.res->AdsConfig.EnableNative = true;
    m.res->AdsConfig.LevelEnableNative = 0;
    m.res->AdsConfig.TimeCheckforNextNativeAdsPopup = 0;
    m.gd().DoneHardTut = true;
    engine::Prefs::SetInt("DoneHardTut", 1);
    Merge(5);
    ASSERT_TRUE(popup->IsOpen);
    for (auto* ske : {popup->SkePlant.Get(), popup->SkePlant1.Get(), popup->SkePlant2.Get()}) {
        ASSERT_NE(ske, nullptr);
        EXPECT_EQ(ske->CurrentAnimation(), "idleL");
    }
    ASSERT_NE(popup->SkeEffectMerge.Get(), nullptr);
    EXPECT_EQ(popup->SkeEffectMerge->CurrentAnimation(), "animation");
    ASSERT_NE(popup->nativeAd.Get(), nullptr);
    EXPECT_FALSE(popup->nativeAd->isLoadingAd);  // 0.1 s after opening
    // Carries the popup past the 0.1 s delay, after which the ad is requested and shown.
    eng.RunFor(0.15);
    EXPECT_TRUE(popup->nativeAd->isShowAd);
}
