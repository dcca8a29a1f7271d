/*
 * Drives the ads facade inside a hub scene and checks what callers and the game notice around an
 * ad: callbacks, pause, notices, counters and the interstitial countdown. A rewarded show pauses
 * the game, its end calls the close callback at once, and a granted reward is paid afterwards, and
 * only while the app has focus. The kit plays the part of the ad network, setting readiness,
 * finishing or failing ads and counting requests. The remaining tests cover the choice between
 * several adapters and the conditions for banners, medium rectangles and tutorial clean-up.
 */
#include "ads/AdsController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/IAdsMeditionInterface.h"
#include "ads/UserClassifyData.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/MessageManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialItem.h"
#include "localization/Localization.h"
#include "support/AdsKit.h"
#include "support/HubKit.h"
#include "ui/NoticeUI.h"
#include "ui/popups/AngryPanel.h"

using engine::Log;
using services::AdKind;

namespace {

// A second adapter beside the mediation one, answering as the test says.
class ScriptedAdapter : public ComponentCore, public IAdsMeditionInterface {
public:
    // Set by the test; it alone decides whether this adapter offers an interstitial.
    bool interReady = false;
    int interShows = 0;
    bool IsVideoRewardAdsReady() override { return false; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(std::function<void()>, std::function<void()>, std::function<void()>,
                      std::function<void()>) override {}
    bool IsInterstitialAdsReady() override { return interReady; }
    void LoadInterstitial() override {}
    // Runs both callbacks before returning, so any delay the caller sees before its own close
    // callback comes from the facade and not from the adapter.
    void ShowInterstitial(std::function<void()> before, std::function<void()> closed, std::function<void()>) override {
        ++interShows;
        if (before) before();
        if (closed) closed();
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner() override {}
};

// The hub's game scene with a save record and the player class, ads through the kit.
struct AdsFacade : ::testing::Test {
    hubkit::HubScene s;
    DataFactory* factory = nullptr;
    UserClassifyData* classify = nullptr;
    AdsController* ads = nullptr;
    std::vector<std::string> calls;  // what came back to the caller, in order
    int completed = 0;
    engine::Subscription completedSub;

    void SetUp() override {
        factory = s.eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        classify = s.eng.CreateObject("UserClassifyData")->AddComponent<UserClassifyData>();
        ads = s.ads;
        s.eng.RunFrames(1);
        // A starting value other than zero shows that watched videos are added to the saved total
        // and don't replace it.
        factory->GD.totalWatchedVideoAds = 4;
        // The tests read pause and resume from the time scale, 0 and 1, so each has to start from
        // 1.
        s.eng.SetTimeScale(1);
        // The event is static and outlives the fixture, so the subscription is held in a member
        // for the length of the test.
        completedSub = AdsController::OnRewardedVideoAdCompleted.Subscribe([this] { ++completed; });
        Log::Clear();
    }
    // Both callbacks write into one list, so a test can check their order as well as their number.
    bool Show() {
        return ads->ShowRewardVideo([this] { calls.push_back("reward"); }, [this] { calls.push_back("close"); });
    }
    std::string Notice() const { return s.notice->TxtContent->GetText(); }
};

}  // namespace

TEST_F(AdsFacade, NoRewardedVideoGivesANoticeAndALoadOnlyWhenOnline) {
    // Each row pairs a network state with the notice expected and the number of new load requests:
    // offline nothing is requested, online exactly one load is.
    struct Case {
        engine::Device::Reachability net;
        const char* notice;
        int loads;
    };
    const Case cases[] = {{engine::Device::Reachability::None, "CONNECT_INETRNET_ADS", 0},
                          {engine::Device::Reachability::Any, "VIDEO_LOAD", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        adskit::SetRewardedReady(*ads, false);
        engine::Device::SetInternetReachability(c.net);
        // The mediation keeps its calls from earlier cases, so only the difference is compared.
        const int loadsBefore = adskit::Mediation().Count("Load", AdKind::Rewarded);
        EXPECT_FALSE(Show());
        EXPECT_EQ(Notice(), Localization::Translate(c.notice));
        EXPECT_EQ(adskit::Mediation().Count("Load", AdKind::Rewarded) - loadsBefore, c.loads);
        // A refused show must leave no pause and no ShowReward flag behind, and a second later
        // neither callback has run.
        EXPECT_EQ(s.eng.TimeScale(), 1.f);
        EXPECT_FALSE(ads->ShowReward);
        s.eng.RunFor(1);
        EXPECT_TRUE(calls.empty());
    }
    // Reachability is static and would carry over into later tests, so it is put back.
    engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
}

TEST_F(AdsFacade, ARewardedVideoPausesClosesAtOnceAndPaysOnceAfterwards) {
    struct Case {
        bool rewarded;
        std::vector<std::string> calls;
    };
    const Case cases[] = {{true, {"close", "reward"}}, {false, {"close"}}};
    // Carries on across the cases, as the saved total does: 5 after the first video and 6 after
    // the second.
    int watched = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewarded);
        calls.clear();
        completed = 0;
        adskit::SetRewardedReady(*ads);
        ASSERT_TRUE(Show());
        EXPECT_EQ(s.eng.TimeScale(), 0.f);
        EXPECT_TRUE(ads->ShowReward);
        adskit::FinishRewarded(*ads, c.rewarded);
        // Already complete when FinishRewarded returns: close comes before reward, and an
        // unrewarded video gives only the close.
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(factory->GD.totalWatchedVideoAds, ++watched);  // counted with or without reward
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(s.eng.TimeScale(), 1.f);
        EXPECT_FALSE(ads->ShowReward);  // a later long absence gets its offline popup
        EXPECT_EQ(ads->TimeShowAd, 60);  // no player class: a minute
        EXPECT_EQ(adskit::Mediation().OnScreen(), std::nullopt);
    }
}

TEST_F(AdsFacade, ARewardGrantedInTheBackgroundIsPaidOnlyWithFocusAgain) {
    adskit::SetRewardedReady(*ads);
    // Focus is lost before the show, so the reward is granted while the app is in the background.
    s.eng.SetFocus(false);
    ASSERT_TRUE(Show());
    adskit::FinishRewarded(*ads);
    // Two seconds without focus don't release the reward; only the close callback has come
    // through.
    s.eng.RunFor(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    s.eng.SetFocus(true);
    // 0.15 s falls short of the 0.2 s wait and the further 0.1 s makes 0.25 s, which passes it.
    s.eng.RunFor(0.15);
    EXPECT_EQ(calls.size(), 1u);  // 0.2 s of real time after the focus
    s.eng.RunFor(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "reward"}));
}

TEST_F(AdsFacade, ASecondShowNeverPaysTheFirstCaller) {
    adskit::SetRewardedReady(*ads);
    s.eng.SetFocus(false);
    int first = 0, second = 0;
    ASSERT_TRUE(ads->ShowRewardVideo([&] { ++first; }, nullptr));
    adskit::FinishRewarded(*ads);  // granted, but waiting for the focus
    s.eng.RunFrames(2);             // the next video has loaded
    ASSERT_TRUE(ads->ShowRewardVideo([&] { ++second; }, nullptr));
    // The first grant is still pending when the second show starts. Starting a show drops it, so
    // the returning focus pays neither the first caller nor the second, whose video has not
    // finished.
    s.eng.SetFocus(true);
    s.eng.RunFor(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    // Only the second video's own finish pays, and it pays the second caller.
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsFacade, AVideoThatFailsToDisplayEndsWithoutRewardAndResumes) {
    adskit::SetRewardedReady(*ads);
    adskit::FailNextShow(*ads, AdKind::Rewarded);
    const int loads = adskit::Mediation().Count("Load", AdKind::Rewarded);
    ASSERT_TRUE(Show());
    // The show is accepted and pauses the game before the failure is known, so the failure path
    // has to undo the pause itself.
    EXPECT_EQ(s.eng.TimeScale(), 0.f);
    s.eng.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(ads->ShowReward);
    EXPECT_GT(adskit::Mediation().Count("Load", AdKind::Rewarded), loads);  // a new load
    // The pause is gone by the end of this wait, and no late reward has joined the close callback.
    s.eng.RunFor(0.6);
    EXPECT_EQ(s.eng.TimeScale(), 1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
    EXPECT_EQ(factory->GD.totalWatchedVideoAds, 4);  // not watched
    EXPECT_EQ(completed, 0);
}

TEST_F(AdsFacade, TheInterstitialCountdownRestartsFromThePlayerClass) {
    // The player class gives the countdown in seconds, and the fraction is cut off, not rounded:
    // 45.9 becomes 45.
    classify->classifyData = ClassifyData{45.9f};
    adskit::SetInterstitialReady(*ads);
    // Starts at 0, and later at 3, so that 45 can only come from a restart.
    ads->TimeShowAd = 0;
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    adskit::FinishInterstitial(*ads);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads->TimeShowAd, 45);
    adskit::SetRewardedReady(*ads);
    ads->TimeShowAd = 3;
    ASSERT_TRUE(Show());
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(ads->TimeShowAd, 45);  // rewarded videos restart it too
}

TEST_F(AdsFacade, AfterAnAdAnOpenPopupKeepsThePause) {
    // The popup is opened before the video. When the ad ends the facade finds it still open and
    // leaves the time scale at 0, where it would otherwise go back to 1.
    s.angry->OnOpen();
    ASSERT_TRUE(s.angry->IsOpen);
    adskit::SetRewardedReady(*ads);
    ASSERT_TRUE(Show());
    adskit::FinishRewarded(*ads);
    EXPECT_EQ(s.eng.TimeScale(), 0.f);
    EXPECT_TRUE(s.hub->isShowUI());
    EXPECT_TRUE(Log::Contains("Name popup: AngryPanel"));
}

TEST_F(AdsFacade, InterstitialsComeFromTheFirstReadyAdapter) {
    auto* second = s.eng.CreateObject("Scripted", &ads->GetObject())->AddComponent<ScriptedAdapter>();
    // The second adapter was added after the scene had been set up, so the list has to be built
    // again to include it.
    ads->BuildAdapterList();
    ASSERT_EQ(ads->Adapters().size(), 2u);
    adskit::SetInterstitialReady(*ads, false);
    EXPECT_FALSE(ads->IsInterAdsready());
    ads->ShowInterstitial([] {});
    // The number of lines matches the adapters that are not ready: two here, and one below once
    // the second adapter is ready.
    EXPECT_EQ(Log::Count("No Interestitial Ads to show"), 2);
    Log::Clear();
    second->interReady = true;
    EXPECT_TRUE(ads->IsInterAdsready());
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(Log::Count("No Interestitial Ads to show"), 1);
    s.eng.RunFor(2.05);  // the ad-break curtain first
    EXPECT_EQ(second->interShows, 1);
    // The adapter has already reported the close, but the facade holds the caller's callback back
    // until the short wait after the ad is over.
    EXPECT_EQ(closed, 0);  // once the app has focus, 0.2 s later
    s.eng.RunFor(0.3);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsFacade, TheBannerNeedsTheFirstPlayAdsAndANetwork) {
    struct Case {
        bool doneHardTut, removed;
        engine::Device::Reachability net;
        int shows;
    };
    // The first row meets every condition. Each of the others breaks exactly one: first play not
    // done, ads removed, or no network.
    const Case cases[] = {{true, false, engine::Device::Reachability::Any, 1},
                          {false, false, engine::Device::Reachability::Any, 0},
                          {true, true, engine::Device::Reachability::Any, 0},
                          {true, false, engine::Device::Reachability::None, 0}};
    for (const Case& c : cases) {
        s.dm->GD().DoneHardTut = c.doneHardTut;
        s.dm->GD().PermRemoveAds = c.removed;
        engine::Device::SetInternetReachability(c.net);
        const int before = adskit::BannerShows(*ads);
        ads->ShowBanner();
        EXPECT_EQ(adskit::BannerShows(*ads) - before, c.shows) << c.doneHardTut << c.removed;
    }
    engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
}

TEST_F(AdsFacade, TheMediumRectangleAnswersThroughItsCallbacks) {
    struct Case {
        bool removed, unit;
        int shown, failed, sdkShows;
    };
    // A removed-ads purchase and a missing ad unit both end in the failed callback without an SDK
    // show. In each row exactly one of the two callbacks runs, once.
    const Case cases[] = {{false, true, 1, 0, 1}, {true, true, 0, 1, 0}, {false, false, 0, 1, 0}};
    for (const Case& c : cases) {
        s.dm->GD().PermRemoveAds = c.removed;
        adskit::SetMrecAvailable(*ads, c.unit);
        int shown = 0, failed = 0;
        const int before = adskit::MrecShows(*ads);
        ads->ShowMREC({540, 300}, [&] { ++shown; }, [&] { ++failed; });
        EXPECT_EQ(shown, c.shown) << c.removed << c.unit;
        EXPECT_EQ(failed, c.failed) << c.removed << c.unit;
        EXPECT_EQ(adskit::MrecShows(*ads) - before, c.sdkShows);
        // Without an SDK show the last recorded call is something else, so there is no position to
        // check.
        if (c.sdkShows == 0) continue;
        // The popup's point is not used: the MREC stays where its set-up put it.
        const auto& show = adskit::Mediation().Calls().back();
        EXPECT_EQ(show.op, "Show");
        EXPECT_EQ(show.x, 0.f);
        EXPECT_EQ(show.y, 0.f);
    }
}

TEST_F(AdsFacade, EveryFullScreenAdFirstEndsTheTrashStepAndTheHintHand) {
    auto* bus = s.eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
    int disabled = 0;
    auto sub = bus->Subscribe(QelMessageType::OnDisabeTut, [&](const Message&) { ++disabled; });
    auto* tut = TutorialController::Instance();
    ASSERT_NE(tut, nullptr);
    auto* step = s.eng.CreateObject("Step")->AddComponent<TutorialItem>();
    tut->CurrentTut = step;
    struct Case {
        const char* id;
        int messages;
    };
    // Only the trash step is told to end through a message, while the hint hand is hidden whatever
    // the step is.
    for (const Case c : {Case{"TrashTut", 1}, Case{"HardTut3", 0}}) {
        disabled = 0;
        step->ID = c.id;
        // The previous show hid the hand, so it has to be visible again for this case to prove
        // anything.
        s.hub->TfHand->SetActive(true);
        adskit::SetRewardedReady(*ads);
        ASSERT_TRUE(Show());
        EXPECT_EQ(disabled, c.messages) << c.id;
        EXPECT_FALSE(s.hub->TfHand->ActiveSelf()) << c.id;
        // Ends the ad so that the next case can start a show of its own.
        adskit::FinishRewarded(*ads);
    }
}
