#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "sdk/AdInhouseController.h"
#include "sdk/CustomAdsController.h"
#include "sdk/InhouseAdsSceneBuilder.h"
#include "sdk/RovaAdsEventController.h"
#include "sdk/RovaAdsIcon.h"
#include "sdk/RovaInterstitialAds.h"
#include "sdk/RovaVideoAds.h"
#include "support/InhouseAdsKit.h"
#include "support/StandInAdSource.h"

using Rova::AdInhouseController;
using Rova::Ads::CustomAdsController;
using Rova::Ads::InhouseAdsSceneBuilder;
using Rova::Ads::RovaAdsIcon;
using Rova::Ads::RovaInterstitialAds;
using Rova::Ads::RovaVideoAds;
using Rova::Models::RovaAdsData;
using testsupport::AdReport;
using testsupport::InhouseAdsKit;
using testsupport::PublisherReply;
using testsupport::StandInAdSource;

namespace {

// Null means none or more than one, so an ASSERT_TRUE on the result also proves that no second
// copy of the view was spawned.
template <class T>
T* OnlyView(InhouseAdsKit& kit) {
    auto views = kit.rova.eng->FindObjectsOfType<T>();
    return views.size() == 1 ? views[0] : nullptr;
}

// The object itself must carry the Button component; a button on a child is not searched for here.
void Press(engine::Object* button) { button->GetComponent<engine::Button>()->Press(); }

// Seconds of real time, one frame each, with the game stopped.
void RealSeconds(InhouseAdsKit& kit, int seconds) {
    // Stepping one second at a time lets a countdown be observed at each value. The time scale is
    // not touched here: a test that needs the game stopped sets it to 0 first.
    for (int i = 0; i < seconds; ++i) {
        kit.rova.eng->Tick(1);
        kit.rova.Settle();
    }
}

}  // namespace

TEST(InhouseAdViews, InterstitialCountsDownInRealTimeThenCloses) {
    InhouseAdsKit kit;
    // The creative is offered before the controller starts, so that the slot for type 4 is already
    // filled when the interstitial is requested.
    kit.OfferCreative(4, "c-full", "full.png", testsupport::PngBytes(1080, 1920));
    auto* controller = kit.StartController();
    std::vector<std::string> seen;
    auto closeSub = AdInhouseController::OnAdCloseEvent.Subscribe([&](const RovaAdsData& ad) { seen.push_back("event " + ad.id); });
    // With the time scale at 0, a countdown driven by game time would stay at 5 and the close
    // button would never appear.
    kit.rova.eng->SetTimeScale(0);
    controller->ShowInterstitial([&] {
        seen.push_back("onClose");
        // The callback notes its call and then throws. The view must still be destroyed, which the
        // last check of this test confirms.
        throw std::runtime_error("caller broke");
    });
    kit.rova.Settle();
    auto* view = OnlyView<RovaInterstitialAds>(kit);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->adsImage->GetTexture()->Name(), "full.png");
    EXPECT_EQ(view->adsImage->GetTexture()->Height(), 1920);
    std::vector<std::string> texts;
    for (int s = 0; s < 5; ++s) {
        // The text is read before the second passes: the first round sees 5, the fifth sees 1, and
        // the tick after that reading ends the countdown. The close button must still be hidden at
        // each reading.
        texts.push_back(view->countDownText->GetText());
        EXPECT_FALSE(view->closeBtn->ActiveSelf());
        RealSeconds(kit, 1);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(view->closeBtn->ActiveSelf());
    EXPECT_FALSE(view->countDownCircle->GetObject().ActiveSelf());
    Press(view->closeBtn);
    kit.rova.Settle();
    // Subscribers to the shared event hear of the close before the caller's own callback does.
    EXPECT_EQ(seen, (std::vector<std::string>{"event c-full", "onClose"}));
    EXPECT_FALSE(OnlyView<RovaInterstitialAds>(kit));
}

TEST(InhouseAdViews, InterstitialWithoutItsFileStillCountsDown) {
    InhouseAdsKit kit;
    kit.OfferCreative(4, "c-full", "full.png");
    auto* controller = kit.StartController();
    // Deleted after the controller has started, so the ad is known but its image is gone from
    // disk.
    engine::FileUtil::DeleteFile(kit.AdsFolder() + "/full.png");
    // Spawned straight from the template with a path to the deleted file, which skips the
    // controller's own choice of ad. The null argument also shows that a view can be spawned
    // without a callback.
    RovaInterstitialAds* spawned = controller->verticalInterstitialAdsTemplate->Spawn(
        RovaAdsData("c-full", Rova::Ads::RovaAdsType::AdFullPortrait, "full.png", "https://s", kit.AdsFolder() + "/full.png"), nullptr);
    kit.rova.Settle();
    // The image object is hidden when there is no picture to load, yet the countdown must run on,
    // or the player could never close the view.
    EXPECT_FALSE(spawned->adsImage->GetObject().ActiveSelf());
    RealSeconds(kit, 5);
    EXPECT_TRUE(spawned->closeBtn->ActiveSelf());
}

TEST(InhouseAdViews, VideoRewardsOnceWhenItsCountdownEnds) {
    InhouseAdsKit kit;
    kit.OfferCreative(6, "c-video", "video.mp4", "video bytes");
    auto* controller = kit.StartController();
    std::vector<std::string> seen;
    auto closeSub = AdInhouseController::OnAdCloseEvent.Subscribe([&](const RovaAdsData&) { seen.push_back("close event"); });
    kit.rova.eng->SetTimeScale(0);
    // The first callback is the reward and the second the close. The reward throws after noting
    // its call, to show that the view still offers its buttons and can be closed.
    controller->ShowVideoAds(
        [&] {
            seen.push_back("reward");
            throw std::runtime_error("caller broke");
        },
        [&] { seen.push_back("onClose"); });
    kit.rova.Settle();
    auto* view = OnlyView<RovaVideoAds>(kit);
    ASSERT_TRUE(view);
    // The suffix shows that the view is a copy spawned from the portrait template and not the
    // template itself.
    EXPECT_EQ(view->GetObject().Name(), "VideoAdsPortrait(Clone)");
    ASSERT_TRUE(view->renderTexture);
    EXPECT_EQ(view->renderTexture->Width(), 1920);
    EXPECT_EQ(view->renderTexture->Height(), 1080);
    EXPECT_EQ(view->renderTexture->Name(), "video.mp4");
    EXPECT_EQ(view->videoPlayer->Url(), kit.AdsFolder() + "/video.mp4");
    EXPECT_TRUE(view->videoPlayer->IsPlaying());
    // Player and image must share one texture, or the video would play without being seen.
    EXPECT_EQ(view->videoPlayer->GetObject().GetComponent<engine::RawImage>()->GetTexture(), view->renderTexture);
    std::vector<std::string> texts;
    for (int s = 0; s < 15; ++s) {
        texts.push_back(view->countDownText->GetText());
        RealSeconds(kit, 1);
        // After round s, s + 1 seconds have passed. Rounds 0 to 13 cover the first 14 seconds,
        // when no reward may be given; the tick of round 14 completes the 15 seconds and pays it.
        if (s < 14) {
            EXPECT_TRUE(seen.empty());
        }
    }
    EXPECT_EQ(texts.front(), "15");
    // Index 13 is read after 13 seconds, so 15 - 13 leaves 2.
    EXPECT_EQ(texts[13], "2");
    EXPECT_EQ(texts.back(), "1");
    EXPECT_EQ(seen, std::vector<std::string>{"reward"});
    EXPECT_TRUE(view->closeBtn->ActiveSelf());
    EXPECT_TRUE(view->installBtn->ActiveSelf());
    // Taken before the close, because the view can no longer be asked for its texture once it is
    // gone.
    auto target = view->renderTexture;
    Press(view->closeBtn);
    kit.rova.Settle();
    // Closing adds the event and the callback but no second reward.
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "close event", "onClose"}));
    EXPECT_FALSE(target->IsCreated());
    EXPECT_FALSE(OnlyView<RovaVideoAds>(kit));
}

TEST(InhouseAdViews, AClickOnAFullScreenViewReportsRaisesTheEventAndOpensTheLink) {
    InhouseAdsKit kit;
    kit.OfferCreative(6, "c-video", "video.mp4", "v", "https://store.example/promo");
    auto* controller = kit.StartController();
    std::vector<std::string> clicks;
    auto sub = AdInhouseController::OnAdClickEvent.Subscribe([&](const RovaAdsData& ad) { clicks.push_back(ad.urlRedirect); });
    // Both callbacks may be null; the show must not depend on them.
    controller->ShowVideoAds(nullptr, nullptr);
    kit.rova.Settle();
    // Drops what the start and the show sent, so that the list below holds just the click.
    kit.ClearSeen();
    auto* view = OnlyView<RovaVideoAds>(kit);
    ASSERT_TRUE(view);
    // The video surface itself is the click target, not the install button.
    Press(&view->videoPlayer->GetObject());
    kit.rova.Settle();
    // A report holds the creative's id, the action and the creative's type. The action is 2 for a
    // click here; the icon test below gets 1 for a show.
    EXPECT_EQ(kit.Reports(), (std::vector<AdReport>{{"c-video", 2, 6}}));
    EXPECT_EQ(clicks, std::vector<std::string>{"https://store.example/promo"});
    EXPECT_EQ(engine::Device::OpenedURLs(), std::vector<std::string>{"https://store.example/promo"});
    EXPECT_TRUE(OnlyView<RovaVideoAds>(kit));  // stays open
}

TEST(InhouseAdViews, IconFillsAfterItsDelayAndItsClickRaisesNoEvent) {
    InhouseAdsKit kit;
    kit.OfferCreative(1, "c-icon", "icon.png", testsupport::PngBytes(64, 64), "https://store.example/icon");
    kit.StartController();
    kit.ClearSeen();
    RovaAdsIcon* icon = InhouseAdsSceneBuilder::Icon("HomeIcon");
    // Set before the first settle. The icon is still hidden right after it and filled three real
    // seconds later, with the time scale at 0 in between.
    icon->delay = 3;
    kit.rova.Settle();
    EXPECT_FALSE(icon->iconBackground->ActiveSelf());
    kit.rova.eng->SetTimeScale(0);
    RealSeconds(kit, 3);
    EXPECT_TRUE(icon->iconBackground->ActiveSelf());
    EXPECT_EQ(icon->adsImage->GetTexture()->Name(), "icon.png");
    EXPECT_EQ(icon->adsImage->GetTexture()->Width(), 64);
    // Showing the icon sends action 1 for a creative of type 1.
    EXPECT_EQ(kit.Reports(), (std::vector<AdReport>{{"c-icon", 1, 1}}));
    EXPECT_EQ(kit.Loads(), std::vector<int>{1});  // refilled by the controller

    // Cleared again so that the show's report does not mix with the click's.
    kit.ClearSeen();
    int events = 0;
    auto sub = AdInhouseController::OnAdClickEvent.Subscribe([&](const RovaAdsData&) { ++events; });
    Press(&icon->adsImage->GetObject());
    kit.rova.Settle();
    EXPECT_EQ(kit.Reports(), (std::vector<AdReport>{{"c-icon", 2, 1}}));
    // An icon click is reported and opens its link, but unlike a click on a full-screen view it
    // does not raise OnAdClickEvent.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(engine::Device::OpenedURLs(), std::vector<std::string>{"https://store.example/icon"});
}

TEST(InhouseAdViews, IconWithAnEmptySlotStaysHiddenAndAsksForACampaign) {
    InhouseAdsKit kit;
    // No creative was offered, so the icon slot is empty when the icon asks for an ad.
    kit.StartController();
    kit.ClearSeen();
    RovaAdsIcon* icon = InhouseAdsSceneBuilder::Icon("HomeIcon");
    kit.rova.Settle();
    RealSeconds(kit, 10);
    EXPECT_FALSE(icon->iconBackground->ActiveSelf());
    // One load of type 1 in ten seconds: the icon asks once for the empty slot and does not repeat
    // the request each frame.
    EXPECT_EQ(kit.Loads(), std::vector<int>{1});
    EXPECT_TRUE(kit.Reports().empty());
}

// ---- the ad source chooser

namespace {
// Builds a chooser with one outside source and, if wanted, an in-house controller. Creatives must
// be offered to the kit before construction, since the controller starts here.
struct ChooserScene {
    explicit ChooserScene(InhouseAdsKit& kit, bool withInhouse = true) {
        inhouse = withInhouse ? kit.StartController() : nullptr;
        chooser = InhouseAdsSceneBuilder::Chooser(inhouse);
        // The source is attached under the chooser's object before anything settles; a later test
        // checks that the chooser then lists exactly one outside source.
        outside = kit.rova.eng->CreateObject("Max", &chooser->GetObject())->AddComponent<StandInAdSource>();
        // The source writes through a pointer into this struct, so a scene must not be copied or
        // moved while the source is in use.
        outside->journal = &journal;
        kit.rova.Settle();
        kit.ClearSeen();
    }
    // Null when the scene was built without an in-house side.
    AdInhouseController* inhouse;
    CustomAdsController* chooser;
    StandInAdSource* outside;
    std::vector<std::string> journal;
};
}  // namespace

TEST(AdSourceChooser, TheServersAnswerPicksTheSideAndTheOtherIsTheFallback) {
    // One row is one server answer combined with what each side has ready. The loads column lists
    // creative types requested from the server: 4 appears whenever the in-house side was tried,
    // whether its slot was used or found empty, and the list stays empty when the outside ad was
    // shown first.
    struct Row {
        const char* name;
        PublisherReply source;
        bool outsideReady, inhouseReady;
        std::string shown;  // "" nothing
        std::vector<std::string> warnings;
        std::vector<int> loads;
    } rows[] = {
        {"in-house, ready", PublisherReply::Text("0"), true, true, "inhouse", {}, {4}},
        {"in-house, not ready", PublisherReply::Text("0"), true, false, "outhouse interstitial", {}, {4}},
        {"out-house, ready", PublisherReply::Text("1"), true, true, "outhouse interstitial", {}, {}},
        {"out-house, none outside", PublisherReply::Text("1"), false, true, "inhouse", {"No Ads OutHouse"}, {4}},
        {"nothing anywhere", PublisherReply::Text("1"), false, false, "", {"No Ads OutHouse", "No Ads Inhouse"}, {4}},
        {"2 counts as out-house", PublisherReply::Text("2"), false, true, "inhouse", {"No Ads OutHouse"}, {4}},
        {"no answer counts as out-house", PublisherReply::HangUp(), true, true, "outhouse interstitial", {}, {}},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        InhouseAdsKit kit;
        // Must come before the scene is built, which starts the controller and fills its slots.
        if (row.inhouseReady) kit.OfferCreative(4, "c-full", "full.png");
        ChooserScene scene(kit);
        kit.SetSource(row.source);
        scene.outside->interstitialReady = row.outsideReady;
        // Lines logged while the scene was being built must not count as warnings of the show.
        engine::Log::Clear();
        std::vector<std::string> calls;
        scene.chooser->ShowInterstitial([&] { calls.push_back("completed"); }, [&] { calls.push_back("closed"); });
        EXPECT_TRUE(calls.empty());  // the show waits for the server's answer
        kit.rova.Settle();
        // An entry in the journal means the outside source showed something; failing that, a
        // single open interstitial view means the in-house side did.
        std::string shown = !scene.journal.empty() ? scene.journal[0] : OnlyView<RovaInterstitialAds>(kit) ? "inhouse" : "";
        EXPECT_EQ(shown, row.shown);
        std::vector<std::string> warnings;
        // Warnings that begin with "[Http]" are left out, so that the hang-up row compares just
        // the chooser's own messages.
        for (auto& line : engine::Log::Lines())
            if (line.level == engine::LogLevel::Warning && line.text.rfind("[Http]", 0) != 0) warnings.push_back(line.text);
        EXPECT_EQ(warnings, row.warnings);
        EXPECT_EQ(kit.Loads(), row.loads);
        // One question per show, even when the connection is dropped.
        EXPECT_EQ(kit.SourceAsks(), 1);
        // The caller hears of a show only when one happened; an outside close comes after "completed"
        // only because the stand-in closes at once.
        if (row.shown == "inhouse") {
            // The in-house view is still open at this point, so no close has been heard.
            EXPECT_EQ(calls, std::vector<std::string>{"completed"});
        }
        if (row.shown.empty()) {
            EXPECT_TRUE(calls.empty());
        }
        if (row.shown == "outhouse interstitial") {
            EXPECT_EQ(calls, (std::vector<std::string>{"closed", "completed"}));
        }
    }
}

// Same choice as for interstitials, with type 6 creatives. Here a side with nothing ready is
// passed over silently, even when neither can show a video.
TEST(AdSourceChooser, RewardedVideosFollowTheSameChoiceWithoutWarnings) {
    struct Row {
        const char* name;
        const char* source;
        bool outsideReady, inhouseReady;
        std::string shown;
        std::vector<int> loads;
    } rows[] = {
        {"in-house, ready: outside not asked", "0", true, true, "inhouse", {6}},
        {"in-house, not ready", "0", true, false, "outhouse video", {6}},
        {"out-house, ready", "1", true, true, "outhouse video", {}},
        {"nothing anywhere", "1", false, false, "", {6}},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        InhouseAdsKit kit;
        if (row.inhouseReady) kit.OfferCreative(6, "c-video", "video.mp4", "v");
        ChooserScene scene(kit);
        kit.SetSource(PublisherReply::Text(row.source));
        scene.outside->videoReady = row.outsideReady;
        // Reset after the scene is built, so that questions asked during setup do not count.
        scene.outside->videoAsks = 0;
        engine::Log::Clear();
        scene.chooser->ShowVideoAds(nullptr, nullptr);
        kit.rova.Settle();
        std::string shown = !scene.journal.empty() ? scene.journal[0] : OnlyView<RovaVideoAds>(kit) ? "inhouse" : "";
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(kit.Loads(), row.loads);
        // This check is tied to the words in the row's name; renaming that row would switch it
        // off.
        if (std::string(row.name).find("outside not asked") != std::string::npos) {
            EXPECT_EQ(scene.outside->videoAsks, 0);
        }
        for (auto& line : engine::Log::Lines())
            if (line.text.rfind("[Http]", 0) != 0) {
                EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
            }
    }
}

TEST(AdSourceChooser, WithoutAnInhouseControllerNoSourceIsAsked) {
    InhouseAdsKit kit;
    ChooserScene scene(kit, false);
    scene.outside->interstitialReady = true;
    // With no in-house side, readiness comes from the outside source: its interstitial was marked
    // ready, its video was not.
    EXPECT_TRUE(scene.chooser->IsInterstitialReady());
    EXPECT_FALSE(scene.chooser->IsRewardVideoAdsReady());
    scene.chooser->ShowInterstitial(nullptr, nullptr);
    // Checked before settling: there is no server answer to wait for, so the show happens within
    // the call.
    EXPECT_EQ(scene.journal, std::vector<std::string>{"outhouse interstitial"});  // at once
    kit.rova.Settle();
    EXPECT_EQ(kit.SourceAsks(), 0);
    EXPECT_EQ(scene.chooser->OutHouseSources().size(), 1u);
}

TEST(AdSourceChooser, TheFirstChooserServesAndSurvivesSceneLoads) {
    InhouseAdsKit kit;
    auto* first = InhouseAdsSceneBuilder::Chooser(nullptr);
    kit.rova.Settle();
    auto* second = InhouseAdsSceneBuilder::Chooser(nullptr);
    kit.rova.Settle();
    EXPECT_EQ(CustomAdsController::Instance(), first);
    // The second chooser gives way once it has settled, so its pointer must not be used
    // afterwards.
    EXPECT_EQ(kit.rova.eng->FindObjectsOfType<CustomAdsController>().size(), 1u);
    // Living in the persistent scene is what keeps the chooser alive when another scene is loaded.
    EXPECT_EQ(first->GetObject().GetScene(), &kit.rova.eng->PersistentScene());
    (void)second;
}

TEST(InhouseAdEventLog, WritesTheControllersEvents) {
    InhouseAdsKit kit;
    kit.OfferCreative(4, "c-full", "full.png", testsupport::PngBytes(4, 4), "https://s/x");
    auto* controller = kit.StartController();
    // The event log has to be in place before the show, or it would miss the opening.
    InhouseAdsSceneBuilder::EventLog();
    kit.rova.Settle();
    engine::Log::Clear();
    controller->ShowInterstitial(nullptr);
    kit.rova.Settle();
    auto* view = OnlyView<RovaInterstitialAds>(kit);
    ASSERT_TRUE(view);
    // The view's handlers are called directly, without going through its buttons.
    view->OnClickAds();
    view->OnClickClose();
    // Just type 4 was offered, so neither the icon nor the banner has an ad to hand to its opener.
    // Both calls must return normally and leave a failure in the log.
    controller->OnShowIconAd(nullptr);  // empty slot
    controller->OnShowBannderAd([](const RovaAdsData&) { throw std::runtime_error("no room"); });  // empty too
    // The logged JSON is compared as exact text, so field order, the numeric type and the full
    // local path all matter.
    std::string json = R"({"id":"c-full","type":4,"fileName":"full.png","urlRedirect":"https://s/x","filePath":")" +
                       kit.AdsFolder() + R"(/full.png"})";
    EXPECT_EQ(engine::Log::Count("Opened Ad: " + json), 1u);
    EXPECT_EQ(engine::Log::Count("Click Ad: " + json), 1u);
    EXPECT_EQ(engine::Log::Count("Close Ad: " + json), 1u);
    // The icon's failure must be logged at exception level; for the banner just the text is
    // counted.
    size_t exceptions = 0;
    for (auto& line : engine::Log::Lines())
        exceptions += line.level == engine::LogLevel::Exception && line.text == "Load Ad Icon failed";
    EXPECT_EQ(exceptions, 1u);
    EXPECT_EQ(engine::Log::Count("Load Ad Banner failed"), 1u);
}

TEST(InhouseAdEventLog, AnOpenerThatFailsIsLoggedWithTheFileName) {
    InhouseAdsKit kit;
    kit.OfferCreative(1, "c-icon", "icon.png");
    auto* controller = kit.StartController();
    InhouseAdsSceneBuilder::EventLog();
    kit.rova.Settle();
    // The slot is filled this time, so the opener runs and throws. The exception must not reach
    // the caller: it becomes a log line with the file name and message, and no opening is logged.
    controller->OnShowIconAd([](const RovaAdsData&) { throw std::runtime_error("no room"); });
    EXPECT_EQ(engine::Log::Count("Open Ad icon.png fail: no room"), 1u);
    EXPECT_EQ(engine::Log::Count("Opened Ad: "), 0u);
}
