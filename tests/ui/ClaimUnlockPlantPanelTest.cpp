#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "support/AdsKit.h"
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
    TempDataFolder folder;  // the ad counter file goes here
    engine::Engine eng;
    Match m{eng};
    AdsController* ads = nullptr;
    ClaimUnlockPlantPanel* popup = nullptr;

    void SetUp() override {
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        ASSERT_TRUE(m.StartMatch());
        popup = m.ui->ClaimUnlockPlantPanel.Get();
        ASSERT_NE(popup, nullptr);
        for (size_t level = 0; level < m.res->PlantDatas.size(); ++level)
            m.res->PlantDatas[level].GemPrizeUnlock = int(level) * 10;  // 10 gems a level
    }
    // Two plants of `level` merged by a drag on the screen.
    void Merge(int level) {
        m.gd().HighestPlantLevel = level;
        ASSERT_NE(m.gpc->AddPlant(PlantShowUpType::Straight, level, 0, false), nullptr);
        ASSERT_NE(m.gpc->AddPlant(PlantShowUpType::Straight, level, 1, false), nullptr);
        m.Drag(Match::SlotPoint(0), Match::SlotPoint(1));
    }
    void Tap(const engine::Object& widget) {
        engine::Input::Tap(SceneWidgets::ScreenCentre(widget));
        eng.Tick(1.0 / 60);
    }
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
    Tap(popup->BtnClaim->GetObject());  // the popup is gone: nothing more
    eng.RunFor(0.5);
    EXPECT_EQ(m.dm->Gem(), gems + 10);
}

TEST_F(NewPlantPopup, ALowLevelClaimsItselfAfterItsCountdown) {
    popup->TimeClose = 3;
    const int gems = m.dm->Gem();
    Merge(2);
    ASSERT_TRUE(popup->IsOpen);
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
    int bonus = 0;
    for (int i = 0; i < 12; ++i)
        if (m.At(i) && m.At(i) != m.At(1) && m.At(i)->Level == bonusLevel) ++bonus;
    EXPECT_EQ(bonus, 1);
    adskit::FinishRewarded(*ads);  // nothing more on screen: the one video paid once
    eng.RunFor(0.5);
    EXPECT_EQ(adskit::RewardedShows(*ads), 1);
    EXPECT_EQ(m.dm->Gem(), gems + 90);
}
