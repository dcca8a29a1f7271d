#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsController.h"
#include "ads/GDPRController.h"
#include "ads/MaxAdsController.h"
#include "ads/OpenAdsController.h"
#include "boot/SplashLoader.h"
#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "services/LocalAdMediation.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/LocalConsent.h"
#include "services/LocalMobileAds.h"
#include "services/Services.h"
#include "support/TempDataFolder.h"

using engine::Log;
using services::Services;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Members are destroyed in reverse order, so the engine and its components go before the services
// and the data folder declared above it. TearDown runs earlier still, while the engine is alive.
struct SplashLoaderTest : ::testing::Test {
    TempDataFolder folder;
    std::shared_ptr<services::LocalRemoteConfig> rc = std::make_shared<services::LocalRemoteConfig>();
    std::shared_ptr<services::LocalDependencyCheck> dc = std::make_shared<services::LocalDependencyCheck>();
    engine::Engine eng;
    SplashLoader* loader = nullptr;
    MaxAdsController* max = nullptr;
    bool withConsent = false;  // the scene gathers consent before the mediation starts

    void SetUp() override {
        Services::SetRemoteConfig(rc);
        Services::SetDependencyCheck(dc);
        Log::Clear();
        // Only registers the builder. loader and max stay null until a test loads Splash, which
        // leaves room to change the settings first.
        eng.Scenes().Register("Splash", [this](engine::Scene&) { Build(); });
        // The marker object is how tests see that the next scene has really been built.
        eng.Scenes().Register("Next", [](engine::Scene&) { engine::Engine::Get().CreateObject("NextMarker"); });
    }
    void TearDown() override { Services::Reset(); }

    void Build() {
        engine::Engine& e = engine::Engine::Get();
        engine::Object* managers = e.CreateObject("Managers");
        managers->AddComponent<GamePlayResource>();
        managers->AddComponent<DataFactory>();
        auto* ads = managers->AddComponent<AdsController>();
        ads->openAd = e.CreateObject("OpenAds", managers)->AddComponent<OpenAdsController>();
        max = e.CreateObject("MaxAds", managers)->AddComponent<MaxAdsController>();
        ads->maxAdsController = max;
        if (withConsent) e.CreateObject("GDPR", managers)->AddComponent<GDPRController>();
        // Keeps the managers and their children through the scene change, so max can still be read
        // once Next is up. The loader is not kept and goes with Splash.
        e.DontDestroyOnLoad(managers);

        engine::Object* obj = e.CreateObject("SplashLoader");
        loader = obj->AddComponent<SplashLoader>();
        loader->Prg = e.CreateObject("Prg", obj)->AddComponent<engine::Image>();
        loader->Txt = e.CreateObject("Txt", obj)->AddComponent<engine::Text>();
        loader->TxtVer = e.CreateObject("TxtVer", obj)->AddComponent<engine::Text>();
        loader->nextScene = "Next";
    }
    // Searches everything logged since SetUp cleared the log, so a line written before the call
    // ends the wait at once. False means the time ran out.
    bool RunUntilLog(const std::string& part, double maxSeconds) {
        return eng.RunUntil([&] { return Log::Contains(part); }, maxSeconds, kFrame);
    }
};

TEST_F(SplashLoaderTest, ConfigurationThatNeverArrivesAddsAtMostThirtySixHundredthsThenUsesBuiltIns) {
    // Far longer than the waits below, so the answer cannot arrive during the test.
    rc->SetDelay({1, 1000.0});
    eng.Scenes().Load("Splash");
    ASSERT_TRUE(RunUntilLog("waiting for remote configuration", 5));
    float before = loader->BarValue();
    ASSERT_TRUE(RunUntilLog("configuration: built-in values", 5));
    // 180 x 0.002 = 0.36, and the tolerance allows one step more or less. At 60 frames a second
    // this takes 3 s, inside the 5 s limit above.
    EXPECT_NEAR(loader->BarValue() - before, 0.36f, 0.0021f);  // 180 frames of 0.002
    EXPECT_TRUE(GamePlayResource::Instance()->DataLoaded);
}

TEST_F(SplashLoaderTest, MinimumDurationStepAddsItsShare) {
    eng.Scenes().Load("Splash");
    ASSERT_TRUE(RunUntilLog("waiting for the ad mediation start", 5));
    // Ends the mediation wait by hand. The tick after it lets the loader move on before the bar
    // and the clock are sampled.
    max->loaded = true;
    eng.Tick(kFrame);
    float before = loader->BarValue();
    double t0 = eng.GameTime();
    ASSERT_TRUE(RunUntilLog("loading the save", 5));
    // The step lasts until 3.5 s after the bar phase began; the configuration came at once here.
    EXPECT_LT(eng.GameTime() - t0, 3.5);
    EXPECT_GT(loader->BarValue(), before);
    // The share is an upper limit: time already spent in earlier steps shortens this one, so the
    // bar may gain less.
    EXPECT_LE(loader->BarValue() - before, 0.175f + 0.001f);
}

// The wait on the mediation start has no limit: it ends when the adapter's start has ended,
// with the SDK's answer or with consent that allows no ads.
struct MediationStart {
    // Becomes part of the test's name, so it must be unique and made only of characters GoogleTest
    // accepts there, such as letters and digits.
    const char* name;
    double sdkAnswersAfter;  // real seconds
    bool consentAllowsAds;
    // Whether the SDK itself came up, which differs from max->loaded: without consent the start
    // still ends, but the SDK stays uninitialized.
    bool sdkStarted;
};

class SplashMediationStart : public SplashLoaderTest, public ::testing::WithParamInterface<MediationStart> {};

TEST_P(SplashMediationStart, StartUpWaitsForItWhateverItsOutcome) {
    const MediationStart& c = GetParam();
    auto mediation = std::make_shared<services::LocalAdMediation>();
    // Zero keeps the service's default delay and also skips the check of the waiting time further
    // down.
    if (c.sdkAnswersAfter > 0) mediation->SetDelay({1, c.sdkAnswersAfter});
    Services::SetAdMediation(mediation);
    auto consent = std::make_shared<services::LocalConsent>();
    consent->SetRegionNeedsConsent(true);
    consent->SetPlayerAgrees(c.consentAllowsAds);
    Services::SetConsent(consent);
    // Build reads this flag, so it has to be set before the scene is loaded.
    withConsent = true;
    eng.Scenes().Load("Splash");
    ASSERT_TRUE(RunUntilLog("waiting for the ad mediation start", 10));
    const double waitFrom = eng.RealTime();
    ASSERT_TRUE(eng.RunUntil([&] { return eng.FindObject("NextMarker") != nullptr; }, 60, kFrame));
    // True in both cases: the flag says that the start has ended, not that ads are available.
    EXPECT_TRUE(max->loaded);
    EXPECT_EQ(mediation->Initialized(), c.sdkStarted);
    EXPECT_EQ(consent->FormShows(), 1);
    // The splash reaches this wait about 1.1 s in; the SDK answers 8 s after its start.
    if (c.sdkAnswersAfter > 0) {
        // With 8 s this demands at least 6 s of waiting. The 2 s taken off cover the time between
        // the SDK's start and the first sight of the log line.
        EXPECT_GE(eng.RealTime() - waitFrom, c.sdkAnswersAfter - 2);
    }
    EXPECT_EQ(eng.Scenes().Find("Splash"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SplashMediationStart,
                         ::testing::Values(MediationStart{"LateSdk", 8, true, true},
                                           MediationStart{"NoConsent", 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashLoaderTest, AppOpenWindowEndsFiveSecondsAfterTheMediationCall) {
    auto mobile = std::make_shared<services::LocalMobileAds>();
    mobile->SetFill(services::MobileAdFormat::AppOpen, false);  // no app-open ad comes in the window
    Services::SetMobileAds(mobile);
    eng.Scenes().Load("Splash");
    ASSERT_TRUE(RunUntilLog("waiting for the ad mediation start", 5));
    // Copied now because the loader is destroyed with the Splash scene before the checks below.
    double windowEnd = loader->timeStemp;
    max->loaded = true;
    ASSERT_TRUE(eng.RunUntil([&] { return eng.FindObject("NextMarker") != nullptr; }, 40, kFrame));
    // Past the window, then 0.1 s, then the held scene is built on the next frames.
    EXPECT_GE(eng.GameTime(), windowEnd + 0.1);
    // Four frames, about 0.07 s, are allowed for leaving the wait and building the scene.
    EXPECT_LE(eng.GameTime(), windowEnd + 0.1 + 4 * kFrame);
}

TEST_F(SplashLoaderTest, BarFollowsTheSceneLoadAtSevenTenthsOfTheWay) {
    // 3600 frames of 0.00025 bring the progress to 0.9. The 0.35 awaited below takes 1400 frames,
    // about 23 s, which fits the 60 s limit.
    eng.Scenes().SetLoadFrames(3600);  // a slow load: 0.00025 of progress a frame
    eng.Scenes().Load("Splash");
    // Already possible here because loading Splash runs Build within the call, so max is set.
    max->loaded = true;
    ASSERT_TRUE(RunUntilLog("loading scene Next in the background", 15));
    auto op = loader->Operation();
    ASSERT_NE(op, nullptr);
    // This is B in the formula below, sampled as the background load begins.
    float base = loader->BarValue();
    ASSERT_TRUE(eng.RunUntil([&] { return op->Progress() >= 0.35f; }, 60, kFrame));
    // The bar chases B + progress / 0.7 with half-second tweens, so it trails only a little.
    EXPECT_NEAR(loader->BarValue(), base + 0.5f, 0.015f);
    // The bar may trail its target but must not run ahead of it; the small term only absorbs float
    // rounding.
    EXPECT_LE(loader->BarValue(), base + op->Progress() / 0.7f + 1e-4f);
}

}  // namespace
