/*
 * Drives a NativeAdsController inside a full hub scene, with a fake ad service and a hand-set wall
 * clock in place of the real ones. Each test sets the gates (the configuration, the stage, the
 * removed-ads flag or the time since the view was last hidden), requests an ad and pumps a few
 * frames so the load can answer. It then checks the view's flags, its widgets or the fake's load
 * count. The clock and the ad service are process-wide, so they go in before the scene is built
 * and are taken out after it is destroyed.
 */
#include "ads/NativeAdsController.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "services/LocalMobileAds.h"
#include "services/Services.h"
#include "support/HubKit.h"

namespace {

using services::MobileAdFormat;

// The popups' native views as the game's scene builds them (the slot unlock popup's here).
struct NativeView : ::testing::Test {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::shared_ptr<services::LocalMobileAds> mobile = std::make_shared<services::LocalMobileAds>();
    std::unique_ptr<hubkit::HubScene> s;
    NativeAdsController* view = nullptr;

    void SetUp() override {
        engine::WallClock::Install(clock);
        services::Services::SetMobileAds(mobile);
        s = std::make_unique<hubkit::HubScene>();
        s->res->AdsConfig.EnableNative = true;
        s->res->AdsConfig.LevelEnableNative = 1;
        s->res->AdsConfig.TimeCheckforNextNativeAdsPopup = 30;
        view = s->hub->nativeAd.Get();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The scene goes first, while the ad service and the clock its components use are still
        // installed.
        s.reset();
        services::Services::Reset();
        engine::WallClock::Install(nullptr);
    }
    // A native view was last hidden `secondsAgo` before now.
    void LastHidden(double secondsAgo) {
        // Both sides use Unix seconds from the installed clock, so the gap is exact: 30 seconds
        // ago means a difference of 30, not slightly more.
        s->dm->SetNativeAdsByAnotherAdsTypeTimeStamp(engine::WallClock::Current().Now().UnixSeconds() - secondsAgo);
    }
    // The load answers in a later frame, so the flags and texts are settled only after the
    // pumping.
    void RequestAndWait() {
        view->RequestNativeAd();
        s->eng.RunFrames(3);
    }
};

TEST_F(NativeView, TheGateShowsTheAdOnlyThirtySecondsAfterTheLastHiddenView) {
    struct Case {
        double ago;
        bool shown;
    } cases[] = {{10, false}, {30, true}, {45, true}};
    // The view is hidden first so that the next request may load again. The timestamp is written
    // after that, so the age under test is the last one stored.
    for (const Case& c : cases) {
        view->HideNativeAds();
        LastHidden(c.ago);
        RequestAndWait();
        // The time gate holds back the showing, not the loading: at 10 seconds the ad is loaded
        // and its texts are filled in, yet the view stays inactive. The bound is inclusive, as 30
        // passes.
        EXPECT_TRUE(view->isLoadedAd) << c.ago;
        EXPECT_EQ(view->isShowAd, c.shown) << c.ago;
        EXPECT_EQ(view->GetObject().ActiveSelf(), c.shown) << c.ago;
        EXPECT_EQ(view->adHeadline->GetText(), "Garden Friends") << c.ago;
        EXPECT_EQ(view->adCallToAction->GetText(), "INSTALL") << c.ago;
    }
}

TEST_F(NativeView, RequestsOutsideTheGatesHideTheViewAndLoadNothing) {
    struct Case {
        bool enable;
        int stage;
        bool removed;
    } cases[] = {{false, 3, false}, {true, -1, false}, {true, 3, true}};
    // Each row breaks one gate and leaves the other two open. Stage index 3 is level 4, above the
    // required level 1, while index -1 falls below it.
    for (const Case& c : cases) {
        s->res->AdsConfig.EnableNative = c.enable;
        s->dm->GD().CurrentStage = c.stage;  // level 1 needs stage index 0
        s->dm->GD().PermRemoveAds = c.removed;
        // The view starts active, so finding it inactive afterwards proves that the refused
        // request hid it.
        view->GetObject().SetActive(true);
        const int loads = mobile->Count("Load", MobileAdFormat::Native);
        RequestAndWait();
        EXPECT_FALSE(view->GetObject().ActiveSelf());
        EXPECT_EQ(mobile->Count("Load", MobileAdFormat::Native), loads);
        EXPECT_FALSE(view->isLoadingAd);
    }
}

TEST_F(NativeView, OneAdPerViewUntilItIsHiddenOrALoadFails) {
    LastHidden(60);
    view->RequestNativeAd();
    view->RequestNativeAd();  // while the first load runs
    s->eng.RunFrames(3);
    view->RequestNativeAd();  // after it arrived
    s->eng.RunFrames(3);
    EXPECT_EQ(mobile->Count("Load", MobileAdFormat::Native), 1);
    mobile->SetFill(MobileAdFormat::Native, false);
    view->HideNativeAds();
    RequestAndWait();
    EXPECT_TRUE(engine::Log::Contains("Native ad failed to load: "));
    EXPECT_FALSE(view->isLoadingAd);
    // Three loads in total: one for the first three requests, one after hiding that finds no fill,
    // and one because the failure cleared the loading flag.
    RequestAndWait();  // a failure lets the next request load again
    EXPECT_EQ(mobile->Count("Load", MobileAdFormat::Native), 3);
}

TEST_F(NativeView, AnAdWithoutAnIconShowsOnlyTheBodyAndTheCallToAction) {
    mobile->SetNativeContent("Head", "Body", "PLAY", false);
    LastHidden(60);
    RequestAndWait();
    ASSERT_TRUE(view->isShowAd);
    EXPECT_FALSE(view->adIcon->GetObject().ActiveSelf());
    EXPECT_FALSE(view->adHeadline->GetObject().ActiveSelf());
    EXPECT_TRUE(view->adBody->GetObject().ActiveSelf());
    EXPECT_EQ(view->adBody->GetText(), "Body");
    EXPECT_EQ(view->adCallToAction->GetText(), "PLAY");
}

TEST_F(NativeView, ThePopupLayoutAlwaysTakesThePathWithoutTheView) {
    int up = 0, down = 0;
    view->ShowNativeAdsPopup([&] { ++up; }, [&] { ++down; });
    EXPECT_EQ(up, 0);
    EXPECT_EQ(down, 1);
}

TEST_F(NativeView, APaidImpressionIsLoggedInMicrosAndUnits) {
    mobile->SetPaidMicros(2500);
    LastHidden(60);
    RequestAndWait();
    s->eng.RunFrames(2);
    // The SDK counts in millionths of a currency unit: 2500 / 1,000,000 = 0.0025.
    EXPECT_TRUE(engine::Log::Contains("Native ad On Paid: Value Start: 2500, Value new: 0.0025 - USD"));
}

}  // namespace
