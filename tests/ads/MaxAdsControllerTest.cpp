/*
 * Tests the mediation adapter for rewarded, interstitial and banner ads against a local SDK that
 * records its calls. The adapter starts the SDK itself in its first frame, and once it is loaded
 * the tests let game time run to watch how failed loads are retried. Retries wait 2 s at first and
 * twice as long each time up to 64 s, with no more than one pending for rewarded ads. Showing a
 * banner also moves the game's bottom bar, and destroying it restores the bar.
 */
#include "ads/MaxAdsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "services/LocalAdMediation.h"
#include "services/Services.h"

namespace {

using services::AdKind;

struct MaxAdapter : ::testing::Test {
    engine::Engine eng;
    std::shared_ptr<services::LocalAdMediation> sdk = std::make_shared<services::LocalAdMediation>();
    MaxAdsController* max = nullptr;

    void SetUp() override {
        services::Services::SetAdMediation(sdk);
        max = eng.CreateObject("MaxAds")->AddComponent<MaxAdsController>();
        max->rewardAdUnitId = "r";
        max->interstitialAdUnitId = "i";
        max->bannerAdUnitId = "b";
    }
    void TearDown() override {
        services::Services::Reset();
        // The screen size is static, and the banner test changes it.
        engine::Screen::SetSize(1080, 1920);
    }
    // Game seconds at which each rewarded load after the first was asked for.
    std::vector<double> RewardedLoadTimes(double seconds) {
        std::vector<double> at;
        // Loads made before the call are not reported; only the ones that follow get a time.
        int seen = sdk->Count("Load", AdKind::Rewarded);
        eng.RunUntil(
            [&] {
                int n = sdk->Count("Load", AdKind::Rewarded);
                for (; seen < n; ++seen) at.push_back(eng.GameTime());
                // Never true, so the run lasts the full time. Checking every 0.05 s limits how
                // exact the recorded times are.
                return false;
            },
            seconds, 0.05);
        return at;
    }
};

TEST_F(MaxAdapter, InitLeavesTheStartToTheAdaptersOwnStartAndNeverRunsItsCallback) {
    bool completed = false;
    max->Init([&] { completed = true; });
    EXPECT_FALSE(sdk->Initialized());
    EXPECT_FALSE(max->loaded);
    ASSERT_TRUE(eng.RunUntil([&] { return max->loaded; }, 1));  // the first frame's start
    EXPECT_TRUE(sdk->Initialized());
    max->Init([&] { completed = true; });
    eng.RunFor(0.5);
    EXPECT_FALSE(completed);
    // One load shows that neither Init call led to a second start, which would have loaded again.
    EXPECT_EQ(sdk->Count("Load", AdKind::Rewarded), 1);  // no second start
}

TEST_F(MaxAdapter, VerboseLoggingAndTheTestDevicesAreSetInTesterBuildsOnly) {
    max->testDeviceAdvertisingIds = {"test-device-1"};
    ASSERT_TRUE(eng.RunUntil([&] { return max->loaded; }, 1));
#ifdef GARDEN_TESTER_BUILD
    EXPECT_TRUE(sdk->VerboseLogging());
    EXPECT_EQ(sdk->TestDevices(), std::vector<std::string>{"test-device-1"});
#else
    EXPECT_FALSE(sdk->VerboseLogging());
    EXPECT_TRUE(sdk->TestDevices().empty()) << "players' devices are never test devices";
#endif
}

TEST_F(MaxAdapter, FailedLoadsRetryWithADoublingDelayCappedAtSixtyFourSeconds) {
    sdk->SetFill(AdKind::Rewarded, false);
    eng.RunUntil([&] { return max->loaded; }, 1);
    ASSERT_EQ(sdk->Count("Load", AdKind::Rewarded), 1);
    // The seven waits add up to 190 s, and the extra second leaves room for the last load to be
    // seen.
    const auto at = RewardedLoadTimes(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(at.size(), 7u);
    // Gaps between neighbouring retries. The first wait of 2 s lies before at[0] and is not among
    // them, so seven times give six gaps.
    const double expected[] = {4, 8, 16, 32, 64, 64};
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(at[k + 1] - at[k], expected[k], 0.2) << k;
    // One success resets the series.
    sdk->SetFill(AdKind::Rewarded, true);
    // The pending retry is at most 64 s away, so 65 s is enough for it to run and succeed.
    eng.RunFor(65);
    EXPECT_EQ(max->rewardAdRetryAttempt, 0);
}

TEST_F(MaxAdapter, AShowWithoutAnAdAddsNoSecondPendingRetry) {
    sdk->SetFill(AdKind::Rewarded, false);
    eng.RunUntil([&] { return max->loaded; }, 1);
    eng.RunFor(0.5);  // the first load failed: a retry waits 2 s
    ASSERT_EQ(max->rewardAdRetryAttempt, 1);
    max->ShowVideoAds(nullptr, nullptr, nullptr);  // no ad: loads at once, and fails again
    eng.RunFor(0.5);
    // This second failure doesn't raise the attempt count, because a retry is already waiting.
    EXPECT_EQ(max->rewardAdRetryAttempt, 1);
    const int loads = sdk->Count("Load", AdKind::Rewarded);
    // Brings the time to about 2.2 s after the start, just past the 2 s retry. A second pending
    // retry would show up as an extra load.
    eng.RunFor(1.2);  // the one retry, 2 s after the first failure
    EXPECT_EQ(sdk->Count("Load", AdKind::Rewarded), loads + 1);
}

TEST_F(MaxAdapter, BannerRaisesTheBottomBarByScreenShapeAndItsDestroyPutsItBack) {
    auto* bar = eng.CreateObject("BottomUI")->AddComponent<engine::RectTransform>();
    bar->SetAnchoredPosition({0, -800});  // the bar's place without a banner
    max->SetBottomPanel(bar);
    struct Case {
        int w, h;
        // Expected place of the bar with a banner: raised by 125 from -800 on a 9:16 screen, and
        // by 130 on both the taller and the wider one.
        float y;
    } cases[] = {{1080, 1920, -675}, {1080, 2400, -670}, {1200, 1920, -670}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.w, c.h);
        max->ShowBanner();
        EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, c.y) << c.w << "x" << c.h;
        // Must restore -800 exactly, or the raise would add up from one case to the next.
        max->DestroyBanner();
        EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, -800) << c.w << "x" << c.h;
    }
}

}  // namespace
