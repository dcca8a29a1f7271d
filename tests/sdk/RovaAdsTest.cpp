#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "sdk/AdInhouseController.h"
#include "sdk/AdsFolder.h"
#include "sdk/RovaAds.h"
#include "sdk/RovaAdsStore.h"
#include "sdk/RovaInterstitialAds.h"
#include "sdk/RovaVideoAds.h"
#include "support/InhouseAdsKit.h"

using Rova::AdInhouseController;
using Rova::Ads::AdSourceType;
using Rova::Ads::RovaAds;
using Rova::Ads::RovaAdsType;
using Rova::Models::ActionAdsData;
using Rova::Models::AdsItem;
using Rova::Models::Campaign;
using Rova::Models::RovaAdsData;
using Rova::Models::RovaAdsStore;
using testsupport::AdReport;
using testsupport::InhouseAdsKit;
using testsupport::PngBytes;
using testsupport::PublisherReply;

namespace {

AdsItem Item(int type, std::string name, std::string link = "https://store.example/app") {
    AdsItem item;
    item.type = type;
    item.url = "https://cdn.example/" + name;
    item.name = std::move(name);
    item.installLink = std::move(link);
    return item;
}

// A creative already in the ad folder.
void PutFile(const std::string& folder, const std::string& name) {
    engine::FileUtil::WriteAllText(folder + "/" + name, PngBytes(10, 10));
}

std::string Id(const std::optional<RovaAdsData>& ad) { return ad ? ad->id + ":" + ad->fileName : "none"; }

}  // namespace

// ---- the ad server client

TEST(RovaAdsClient, SourceReplies) {
    InhouseAdsKit kit;
    struct Row {
        const char* name;
        PublisherReply reply;
        int source;
    } rows[] = {
        {"0 in-house", PublisherReply::Text("0"), 0},
        {"1 out-house", PublisherReply::Text("1"), 1},
        {"2 passes through", PublisherReply::Text("2"), 2},
        {"blanks around", PublisherReply::Text(" 0\n"), 0},
        {"empty", PublisherReply::Text(""), 1},
        {"a word", PublisherReply::Text("inhouse"), 1},
        {"beyond 32 bits", PublisherReply::Text("4294967296"), 1},
        {"a fraction", PublisherReply::Text("0.5"), 1},
        {"server error", PublisherReply::Error(500, "Internal Server Error", "down"), 1},
        {"time-out", PublisherReply::Stall(5), 1},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        kit.SetSource(row.reply);
        std::vector<int> seen;
        RovaAds::GetAdSource(RovaAdsType::VideoAdPortrait, [&](AdSourceType s) { seen.push_back(int(s)); });
        kit.rova.Pump([&] { return !seen.empty(); }, 8);
        kit.rova.Settle();
        EXPECT_EQ(seen, std::vector<int>{row.source});
    }
    auto requests = kit.rova.server.ads.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/ads/getAdSource?type=6");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer tok");
}

TEST(RovaAdsClient, ConfigurationNeverFailsTowardsItsCaller) {
    InhouseAdsKit kit;
    auto ask = [&] {
        std::vector<std::string> seen;
        RovaAds::GetConfig([&](const RovaAds::AdsConfig& c) {
            seen.push_back(std::to_string(c.fileLimitCount) + (c.enableFirstRequestAds ? " on" : " off"));
        });
        kit.rova.Settle();
        return seen;
    };
    kit.SetConfig(R"({"fileLimitCount":5,"enableFirstRequestAds":false})");
    EXPECT_EQ(ask(), std::vector<std::string>{"5 off"});
    kit.rova.server.ads.Route("/api/ads/config", [](auto&) { return PublisherReply::HangUp(); });
    EXPECT_EQ(ask(), std::vector<std::string>{"60 on"});

    // A callback that throws on the server's record is called once more with the defaults.
    kit.rova.server.ads.Route("/api/ads/config", [](auto&) { return PublisherReply::Json(R"({"fileLimitCount":7})"); });
    std::vector<int> limits;
    RovaAds::GetConfig([&](const RovaAds::AdsConfig& c) {
        limits.push_back(c.fileLimitCount);
        if (limits.size() == 1) throw std::runtime_error("caller broke");
    });
    kit.rova.Settle();
    EXPECT_EQ(limits, (std::vector<int>{7, 60}));
}

TEST(RovaAdsClient, CampaignsAndReports) {
    InhouseAdsKit kit;
    kit.SetCampaign(1, R"({"id":"c-9","ads":[{"type":1,"url":"https://cdn.example/i.png","name":"i.png","installLink":"https://store.example/x"}]})");
    std::vector<Campaign> got;
    RovaAds::LoadAds(RovaAdsType::Icon, [&](const Campaign& c) { got.push_back(c); }, nullptr);
    kit.rova.Settle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, "c-9");
    ASSERT_EQ(got[0].ads.size(), 1u);
    EXPECT_EQ(got[0].ads[0].name, "i.png");
    EXPECT_EQ(got[0].ads[0].installLink, "https://store.example/x");
    EXPECT_EQ(kit.Loads(), std::vector<int>{1});

    int done = 0;
    RovaAds::ActionAds(ActionAdsData::AdsActionType::Click, RovaAdsType::VideoAdLandscape, "c-9", [&] { ++done; }, nullptr);
    kit.rova.Settle();
    EXPECT_EQ(done, 1);
    auto requests = kit.rova.server.ads.Requests();
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().path, "/api/ads/interact");
    EXPECT_EQ(requests.back().body, R"({"campId":"c-9","act":2,"type":7})");
    EXPECT_EQ(requests.back().Header("Content-Type"), "application/json");

    // Transport failures reach the error callback; without a login nothing is sent.
    std::vector<int64_t> errors;
    kit.rova.server.ads.Route("/api/ads/load", [](auto&) { return PublisherReply::HangUp(); });
    RovaAds::LoadAds(RovaAdsType::Icon, nullptr, [&](int64_t s, const std::string&) { errors.push_back(s); });
    kit.rova.Settle();
    kit.rova.core->SetAccessToken("");
    RovaAds::ActionAds(ActionAdsData::AdsActionType::Show, RovaAdsType::Icon, "c-9", nullptr,
                       [&](int64_t s, const std::string&) { errors.push_back(s); });
    kit.rova.Settle();
    EXPECT_EQ(errors, (std::vector<int64_t>{502, 403}));
}

TEST(RovaAdsClient, WithoutACoreNothingIsSentAndNoCallbackRuns) {
    TempDataFolder dir;
    int calls = 0;
    RovaAds::GetConfig([&](const RovaAds::AdsConfig&) { ++calls; });
    RovaAds::GetAdSource(RovaAdsType::Icon, [&](AdSourceType) { ++calls; });
    RovaAds::LoadAds(RovaAdsType::Icon, [&](const Campaign&) { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

// ---- the store of creatives

TEST(RovaAdsStore, SlotsFollowTheCreativesKindAndTheScreensShape) {
    TempDataFolder dir;
    engine::Engine eng;
    std::string folder = dir.File("adinhouse");
    for (auto name : {"p.png", "l.png", "v.mp4"}) PutFile(folder, name);
    RovaAdsStore store;
    Campaign campaign;
    campaign.id = "c1";
    // Asked for one full-screen kind, the campaign holds both: both slots fill.
    store.UpdateAdsData(campaign, Item(4, "p.png"), folder);
    store.UpdateAdsData(campaign, Item(5, "l.png"), folder);
    store.UpdateAdsData(campaign, Item(8, "v.mp4"), folder);  // no such kind
    EXPECT_EQ(store.adFullPortrait->filePath, folder + "/p.png");
    EXPECT_EQ(store.adFullLandscape->urlRedirect, "https://store.example/app");

    engine::Screen::SetSize(1080, 1920);
    EXPECT_EQ(Id(store.GetAdsData(RovaAdsType::AdFullLandscape)), "c1:p.png");
    EXPECT_EQ(Id(store.GetAdsData(RovaAdsType::AdFullPortrait)), "c1:p.png");
    engine::Screen::SetSize(1000, 1000);  // square counts as landscape
    EXPECT_EQ(Id(store.GetInterstitialAd()), "c1:l.png");
    EXPECT_EQ(Id(store.GetAdsData(RovaAdsType::VideoAdLandscape)), "none");
    EXPECT_EQ(Id(store.GetAdsData(RovaAdsType(9))), "none");

    // A deleted file reads as empty through every getter, though the slot keeps its record.
    engine::FileUtil::DeleteFile(folder + "/l.png");
    EXPECT_EQ(Id(store.GetAdsData(RovaAdsType::AdFullLandscape)), "none");
    EXPECT_TRUE(store.adFullLandscape.has_value());

    store.ResetAds(RovaAdsType::AdFullPortrait);
    store.ResetAds(RovaAdsType(0));
    EXPECT_FALSE(store.adFullPortrait.has_value());
    EXPECT_TRUE(store.adFullLandscape.has_value());
}

TEST(RovaAdsStore, CreativeNamesStayInsideTheAdFolder) {
    TempDataFolder dir;
    std::string folder = dir.File("adinhouse");
    struct Row {
        const char* name;
        std::string kept;  // "" refused
    } rows[] = {
        {"icon.png", "icon.png"}, {"../../prefs.json", "prefs.json"}, {"/etc/passwd", "passwd"},
        {"a\\b\\c.png", "c.png"}, {"", ""}, {".", ""}, {"..", ""}, {"dir/..", ""}, {"dir/", ""},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        RovaAdsStore store;
        store.UpdateAdsData(Campaign{"c", {}}, Item(1, row.name), folder);
        if (row.kept.empty()) {
            EXPECT_FALSE(store.icon.has_value());
        } else {
            ASSERT_TRUE(store.icon.has_value());
            EXPECT_EQ(store.icon->filePath, folder + "/" + row.kept);
            EXPECT_EQ(store.icon->fileName, row.name);
        }
    }
}

TEST(RovaAdsStore, StoredFormNamesTheSevenSlots) {
    RovaAdsStore store;
    store.videoPortrait = RovaAdsData("c1", RovaAdsType::VideoAdPortrait, "v.mp4", "https://s/x", "/d/adinhouse/v.mp4");
    EXPECT_EQ(engine::JsonUtil::ToText(store),
              R"({"icon":null,"banner":null,"square":null,"adFullPortrait":null,"adFullLandscape":null,)"
              R"("videoPortrait":{"id":"c1","type":6,"fileName":"v.mp4","urlRedirect":"https://s/x","filePath":"/d/adinhouse/v.mp4"},)"
              R"("videoLandscape":null})");
}

// ---- the controller

TEST(AdInhouseController, FirstConfigurationFillsTheSlotsOfThisScreen) {
    InhouseAdsKit kit;
    kit.OfferCreative(1, "c-icon", "icon.png");
    kit.OfferCreative(4, "c-full", "full.png");
    kit.OfferCreative(6, "c-video", "video.mp4", "video bytes");
    auto* controller = kit.StartController();
    EXPECT_EQ(AdInhouseController::Instance(), controller);
    EXPECT_EQ(kit.Loads(), (std::vector<int>{1, 4, 6}));  // portrait screen
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::Icon)), "c-icon:icon.png");
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::AdFullPortrait)), "c-full:full.png");
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::VideoAdLandscape)), "c-video:video.mp4");
    EXPECT_EQ(engine::FileUtil::ReadAllText(kit.AdsFolder() + "/video.mp4"), "video bytes");
    EXPECT_TRUE(controller->IsInterstitialAdsReady());
    EXPECT_TRUE(controller->IsVideoRewardAdsReady());
    EXPECT_FALSE(controller->IsBannerAdsReady());
    engine::Device::SetInternetReachability(engine::Device::Reachability::None);
    EXPECT_FALSE(controller->IsInterstitialAdsReady());
    EXPECT_FALSE(controller->IsVideoRewardAdsReady());
    engine::Device::SetInternetReachability(engine::Device::Reachability::Any);

    // The saved store brings the slots back after a restart, without a new request.
    RovaAdsStore saved;
    ASSERT_TRUE(engine::JsonUtil::FromText(engine::Prefs::GetString("rova_ads_inhouse"), saved));
    EXPECT_EQ(Id(saved.GetIconAd()), "c-icon:icon.png");
}

TEST(AdInhouseController, ACreativeAlreadyOnDiskIsNotDownloadedAgain) {
    InhouseAdsKit kit;
    PutFile(kit.AdsFolder(), "icon.png");
    kit.OfferCreative(1, "c-icon", "icon.png");
    auto* controller = kit.StartController();
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::Icon)), "c-icon:icon.png");
    EXPECT_EQ(kit.Downloads("icon.png"), 0u);
    EXPECT_EQ(engine::Prefs::GetString("rova_ads_inhouse"), "");  // not saved for a creative on disk
}

TEST(AdInhouseController, TheFolderIsWipedWhenItReachesTheFileLimit) {
    for (int files : {59, 60}) {
        SCOPED_TRACE(files);
        InhouseAdsKit kit;
        for (int i = 0; i < files; ++i) PutFile(kit.AdsFolder(), "old" + std::to_string(i) + ".png");
        kit.StartController();
        EXPECT_EQ(engine::FileUtil::CountFiles(kit.AdsFolder()), files == 60 ? 0u : 59u);
    }
}

TEST(AdInhouseController, RestoredStoreAndItsFaults) {
    InhouseAdsKit kit;
    kit.SetConfig(R"({"enableFirstRequestAds":false})");
    PutFile(kit.AdsFolder(), "icon.png");
    engine::FileUtil::WriteAllText(kit.rova.data.File("secret.png"), "x");
    RovaAdsStore stored;
    stored.icon = RovaAdsData("c1", RovaAdsType::Icon, "icon.png", "https://s/x", kit.AdsFolder() + "/icon.png");
    stored.banner = RovaAdsData("c2", RovaAdsType::Banner, "secret.png", "https://s/x", kit.rova.data.File("secret.png"));
    engine::Prefs::SetString("rova_ads_inhouse", engine::JsonUtil::ToText(stored));
    auto* controller = kit.StartController();
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::Icon)), "c1:icon.png");
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::Banner)), "none");  // pointed outside the folder
    EXPECT_TRUE(kit.Loads().empty());
    controller->GetObject().Destroy();
    kit.rova.Settle();

    // Unreadable: one error line, the empty store stays, first requests go out.
    engine::Log::Clear();
    engine::Prefs::SetString("rova_ads_inhouse", "{broken");
    kit.SetConfig("{}");
    auto* second = kit.StartController();
    EXPECT_EQ(engine::Log::Count("stored in-house ads are unreadable"), 1u);
    EXPECT_EQ(Id(second->GetAdsData(RovaAdsType::Icon)), "none");
    EXPECT_EQ(kit.Loads(), (std::vector<int>{1, 4, 6}));
}

TEST(AdInhouseController, DownloadsThatFailLeaveTheSlotEmpty) {
    InhouseAdsKit kit;
    kit.SetCampaign(1, R"({"id":"c","ads":[{"type":1,"url":")" + kit.rova.server.ads.Url("/files/gone.png") +
                           R"(","name":"gone.png","installLink":"https://s"}]})");
    kit.rova.server.ads.Route("/files/gone.png", [](auto&) { return PublisherReply::Status(404, "Not Found"); });
    kit.SetCampaign(4, R"({"id":"c","ads":[{"type":4,"url":"file:///etc/passwd","name":"full.png","installLink":"https://s"}]})");
    auto* controller = kit.StartController();
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::Icon)), "none");
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::AdFullPortrait)), "none");
    EXPECT_EQ(engine::Log::Count("creative download failed: HTTP/1.1 404"), 1u);
    EXPECT_EQ(engine::Log::Count("only http and https addresses are fetched"), 1u);
    EXPECT_FALSE(engine::FileUtil::Exists(kit.AdsFolder() + "/full.png"));
}

TEST(AdInhouseController, AShowEmptiesTheSlotAndAsksAgain) {
    InhouseAdsKit kit;
    kit.OfferCreative(1, "c-icon", "icon.png");
    auto* controller = kit.StartController();
    kit.ClearSeen();
    std::vector<std::string> opened, failed;
    auto sub = AdInhouseController::OnAdLoadFailEvent.Subscribe([&](const std::exception& e) { failed.push_back(e.what()); });
    controller->OnShowIconAd([&](const RovaAdsData& ad) { opened.push_back(ad.fileName); });
    EXPECT_EQ(Id(controller->GetAdsData(RovaAdsType::Icon)), "none");  // emptied before the new campaign lands
    kit.rova.Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"icon.png"});
    EXPECT_EQ(kit.Reports(), (std::vector<AdReport>{{"c-icon", 1, 1}}));
    EXPECT_EQ(kit.Loads(), std::vector<int>{1});

    // An empty slot: the load-fail event, no opener, a new request.
    kit.SetCampaign(1, "{}");
    controller->LoadIconAd();
    kit.rova.Settle();
    kit.ClearSeen();
    controller->OnShowIconAd([&](const RovaAdsData& ad) { opened.push_back(ad.fileName); });
    kit.rova.Settle();
    EXPECT_EQ(failed, std::vector<std::string>{"Load Ad Icon failed"});
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(kit.Reports().empty());
    EXPECT_EQ(kit.Loads(), std::vector<int>{1});
}

TEST(AdInhouseController, FullScreenShowsPickTheTemplateOfTheScreensShape) {
    struct Row {
        int width, height;
        int fullType;
        const char* view;
    } rows[] = {{1920, 1080, 5, "InterstitialAdsLandscape"}, {1000, 1000, 5, "InterstitialAdsLandscape"},
                {1080, 1920, 4, "InterstitialAdsPortrait"}};
    for (auto& row : rows) {
        SCOPED_TRACE(row.view);
        InhouseAdsKit kit;
        engine::Screen::SetSize(row.width, row.height);
        kit.OfferCreative(row.fullType, "c-full", "full.png");
        auto* controller = kit.StartController();
        ASSERT_TRUE(controller->IsInterstitialAdsReady());
        controller->ShowInterstitial(nullptr);
        kit.rova.Settle();
        auto views = kit.rova.eng->FindObjectsOfType<Rova::Ads::RovaInterstitialAds>();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->GetObject().Name(), std::string(row.view) + "(Clone)");
        EXPECT_EQ(views[0]->adsImage->GetTexture()->Name(), "full.png");
        EXPECT_EQ(kit.Reports(), (std::vector<AdReport>{{"c-full", 1, row.fullType}}));
    }
}

TEST(AdInhouseController, ASecondControllerRemovesItselfAndTheFirstServes) {
    InhouseAdsKit kit;
    kit.OfferCreative(1, "c-icon", "icon.png");
    auto* first = kit.StartController();
    kit.ClearSeen();
    auto* second = kit.StartController();
    EXPECT_EQ(AdInhouseController::Instance(), first);
    EXPECT_TRUE(kit.Loads().empty());
    EXPECT_EQ(kit.rova.eng->FindObjectsOfType<AdInhouseController>().size(), 1u);
    (void)second;
    // A later login runs the first's configuration once.
    Rova::Core::RovaBehaviour::OnLoginSuccess.Invoke();
    kit.rova.Settle();
    EXPECT_EQ(kit.rova.server.ads.Requests().size() > 0, true);
    size_t configs = 0;
    for (auto& r : kit.rova.server.ads.Requests()) configs += r.path == "/api/ads/config";
    EXPECT_EQ(configs, 2u);
}
