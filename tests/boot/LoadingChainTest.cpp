#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "ads/AdsLoading.h"
#include "ads/OpenAdsController.h"
#include "analytics/ForceUpdatePanel.h"
#include "analytics/RovaController.h"
#include "engine/Text.h"
#include "boot/BootScenes.h"
#include "boot/BootstrapLoading.h"
#include "boot/LoadingScene.h"
#include "boot/SceneNames.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalMobileAds.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/TempDataFolder.h"

using engine::Log;
using services::Services;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The services are declared before the engine and so outlive it. The fixture keeps its own
// pointers to them to change their behaviour while the game runs.
struct LoadingChain : ::testing::Test {
    TempDataFolder folder;
    std::shared_ptr<services::LocalRemoteConfig> rc = std::make_shared<services::LocalRemoteConfig>();
    std::shared_ptr<services::LocalDependencyCheck> dc = std::make_shared<services::LocalDependencyCheck>();
    std::shared_ptr<services::LocalMobileAds> mobile = std::make_shared<services::LocalMobileAds>();
    engine::Engine eng;
    // When each start-up line first appeared, in real seconds.
    std::vector<std::pair<std::string, double>> steps;

    // The services have to be in place before Boot(), and the log has to be empty because At()
    // takes the first line that matches.
    void SetUp() override {
        Services::SetRemoteConfig(rc);
        Services::SetDependencyCheck(dc);
        Services::SetMobileAds(mobile);
        Log::Clear();
    }
    void TearDown() override { Services::Reset(); }

    void Boot() { BootScenes::Start(eng); }
    // Frames until `done`, noting each new start-up line with the time it appeared.
    bool Run(const std::function<bool()>& done, double maxSeconds) {
        // Every call starts again at the first log line and adds older lines a second time with a
        // later time. At() returns the first match, so the original time still counts.
        size_t seen = 0;
        auto note = [&] {
            const auto& lines = Log::Lines();
            for (; seen < lines.size(); ++seen) steps.emplace_back(lines[seen].text, eng.RealTime());
        };
        // Lines written between two calls, for instance during a single Tick(), are noted here and
        // get the time at which this call starts.
        note();
        bool ok = eng.RunUntil(
            [&] {
                // Noted before the condition is asked, so the line that ends the wait already has
                // its time.
                note();
                return done();
            },
            maxSeconds, kFrame);
        note();
        return ok;
    }
    // Waits for the last line of the chain; false when it has not appeared within the given
    // seconds.
    bool RunToGame(double maxSeconds = 40) {
        return Run([] { return Log::Contains("loading scenes removed: the game is running"); }, maxSeconds);
    }
    // Time of the first noted line containing `part`; -1 when none.
    double At(const std::string& part) const {
        // A match on part of a line is enough, so the text has to be specific. Callers compare
        // with 0 to tell a missing line, -1, from one written at the very start.
        for (auto& [text, t] : steps)
            if (text.find(part) != std::string::npos) return t;
        return -1;
    }
    // An app-open ad is loaded before the loading scene asks for it.
    OpenAdsController* PreloadOpenAd() {
        // AdsController must exist by now, which is why callers run Boot() and one frame first.
        // The controller is returned whether or not the ad arrived within the second.
        OpenAdsController* open = AdsController::Instance()->openAd.Get();
        open->OnLoadOpenAds();
        eng.RunUntil([open] { return open->IsAppOpenAdAvailable(); }, 1, kFrame);
        return open;
    }
    // Null while no loading scene is present, so callers test it before asking for the operation.
    MyLoading::LoadingScene* Loader() { return eng.FindObjectOfType<MyLoading::LoadingScene>(); }
    engine::Image* Bar() {
        engine::Object* bar = eng.FindObject("LoadingBar");
        return bar ? bar->GetComponent<engine::Image>() : nullptr;
    }
};

TEST_F(LoadingChain, StepsRunInOrderAndEndInTheGameSceneAlone) {
    Boot();
    EXPECT_EQ(eng.Scenes().BackgroundLoadingPriority(), engine::SceneManager::LoadingPriority::High);
    ASSERT_TRUE(RunToGame());

    const std::vector<std::string> order = {
        "funnel step ftue_1_opengame recorded", "waiting for the analytics service",
        "waiting for remote configuration", "configuration loaded", "loading the save", "save loaded",
        "waiting for the app-update check", "app-update check ended", "loading scene SplashLoading",
        "funnel step ftue_2_loading recorded", "loading scene Loading", "Game ready; finishing the loading bar",
        "scene Game activated", "game scene started", "removed scene Bootstrap", "removed scene SplashLoading",
        "removed scene Loading", "loading scenes removed"};
    double last = -1;
    for (auto& step : order) {
        // A missing step gives -1 and stops the test. Equal times are accepted, since several
        // steps may fall into the same frame.
        double t = At(step);
        ASSERT_GE(t, 0) << step;
        EXPECT_GE(t, last) << step;
        last = t;
    }
    // The first funnel step comes after a frame and one second of real time.
    EXPECT_NEAR(At("funnel step ftue_1_opengame"), 1.0 + kFrame, 2 * kFrame);
    // Each funnel step leaves two marks in the preferences: its own name and the same name with
    // ftue2_ in front.
    for (const char* key : {"ftue_1_opengame", "ftue2_ftue_1_opengame", "ftue_2_loading", "ftue2_ftue_2_loading"})
        EXPECT_EQ(engine::Prefs::GetInt(key), 1) << key;

    // One scene is left and it is the active one, so none of the loading scenes stayed behind.
    ASSERT_EQ(eng.Scenes().LoadedCount(), 1u);
    EXPECT_EQ(eng.Scenes().LoadedAt(0)->Name(), SceneNames::Game);
    EXPECT_EQ(eng.Scenes().ActiveSceneName(), SceneNames::Game);
    ASSERT_NE(DataFactory::Instance(), nullptr);
    EXPECT_TRUE(DataFactory::Instance()->DataLoaded);
    EXPECT_TRUE(GamePlayResource::Instance()->DataLoaded);
    EXPECT_NE(DataManager::Instance(), nullptr);
}

TEST_F(LoadingChain, LoadingScenesGoOneSecondAfterTheGameStarts) {
    Boot();
    ASSERT_TRUE(Run([] { return Log::Contains("game scene started"); }, 40));
    double started = At("game scene started");
    // At the moment the game starts the loading scene is still there; it is removed by the later
    // step.
    EXPECT_NE(eng.Scenes().Find(SceneNames::Loading), nullptr);
    ASSERT_TRUE(RunToGame());
    // The tolerance of three frames, 0.05 s, allows for the steps being taken on frame boundaries.
    EXPECT_NEAR(At("removed scene Bootstrap") - started, 1.0, 3 * kFrame);
    for (auto& name : SceneNames::LoadingScenes()) EXPECT_EQ(eng.Scenes().Find(name), nullptr) << name;
    EXPECT_EQ(eng.FindObject("BootstrapLoading"), nullptr);
    EXPECT_NE(GamePlayResource::Instance(), nullptr);  // the managers stay
}

TEST_F(LoadingChain, SecondBootstrapRunRecordsNoSecondFunnelStep) {
    Boot();
    ASSERT_TRUE(Run([] { return Log::Contains("funnel step ftue_1_opengame recorded"); }, 5));
    // Starts the bootstrap sequence again in the same game; the mark left by the first run must
    // keep the step from being recorded twice.
    eng.FindObjectOfType<MyLoading::BootstrapLoading>()->LoadingPlay();
    ASSERT_TRUE(Run([] { return Log::Contains("ftue_1_opengame already recorded before"); }, 5));
    EXPECT_EQ(Log::Count("funnel step ftue_1_opengame recorded"), 1u);
}

TEST_F(LoadingChain, ConfigurationArrivingLateIsTakenAtOnce) {
    rc->SetDelay({1, 1.0});  // fetch and activation take a second each
    Boot();
    ASSERT_TRUE(Run([] { return GamePlayResource::Instance()->DataLoaded; }, 10));
    double loadedAt = eng.RealTime();
    ASSERT_TRUE(Run([] { return Log::Contains("configuration loaded"); }, 1));
    // The wait has to notice the loaded values by the next frame; the tiny addition absorbs
    // rounding in the sum of frame times.
    EXPECT_LE(At("configuration loaded") - loadedAt, kFrame + 1e-9);
    // Fetch and activation take about two seconds together, so the wait must end before its limit
    // of three.
    EXPECT_LT(At("configuration loaded") - At("waiting for remote configuration"), 3.0);
}

TEST_F(LoadingChain, ConfigurationThatNeverArrivesIsWaitedForThreeSeconds) {
    // A delay far beyond the run, so the time limit alone can end the wait.
    rc->SetDelay({1, 1000.0});
    Boot();
    ASSERT_TRUE(RunToGame());
    double waited = At("remote configuration did not arrive in time") - At("waiting for remote configuration");
    EXPECT_NEAR(waited, 3.0, 2 * kFrame);
    // Running out of time is no dead end: the chain goes on and the save is loaded.
    EXPECT_TRUE(DataFactory::Instance()->DataLoaded);
}

TEST_F(LoadingChain, GameSceneIsHeldAtNinetyPercentUntilTheBarHasFinished) {
    engine::Prefs::SetInt("RemoveAds", 1);  // no app-open window: activation follows the bar
    Boot();
    // The loader does not exist until its scene is up, and it has no operation until it begins
    // loading the game, so both are waited for.
    ASSERT_TRUE(Run([&] { return Loader() && Loader()->Operation(); }, 10));
    auto op = Loader()->Operation();
    ASSERT_TRUE(Run([&] { return Log::Contains("finishing the loading bar"); }, 2));
    double finishing = eng.RealTime();
    engine::Image* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // While the bar runs to full, the game scene waits at 0.9.
    while (bar->FillAmount() < 1.f && eng.RealTime() - finishing < 2) {
        EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
        EXPECT_FALSE(op->IsDone());
        // Until it is activated the game scene cannot even be found among the loaded ones.
        EXPECT_EQ(eng.Scenes().Find(SceneNames::Game), nullptr);
        // Frames are run one by one here so that the held state is checked on each of them; the
        // loop's two-second guard ends it if the bar never fills.
        eng.Tick(kFrame);
    }
    // The bar takes half a second to run to full.
    EXPECT_NEAR(eng.RealTime() - finishing, 0.5, 2 * kFrame);
    // With no ad to wait for, activation has to follow the full bar within three frames.
    ASSERT_TRUE(Run([&] { return op->IsDone(); }, 3 * kFrame));
    EXPECT_NE(eng.Scenes().Find(SceneNames::Game), nullptr);
}

TEST_F(LoadingChain, AppOpenWindowCountsThreeSecondsFromTheBarsFinish) {
    // Ads stay allowed but no app-open ad can be loaded, so the loader waits out its whole window.
    mobile->SetFill(services::MobileAdFormat::AppOpen, false);
    Boot();  // ads allowed, none ever ready
    ASSERT_TRUE(RunToGame());
    double window = At("scene Game activated") - At("finishing the loading bar");
    EXPECT_NEAR(window, 3.0, 3 * kFrame);  // the bar's half second lies inside the three
    EXPECT_GE(At("no app-open ad ready"), 0);
}

TEST_F(LoadingChain, ReadyAppOpenAdShowsAfterTheBarAndTheGameOpensWhenItCloses) {
    mobile->SetShowSeconds(2);
    Boot();
    // One frame brings up the controllers that PreloadOpenAd() needs.
    eng.Tick(kFrame);
    OpenAdsController* open = PreloadOpenAd();
    ASSERT_TRUE(open->IsAppOpenAdAvailable());
    ASSERT_TRUE(RunToGame());
    // Exactly one show: the preloaded ad is neither skipped nor shown a second time.
    EXPECT_EQ(mobile->Count("Show", services::MobileAdFormat::AppOpen), 1);
    const double finishing = At("finishing the loading bar");
    const double asked = At("showing the app-open ad");
    const double onScreen = At("test app-open ad on screen");
    EXPECT_NEAR(asked - finishing, 0.5, 3 * kFrame);   // once the bar is full
    EXPECT_NEAR(onScreen - asked, 0.5, 3 * kFrame);    // behind the loading panel first
    // Two seconds on screen, then half a second once the app has focus again.
    EXPECT_NEAR(At("scene Game activated") - onScreen, 2.5, 4 * kFrame);
    // The show must clean up after itself: the flag is down and the panel that covered the start
    // of the ad is hidden.
    EXPECT_FALSE(open->isShowAd);
    EXPECT_FALSE(AdsLoading::Instance()->panelLoading->ActiveSelf());
}

// However an app-open show ends, the game opens, the panel goes and a new ad is asked for.
struct OpenAdEnding {
    const char* name;
    // Called once an ad has been requested and before the run to the game; it may run frames
    // itself to reach the right moment.
    std::function<void(LoadingChain&, OpenAdsController&)> arrange;
    // The log line that proves this ending took place, so a case cannot pass by way of another
    // one.
    const char* line;
};

// The parameter is an index into OpenAdEndings(), so the range given at the instantiation must
// match the number of entries there.
class LoadingChainOpenAdEnds : public LoadingChain, public ::testing::WithParamInterface<int> {};

// A static inside a function is built on first use, so the table is ready for the test body and
// for the code that names the tests, whichever asks first.
const std::vector<OpenAdEnding>& OpenAdEndings() {
    static const std::vector<OpenAdEnding> cases = {
        {"FailsToShow", [](LoadingChain& t, OpenAdsController&) { t.mobile->SetDisplayFails(true); },
         "App open ad failed to show with error: "},
        {"GoesStaleBehindThePanel",
         [](LoadingChain& t, OpenAdsController& open) {
             // The flag goes up before the ad is on screen, which leaves half a second behind the
             // panel in which the ad can expire.
             t.Run([&] { return open.isShowAd; }, 30);
             open.appOpenAd->expired = true;  // before the half-second delayed show
         },
         "the app-open ad can no longer be shown"},
        {"StaysOnScreenUntilClosed",
         [](LoadingChain& t, OpenAdsController&) {
             // With 0 the ad does not close by itself; it stays until FinishShow() is called.
             t.mobile->SetShowSeconds(0);
             t.Run([&] { return t.mobile->AppOpenOnScreen(); }, 30);
             EXPECT_FALSE(t.Run([] { return Log::Contains("scene Game activated"); }, 20));  // no time limit
             t.mobile->FinishShow();
         },
         "App open ad closed."},
    };
    return cases;
}

TEST_P(LoadingChainOpenAdEnds, GameOpens) {
    const OpenAdEnding& c = OpenAdEndings()[size_t(GetParam())];
    Boot();
    eng.Tick(kFrame);
    OpenAdsController* open = PreloadOpenAd();
    // The stand-alone controller asks for its own unit every 15 s: only this controller's count.
    auto loads = [&] {
        int n = 0;
        for (const auto& call : mobile->Calls())
            n += call.op == "Load" && call.format == services::MobileAdFormat::AppOpen && call.unit == open->androidAdUnitID;
        return n;
    };
    // Counted after the preload, so the one extra load expected at the end is the replacement for
    // the ad that was used.
    const int loadsBefore = loads();
    c.arrange(*this, *open);
    ASSERT_TRUE(RunToGame(60)) << c.name;
    EXPECT_GE(At(c.line), 0) << c.name;
    EXPECT_FALSE(open->isShowAd) << c.name;
    EXPECT_TRUE(open->isFirstOpen) << c.name;
    EXPECT_FALSE(AdsLoading::Instance()->panelLoading->ActiveSelf()) << c.name;
    EXPECT_EQ(loads(), loadsBefore + 1) << c.name;
}

// gtest allows just letters, digits and underscores in these names, so the names in the table are
// written without spaces.
INSTANTIATE_TEST_SUITE_P(Endings, LoadingChainOpenAdEnds, ::testing::Range(0, 3),
                         [](const auto& info) { return std::string(OpenAdEndings()[size_t(info.param)].name); });

// The update check has no time limit: an offered update holds the loader until the prompt is
// closed; a forced one (no close button) holds it for good.
TEST_F(LoadingChain, AnUpdatePromptHoldsTheLoaderUntilItIsClosed) {
    Boot();
    // The first frame lets RovaController come up before the test reaches for it.
    eng.Tick(kFrame);
    auto* rova = RovaController::Instance();
    ASSERT_TRUE(rova && rova->forceUpdatePanel);
    // The flag the loader waits for is taken back by hand, which puts the chain into the state of
    // an update check still running.
    rova->completeCkeckUpdate = false;
    ForceUpdatePanel* prompt = rova->forceUpdatePanel.Get();
    prompt->Show(true, "Please update", "https://play.google.com/store/apps/details?id=x");
    EXPECT_FALSE(prompt->closeBtn->ActiveSelf());
    EXPECT_EQ(prompt->detailTxt->GetText(), "Please update");
    // The prompt stops scaled game time, while the run below is still measured in real time.
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 0);
    // Sixty seconds is well past the waits measured in the other tests, so no hidden time limit
    // lets the loader through.
    EXPECT_FALSE(RunToGame(60));
    // Below 0 means the line was never noted: the chain stopped before the splash scene.
    EXPECT_LT(At("loading scene SplashLoading"), 0);

    // The same prompt shown again as an optional update, now with its close button.
    prompt->Show(false, "A new version", "https://play.google.com/store/apps/details?id=x");
    EXPECT_TRUE(prompt->closeBtn->ActiveSelf());
    // Closing has two effects that are checked next: time runs at normal speed again and the
    // loader is released.
    prompt->OnClose();
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
    ASSERT_TRUE(RunToGame(60));
    EXPECT_FALSE(prompt->GetObject().ActiveSelf());
}

// Start-up still completes when an outside service never answers.
struct Stuck {
    const char* name;
    std::function<void(LoadingChain&)> arrange;  // before the bootstrap
    // For services that can be reached just after the first frame; it may be null, as in the entry
    // below.
    std::function<void(LoadingChain&)> afterFirstFrame;
    const char* warning;
};

// As with the ad endings, the parameter is an index into the table, and the instantiated range
// must cover its entries.
class LoadingChainStuck : public LoadingChain, public ::testing::WithParamInterface<int> {};

const std::vector<Stuck>& StuckCases() {
    static const std::vector<Stuck> cases = {
        {"DependencyCheck", [](LoadingChain& t) { t.dc->SetAnswers(false); }, nullptr,
         "the analytics service did not answer within 10 s"},
    };
    return cases;
}

TEST_P(LoadingChainStuck, StartUpCompletes) {
    const Stuck& c = StuckCases()[size_t(GetParam())];
    // Both steps are optional, and calling an empty std::function would throw, so each is tested
    // first.
    if (c.arrange) c.arrange(*this);
    Boot();
    eng.Tick(kFrame);
    if (c.afterFirstFrame) c.afterFirstFrame(*this);
    ASSERT_TRUE(RunToGame(60)) << c.name;
    // The warning shows that the chain really ran into the time limit; otherwise the case would
    // pass without the service having been silent.
    EXPECT_GE(At(c.warning), 0) << c.name;
    EXPECT_TRUE(DataFactory::Instance()->DataLoaded) << c.name;
    EXPECT_TRUE(GamePlayResource::Instance()->DataLoaded) << c.name;  // built-in values at worst
}

INSTANTIATE_TEST_SUITE_P(Services, LoadingChainStuck, ::testing::Range(0, 1),
                         [](const auto& info) { return std::string(StuckCases()[size_t(info.param)].name); });

}  // namespace
