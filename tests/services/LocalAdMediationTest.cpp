#include "services/LocalAdMediation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/LocalMobileAds.h"
#include "services/Services.h"

using namespace services;

namespace {

struct Mediation : ::testing::Test {
    engine::Engine eng;
    LocalAdMediation sdk;
    std::vector<std::string> heard;  // notices in order
    void SetUp() override {
        AdMediationEvents ev;
        ev.onLoaded = [this](AdKind k, const std::string&) { heard.push_back(std::string("loaded ") + AdKindName(k)); };
        ev.onLoadFailed = [this](AdKind k, const std::string&, int) {
            heard.push_back(std::string("load failed ") + AdKindName(k));
        };
        ev.onDisplayed = [this](AdKind, const std::string&) { heard.push_back("displayed"); };
        ev.onDisplayFailed = [this](AdKind, const std::string&, int) { heard.push_back("display failed"); };
        ev.onRewardGranted = [this](const std::string&) { heard.push_back("reward"); };
        ev.onRevenuePaid = [this](AdKind, const AdImpression& i) { heard.push_back("revenue " + i.adFormat); };
        ev.onHidden = [this](AdKind, const std::string&) { heard.push_back("hidden"); };
        sdk.SetEvents(ev);
    }
};

}  // namespace

TEST_F(Mediation, LoadsAnswerOnALaterFrameAndFillAsScripted) {
    sdk.Load(AdKind::Rewarded, "r");
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(sdk.IsReady(AdKind::Rewarded, "r"));
    eng.RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded REWARDED"}));
    EXPECT_TRUE(sdk.IsReady(AdKind::Rewarded, "r"));
    EXPECT_FALSE(sdk.IsReady(AdKind::Rewarded, "other"));
    sdk.SetFill(AdKind::Interstitial, false);
    sdk.Load(AdKind::Interstitial, "i");
    eng.RunFrames(1);
    EXPECT_EQ(heard.back(), "load failed INTER");
    EXPECT_EQ(sdk.Count("Load", AdKind::Rewarded), 1);
    EXPECT_EQ(sdk.Count("Load", AdKind::Interstitial), 1);
}

TEST_F(Mediation, ATestAdShowsForItsTimeThenRewardsPaysAndCloses) {
    sdk.SetShowSeconds(3);
    sdk.SetLoaded(AdKind::Rewarded, "r", true);
    sdk.Show(AdKind::Rewarded, "r");
    EXPECT_EQ(sdk.OnScreen(), AdKind::Rewarded);
    EXPECT_FALSE(sdk.IsReady(AdKind::Rewarded, "r"));  // used up
    eng.RunFor(2.9);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed"}));
    eng.RunFor(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "reward", "revenue REWARDED", "hidden"}));
    EXPECT_EQ(sdk.OnScreen(), std::nullopt);
}

TEST_F(Mediation, HeldAdsEndWhenFinishedAndFailuresAreReported) {
    sdk.SetShowSeconds(0);
    sdk.SetLoaded(AdKind::Interstitial, "i", true);
    sdk.Show(AdKind::Interstitial, "i");
    eng.RunFor(10);
    EXPECT_EQ(sdk.OnScreen(), AdKind::Interstitial);
    EXPECT_TRUE(sdk.FinishShow(true));
    eng.RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"displayed", "revenue INTER", "hidden"}));  // no reward for an interstitial
    EXPECT_FALSE(sdk.FinishShow());

    heard.clear();
    sdk.Show(AdKind::Interstitial, "i");  // nothing loaded
    sdk.SetLoaded(AdKind::Rewarded, "r", true);
    sdk.SetDisplayFails(AdKind::Rewarded, true);
    sdk.Show(AdKind::Rewarded, "r");
    eng.RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"display failed", "display failed"}));
    EXPECT_FALSE(sdk.IsReady(AdKind::Rewarded, "r"));
}

TEST_F(Mediation, BannerAndRectangleAreShownAndHidden) {
    sdk.Show(AdKind::Banner, "b");
    sdk.Show(AdKind::MREC, "m", 540, 300);
    EXPECT_TRUE(sdk.BannerVisible());
    EXPECT_TRUE(sdk.MrecVisible());
    EXPECT_EQ(sdk.Calls().back().x, 540);
    sdk.Hide(AdKind::Banner, "b");
    sdk.Destroy(AdKind::MREC, "m");
    EXPECT_FALSE(sdk.BannerVisible());
    EXPECT_FALSE(sdk.MrecVisible());
    EXPECT_EQ(sdk.Count("Hide", AdKind::Banner), 1);
    EXPECT_EQ(sdk.Count("Destroy", AdKind::MREC), 1);
}

TEST(MobileAdsStandIn, AppOpenAdsLoadShowPayAndClose) {
    engine::Engine eng;
    LocalMobileAds sdk;
    std::shared_ptr<MobileAd> ad;
    sdk.Load(MobileAdFormat::AppOpen, "open",
             [&](std::shared_ptr<MobileAd> a, const std::optional<std::string>&) { ad = std::move(a); });
    eng.RunFrames(1);
    ASSERT_NE(ad, nullptr);
    ASSERT_NE(ad->GetResponseInfo(), nullptr);
    EXPECT_EQ(ad->GetResponseInfo()->GetLoadedAdapterResponseInfo()->AdSourceName(), "LocalTest");
    std::vector<std::string> heard;
    ad->OnAdPaid = [&](const AdValue& v) { heard.push_back("paid " + std::to_string(v.Value)); };
    ad->OnAdFullScreenContentClosed = [&] { heard.push_back("closed"); };
    sdk.Show(ad);
    eng.RunFor(3.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"paid 1500", "closed"}));

    sdk.SetFill(MobileAdFormat::Native, false);
    bool answered = false;
    sdk.Load(MobileAdFormat::Native, "native", [&](std::shared_ptr<MobileAd> a, const std::optional<std::string>& error) {
        answered = true;
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(error, std::optional<std::string>("No fill."));  // an unfilled load reports its error
    });
    eng.RunFrames(1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(sdk.Count("Load", MobileAdFormat::Native), 1);
}

TEST(ServicesRegistry, AdServicesStartAsStandInsAndReset) {
    Services::Reset();
    EXPECT_NE(dynamic_cast<LocalAdMediation*>(&Services::AdMediation()), nullptr);
    EXPECT_NE(dynamic_cast<LocalMobileAds*>(&Services::MobileAds()), nullptr);
    auto scripted = std::make_shared<LocalAdMediation>();
    Services::SetAdMediation(scripted);
    EXPECT_EQ(&Services::AdMediation(), scripted.get());
    Services::Reset();
    EXPECT_NE(&Services::AdMediation(), scripted.get());
}
