/*
 * Exercises two app-open ad controllers against a fake ad service: the one the hub's AdsController
 * forwards to, and a stand-alone one with its own ad unit. Ads are loaded, the app is paused and
 * resumed or a show is asked for directly, and the tests read the fake's load and show counts
 * together with the flags, panel and callbacks. Shown ads stay up until a test finishes them,
 * which lets the steps before, during and after a show be checked separately. The stand-alone
 * fixture builds on the first one, so both controllers live in the same scene there.
 */
#include "ads/OpenAdsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/AdmobAdsController.h"
#include "ads/AdsController.h"
#include "ads/AdsLoading.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "services/LocalMobileAds.h"
#include "services/Services.h"
#include "support/HubKit.h"

namespace {

using engine::Log;
using services::MobileAdFormat;

// The step for timed runs. The waits under test are half a second, or 30 of these frames, so
// checks a few frames either side of that mark are meaningful.
constexpr double kFrame = 1.0 / 60;

struct AppOpen : ::testing::Test {
    std::shared_ptr<services::LocalMobileAds> mobile = std::make_shared<services::LocalMobileAds>();
    std::unique_ptr<hubkit::HubScene> s;
    OpenAdsController* open = nullptr;
    engine::Object* panel = nullptr;

    void SetUp() override {
        // The fake has to be in place before the scene is built, because the scene's start-up
        // already leads to a load.
        services::Services::SetMobileAds(mobile);
        mobile->SetShowSeconds(0);  // held on screen until the test closes it
        s = std::make_unique<hubkit::HubScene>();
        auto* loading = s->eng.CreateObject("AdsLoading")->AddComponent<AdsLoading>();
        panel = s->eng.CreateObject("Panel", &loading->GetObject());
        loading->panelLoading = panel;
        open = s->eng.CreateObject("OpenAds")->AddComponent<OpenAdsController>();
        s->ads->openAd = open;
        // The load that follows the mediation start finds no fill: the tests start without an ad.
        mobile->SetFill(MobileAdFormat::AppOpen, false);
        // Half a second lets the start-up load fail before fill is switched on again. Turning it
        // on earlier could leave an ad ready in tests that expect none.
        s->eng.RunFor(0.5, kFrame);
        mobile->SetFill(MobileAdFormat::AppOpen, true);
    }
    void TearDown() override {
        s.reset();
        services::Services::Reset();
    }
    void LoadAd() {
        open->OnLoadOpenAds();
        // The load completes over frames, so this pumps until the ad is there.
        s->eng.RunUntil([&] { return open->IsAppOpenAdAvailable(); }, 1, kFrame);
    }
    // The frames spent paused let the engine see the app as away before it comes back.
    void GoAwayAndBack() {
        s->eng.SetPaused(true);
        s->eng.RunFrames(2);
        s->eng.SetPaused(false);
    }
};

TEST_F(AppOpen, FirstShowWithoutAnAdRunsTheCallbackAtOnceAndLoadsForTheNextReturn) {
    // Without an earlier show attempt the controller ignores a return to the app, even after
    // waiting longer than the two half-second delays together.
    GoAwayAndBack();  // before the first show attempt: nothing
    s->eng.RunFor(1.5);
    EXPECT_EQ(mobile->Count("Show", MobileAdFormat::AppOpen), 0);
    EXPECT_FALSE(panel->ActiveSelf());

    bool called = false;
    s->ads->OnShowFirstOpenAd([&] { called = true; });
    // With no ad ready the callback runs inside the call, before any frame passes, so a caller
    // waiting on it is not held up.
    EXPECT_TRUE(called);
    EXPECT_TRUE(Log::Contains("ShowAppOpenAd method False"));
    EXPECT_TRUE(Log::Contains("App open ad is not ready yet. "));
    EXPECT_TRUE(open->isFirstOpen);
    // The failed attempt itself started this load; the test asks for none.
    s->eng.RunFrames(3);
    ASSERT_TRUE(open->IsAppOpenAdAvailable());

    // Back from the background: the panel half a second after focus, the ad half a second later.
    GoAwayAndBack();
    // 28 frames, just short of the half second. The 4 that follow make 32 frames, or about 0.53
    // seconds, which is past it.
    s->eng.RunFor(0.5 - 2 * kFrame, kFrame);
    EXPECT_FALSE(panel->ActiveSelf());
    s->eng.RunFor(4 * kFrame, kFrame);
    EXPECT_TRUE(panel->ActiveSelf());
    // The flag goes up with the panel, half a second before the SDK is asked to show, so a second
    // request in that gap already counts as overlapping.
    EXPECT_TRUE(open->isShowAd);
    EXPECT_EQ(mobile->Count("Show", MobileAdFormat::AppOpen), 0);
    s->eng.RunFor(0.5, kFrame);
    EXPECT_EQ(mobile->Count("Show", MobileAdFormat::AppOpen), 1);
    ASSERT_TRUE(mobile->FinishShow());
    // Closing is also finished over time: the flag and the panel are checked only after more than
    // half a second has run.
    s->eng.RunFor(0.6, kFrame);
    EXPECT_TRUE(Log::Contains("App open ad closed."));
    EXPECT_FALSE(open->isShowAd);
    EXPECT_FALSE(panel->ActiveSelf());
}

// A load that fails logs the SDK's error text; one that reports neither ad nor error logs only
// the unexpected-error line.
TEST_F(AppOpen, AFailedLoadLogsItsErrorAndOneWithoutAdOrErrorTheUnexpectedLine) {
    struct Case {
        const char* name;
        std::optional<std::string> error;
        const char* line;
        // Text that belongs to the other outcome, so each row also proves that the two messages
        // exclude each other.
        const char* absent;
    };
    const Case cases[] = {
        {"error", std::string("Request timed out."), "App open ad failed to load an ad with error : Request timed out.",
         "Unexpected error"},
        {"neither", std::nullopt, "Unexpected error: App open ad load event fired with  null ad and null error.",
         "failed to load"},
    };
    for (const Case& c : cases) {
        mobile->SetFill(MobileAdFormat::AppOpen, false);
        mobile->SetLoadError(c.error);
        // The log is emptied for each row so the count of one covers this load alone.
        Log::Clear();
        open->OnLoadOpenAds();
        s->eng.RunFrames(3);
        EXPECT_EQ(Log::Count(c.line), 1u) << c.name;
        EXPECT_FALSE(Log::Contains(c.absent)) << c.name;
        EXPECT_FALSE(open->IsAppOpenAdAvailable()) << c.name;
    }
}

TEST_F(AppOpen, ASecondShowWhileOneIsUnderWayOnlyRunsItsCallback) {
    LoadAd();
    int first = 0, second = 0;
    open->OnShowOpenAds([&] { ++first; });
    open->OnShowOpenAds([&] { ++second; });
    // The first callback waits for its ad to close, while the overlapping request is answered at
    // once and adds no second show.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    s->eng.RunFor(0.6, kFrame);
    EXPECT_EQ(mobile->Count("Show", MobileAdFormat::AppOpen), 1);
    mobile->FinishShow();
    s->eng.RunFor(0.6, kFrame);
    EXPECT_EQ(first, 1);
}

TEST_F(AppOpen, WithAdsRemovedNothingLoadsAndTheCallbackRunsAtOnce) {
    engine::Prefs::SetInt("RemoveAds", 1);
    const int loads = mobile->Count("Load", MobileAdFormat::AppOpen);
    open->OnLoadOpenAds();
    bool called = false;
    open->OnShowOpenAds([&] { called = true; });
    EXPECT_TRUE(called);
    s->eng.RunFrames(3);
    EXPECT_EQ(mobile->Count("Load", MobileAdFormat::AppOpen), loads);
    EXPECT_FALSE(open->IsAppOpenAdAvailable());
    // Preferences are shared state, so the test puts the value back itself for whatever runs next.
    engine::Prefs::SetInt("RemoveAds", 0);
}

// ---- the stand-alone controller

struct StandAlone : AppOpen {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    AdmobAdsController* admob = nullptr;
    void SetUp() override {
        // The clock comes before the base set-up because the ad's age is measured on it; the ad
        // loaded in the frames below must get its time from this clock.
        engine::WallClock::Install(clock);
        AppOpen::SetUp();
        admob = s->eng.CreateObject("AdmobAds")->AddComponent<AdmobAdsController>();
        admob->adUnitIdAndroid = "unit";
        s->eng.RunFrames(3);
    }
    void TearDown() override {
        // The base tears the scene down first, then the clock is removed, the reverse of the
        // set-up order.
        AppOpen::TearDown();
        engine::WallClock::Install(nullptr);
    }
    // Counts every app-open show, whichever controller asked. The hub's controller ignores returns
    // until its first show attempt, which these tests do not make, so the shows counted here are
    // the stand-alone one's.
    int Shows() const { return mobile->Count("Show", MobileAdFormat::AppOpen); }
};

TEST_F(StandAlone, ReturnsShowNothingUntilAllowed) {
    ASSERT_TRUE(admob->IsAdAvailable());
    GoAwayAndBack();
    s->eng.RunFrames(3);
    EXPECT_EQ(Shows(), 0);
    admob->ShowAppOpenAdOnAfterTut();
    GoAwayAndBack();
    s->eng.RunFrames(3);
    EXPECT_EQ(Shows(), 1);
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);  // paused around the ad
}

TEST_F(StandAlone, AFourHourOldAdIsNotShownAndIsReplaced) {
    admob->loadAtStartGame = true;
    // Moves the clock on by 4 * 3600 = 14,400 seconds, converted to ticks. An ad exactly that old
    // already counts as expired.
    clock->SetUtc(engine::DateTime(clock->UtcNow().Ticks() + 4 * 3600 * engine::DateTime::TicksPerSecond));
    const int loads = mobile->Count("Load", MobileAdFormat::AppOpen);
    admob->ShowAppOpenAd();
    EXPECT_TRUE(Log::Contains("App open ad is not ready yet."));
    EXPECT_EQ(Shows(), 0);
    // The refused show starts the replacement load within the same call; no frame has run in
    // between.
    EXPECT_EQ(mobile->Count("Load", MobileAdFormat::AppOpen), loads + 1);
}

TEST_F(StandAlone, FailedShowsResumePlayAndReloadBelowTheLimit) {
    admob->loadAtStartGame = true;
    admob->maxLoadAdFail = 3;
    mobile->SetDisplayFails(true);
    // Failures one and two stay below the limit of 3 and each reloads once. The third reaches the
    // limit, so the count stays put.
    const int expectedLoads[] = {1, 1, 0};  // the third failure starts no new load
    for (int k = 0; k < 3; ++k) {
        if (!admob->IsAdAvailable()) admob->LoadAppOpenAd();
        s->eng.RunFrames(3);
        ASSERT_TRUE(admob->IsAdAvailable()) << k;
        // Taken after any load made by hand above, so the difference holds just what the failed
        // show started.
        const int loads = mobile->Count("Load", MobileAdFormat::AppOpen);
        admob->ShowAppOpenAd();
        s->eng.RunFor(0.7, kFrame);
        EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1) << k;  // play goes on after the failure
        EXPECT_EQ(mobile->Count("Load", MobileAdFormat::AppOpen) - loads, expectedLoads[k]) << k;
    }
}

}  // namespace
