/*
 * Checks a pair of offer buttons, one for watching a video and one for paying with gems, whose
 * layout depends on whether a rewarded ad is ready. The controller takes its decision when the
 * offer object becomes active, so the tests switch that object off and on to simulate an opening.
 * Hiding the offer can also start a delayed reset of the saved ad-use count.
 */
#include "ads/AdsButtonController.h"

#include <gtest/gtest.h>

#include "data/DataFactory.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "support/AdsKit.h"
#include "support/TempDataFolder.h"

namespace {

struct WatchAdButton : ::testing::Test {
    TempDataFolder folder;
    engine::Engine eng;
    AdsController* ads = nullptr;
    engine::Object* offer = nullptr;
    AdsButtonController* pair = nullptr;
    engine::Object* watch = nullptr;
    engine::Object* gem = nullptr;

    void SetUp() override {
        ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
        adskit::Attach(*ads);
        offer = eng.CreateObject("Offer");
        // The offer stays inactive while its buttons and position are filled in, so the first
        // opening already finds them set.
        offer->SetActive(false);
        pair = offer->AddComponent<AdsButtonController>();
        watch = eng.CreateObject("BtnWatch", offer);
        gem = eng.CreateObject("BtnGem", offer);
        // x = 50 is neither of the two expected results, 0 and 220, so a controller that never
        // moves the button would be noticed. y must stay at -400.
        gem->SetLocalPosition({50, -400, 0});
        pair->BtnWatch = watch->AddComponent<engine::Component>();
        pair->BtnGem = gem->AddComponent<engine::Component>();
        pair->PosBtnGemX = 220;
    }
    void Open(bool ready) {
        adskit::SetRewardedReady(*ads, ready);
        // Switching off first makes this a fresh opening even if the offer is already shown.
        offer->SetActive(false);
        offer->SetActive(true);
    }
};

}  // namespace

TEST_F(WatchAdButton, TheVideoButtonFollowsReadinessAtEachOpening) {
    Open(false);
    EXPECT_FALSE(watch->ActiveSelf());
    EXPECT_EQ(gem->LocalPosition(), (engine::Vec3{0, -400, 0}));
    adskit::SetRewardedReady(*ads, true);  // loads while open: no change until the next opening
    eng.RunFrames(2);
    EXPECT_FALSE(watch->ActiveSelf());
    Open(true);
    EXPECT_TRUE(watch->ActiveSelf());
    EXPECT_EQ(gem->LocalPosition(), (engine::Vec3{220, -400, 0}));

    pair->BtnGem = nullptr;  // without a gem button only the video button changes
    Open(false);
    EXPECT_FALSE(watch->ActiveSelf());
    EXPECT_EQ(gem->LocalPosition(), (engine::Vec3{220, -400, 0}));
}

TEST_F(WatchAdButton, ResetClearsTheAdUseCountOnceHalfASecondAfterTheFirstHide) {
    auto* factory = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
    pair->Reset = true;
    Open(false);
    // Set after the opening, so a later zero can only come from the hide that follows.
    factory->GD.AdsUseCount = 4;
    offer->SetActive(false);
    // 0.4 s is short of the half-second delay, and the next 0.2 s bring the total to 0.6 s, past
    // it.
    eng.RunFor(0.4);
    EXPECT_EQ(factory->GD.AdsUseCount, 4);
    eng.RunFor(0.2);
    EXPECT_EQ(factory->GD.AdsUseCount, 0);
    factory->GD.AdsUseCount = 2;
    Open(false);
    offer->SetActive(false);
    eng.RunFor(1);
    EXPECT_EQ(factory->GD.AdsUseCount, 2);  // once only
}
