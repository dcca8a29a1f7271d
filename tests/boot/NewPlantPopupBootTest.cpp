#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "data/DataManager.h"
#include "engine/Device.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "support/AdsKit.h"
#include "support/BootKit.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"

namespace {

// The new-plant popup of the game as it starts: its claim waits for the 3-2-1, its auto-claim
// counts the scene's seconds, and a doubling video pays the doubled prize once.
struct NewPlantInTheGame : bootkit::BootedGameTest {
    ClaimUnlockPlantPanel* popup = nullptr;
    void SetUp() override {
        BootedGameTest::SetUp();
        if (HasFatalFailure()) return;
        engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
        popup = UIController::Instance()->ClaimUnlockPlantPanel.Get();
        ASSERT_NE(popup, nullptr);
    }
    static bool Shown(const engine::Object& o) { return o.ActiveInHierarchy(); }
    // A press of the button itself: the first play's lock layer covers the screen meanwhile.
    void Press(const engine::Object& o) {
        o.GetComponent<engine::Button>()->Press();
        eng.Tick(1.0 / 60);
    }
};

}  // namespace

TEST_F(NewPlantInTheGame, TheDoublingVideoPaysTheDoubledPrizeOnceAfterTheCountdownsWouldHaveRunOut) {
    auto* dm = DataManager::Instance();
    auto* ads = AdsController::Instance();
    ASSERT_NE(ads, nullptr);
    popup->SetupData(7, nullptr);  // a level with a gem prize and the video offer
    ASSERT_TRUE(popup->IsOpen);
    const int prize = popup->gemReward;
    ASSERT_GT(prize, 0);
    const int gems = dm->Gem();
    eng.RunFor(0.3, 1.0 / 60);
    EXPECT_FALSE(Shown(popup->BtnClaim->GetObject()));  // the 3-2-1 runs
    ASSERT_TRUE(Shown(popup->BtnWatch->GetObject()));
    adskit::SetRewardedReady(*ads);
    Press(popup->BtnWatch->GetObject());
    ASSERT_EQ(adskit::RewardedShows(*ads), 1);
    eng.RunFor(15, 1.0 / 60);
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(dm->Gem(), gems);
    adskit::FinishRewarded(*ads);
    eng.RunFor(1.5, 1.0 / 60);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(dm->Gem(), gems + 2 * prize);
}

TEST_F(NewPlantInTheGame, TheClaimShowsAfterTheThreeTwoOneAndTheAutoClaimWaitsItsSeconds) {
    auto* dm = DataManager::Instance();
    popup->SetupData(7, nullptr);  // a level with a gem prize and the video offer
    const int prize = popup->gemReward;
    const int gems = dm->Gem();
    eng.RunFor(3.1, 1.0 / 60);
    EXPECT_FALSE(Shown(popup->BtnClaim->GetObject()));
    eng.RunFor(0.3, 1.0 / 60);
    EXPECT_TRUE(Shown(popup->BtnClaim->GetObject()));
    eng.RunFor(2, 1.0 / 60);  // well before the auto-claim
    EXPECT_TRUE(popup->IsOpen);
    Press(popup->BtnClaim->GetObject());
    eng.RunFor(1, 1.0 / 60);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(dm->Gem(), gems + prize);
}
