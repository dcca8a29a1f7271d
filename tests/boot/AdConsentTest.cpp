// Ads in the booted game around the consent step: nothing is requested before the player has
// answered, nothing after a refusal, play stays paused under the form, and once ads are allowed
// the mediation start brings the first app-open ad in time for the cold start.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ads/AdsController.h"
#include "ads/GDPRController.h"
#include "boot/BootScenes.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "gameplay/GameplayController.h"
#include "localization/Localization.h"
#include "services/LocalAdMediation.h"
#include "services/LocalConsent.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalMobileAds.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/BootKit.h"
#include "support/EventQueueKit.h"
#include "support/TempDataFolder.h"
#include "ui/NoticeUI.h"
#include "ui/UIController.h"

using engine::Log;
using services::AdKind;
using services::MobileAdFormat;
using services::Services;

namespace {

constexpr double kFrame = 1.0 / 60;

struct AdConsent : ::testing::Test {
    eventkit::Scope events;
    TempDataFolder folder;
    engine::Engine eng;
    std::shared_ptr<services::LocalConsent> consent = std::make_shared<services::LocalConsent>();
    std::shared_ptr<services::LocalAdMediation> mediation = std::make_shared<services::LocalAdMediation>();
    std::shared_ptr<services::LocalMobileAds> mobile = std::make_shared<services::LocalMobileAds>();

    void SetUp() override {
        engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
        Services::SetConsent(consent);
        Services::SetAdMediation(mediation);
        Services::SetMobileAds(mobile);
        Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
        Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
    }
    void TearDown() override { Services::Reset(); }

    size_t afterForm = 0;
    // Every request that reached an ad network so far.
    size_t Requests() const {
        size_t n = mediation->Calls().size();
        for (const auto& c : mobile->Calls()) n += c.op != "Initialize";
        return n;
    }
    void BootThroughTheForm(bool agrees);
    ::testing::AssertionResult RunIntoTheGame() {
        if (!eng.RunUntil([] { return Log::Contains("loading scenes removed: the game is running"); }, 60, kFrame))
            return ::testing::AssertionFailure() << "the loading scenes never went";
        if (!eng.RunUntil([] {
                auto* g = GameplayController::Instance();
                return g && g->UILoaded;
            }, 5, kFrame))
            return ::testing::AssertionFailure() << "the interface never loaded";
        return ::testing::AssertionSuccess();
    }
};

// The form stays up five seconds and the player agrees or refuses: nothing is asked of any ad
// network meanwhile and game time stands still.
void AdConsent::BootThroughTheForm(bool agrees) {
    consent->SetRegionNeedsConsent(true);
    consent->SetPlayerAgrees(agrees);
    consent->SetFormSeconds(5);
    Log::Clear();
    BootScenes::Start(eng);
    ASSERT_TRUE(eng.RunUntil([&] { return consent->FormOnScreen(); }, 5, kFrame));
    const double gameTime = eng.GameTime();
    int frames = 0;
    size_t underForm = 0;
    while (consent->FormOnScreen() && frames < 600) {
        eng.Tick(kFrame);
        ++frames;
        underForm = std::max(underForm, Requests());
    }
    EXPECT_GE(frames, 290);  // five seconds
    EXPECT_LT(eng.GameTime() - gameTime, 1e-9) << "game time ran under the form";
    EXPECT_EQ(underForm, 0u) << "ads were requested under the form";
    afterForm = Requests();  // what the tests below count starts after the form
    ASSERT_TRUE(RunIntoTheGame());
}

TEST_F(AdConsent, NothingIsRequestedUnderTheFormAndPlayIsHeldThenTheAdsStart) {
    BootThroughTheForm(true);
    if (HasFatalFailure()) return;
    int starts = 0;
    for (const auto& c : mediation->Calls()) starts += c.op == "Initialize";
    EXPECT_EQ(starts, 1);
    EXPECT_GE(mediation->Count("Load", AdKind::Rewarded), 1);
    EXPECT_GE(mobile->Count("Load", MobileAdFormat::AppOpen), 1);
}

// After a refusal nothing is asked of anyone, through a minute of play and a return from the
// background; a video offer says no video is there, twice, and play goes on.
TEST_F(AdConsent, AfterARefusalNothingIsRequestedAndAVideoOfferSaysNoVideoIsThere) {
    BootThroughTheForm(false);
    if (HasFatalFailure()) return;
    eng.RunFor(60, kFrame);
    eng.SetPaused(true);
    eng.RunFrames(2);
    eng.SetPaused(false);
    eng.RunFor(3, kFrame);
    EXPECT_EQ(Requests() - afterForm, 0u);
    auto* hub = UIController::Instance();
    ASSERT_NE(hub, nullptr);
    auto* notice = NoticeUI::Instance();
    ASSERT_TRUE(notice && notice->TxtContent);
    // Even with a video sitting in the network's cache nothing is shown.
    auto* ads = AdsController::Instance();
    ASSERT_TRUE(ads && ads->maxAdsController);
    mediation->SetLoaded(AdKind::Rewarded, ads->maxAdsController->rewardAdUnitId, true);
    for (int tap = 0; tap < 2; ++tap) {
        notice->TxtContent->SetText("");
        hub->WatchGemAd();
        EXPECT_EQ(notice->TxtContent->GetText(), Localization::Translate("VIDEO_LOAD")) << tap;
        eng.RunFor(1, kFrame);
    }
    EXPECT_EQ(Requests() - afterForm, 0u);
    EXPECT_FALSE(ads->ShowReward);
    EXPECT_FLOAT_EQ(ComponentCore::TimeScale(), 1);
}

// With ads allowed, the mediation start loads the first app-open ad, and the loading scene shows
// it on a cold start.
TEST_F(AdConsent, AColdStartShowsTheAppOpenAdLoadedOnceTheMediationIsUp) {
    ASSERT_TRUE(bootkit::BootToGame(eng));
    EXPECT_TRUE(Log::Contains("showing the app-open ad"));
    EXPECT_EQ(mobile->Count("Show", MobileAdFormat::AppOpen), 1);
    EXPECT_FALSE(Log::Contains("no app-open ad ready"));
}

}  // namespace
