#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/DurationWatcher.h"
#include "sdk/RovaLevelDuration.h"
#include "sdk/RovaPipeline.h"
#include "sdk/RovaTaskQuestDuration.h"
#include "sdk/RovaAdjustInfo.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaInitialization.h"
#include "services/LocalAttribution.h"
#include "services/Services.h"
#include "support/PublisherServer.h"
#include "support/RecordingRovaPipeline.h"
#include "support/TempDataFolder.h"

using Rova::Analytics::RovaAnalytics;
using Rova::Core::RovaBehaviour;
using Rova::Core::RovaCore;
using Rova::Core::RovaInitialization;
using testsupport::RecordingRovaPipeline;

namespace {

constexpr const char* kSettings = R"({
  "autoInit": true, "appId": " app-1 ", "logRuntime": true, "requestTimeOut": 3,
  "backgroundInterval": 4000, "backgroundIntervalMax": 9000, "firebaseSDKVersion": "11.2",
  "maxSdkKey": " max-key ", "AdMobAndroidAppId": "ca-app-1",
  "androidMAXUnitIds": [{"adName": "inter", "adUnitId": "u1", "adFormat": 2},
                        {"adName": "inter", "adUnitId": "u2", "adFormat": 2}],
  "iosMAXUnitIds": [{"adName": "ios-only", "adUnitId": "u9", "adFormat": 5}],
  "androidAdmobUnitIds": [{"adName": "open", "adUnitId": "a1", "adFormat": 1}]
})";

// One run of the app: a data folder, the SDK's settings among the resources (or none), the
// start hooks registered and an engine with two empty scenes.
class SdkStart : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::Clear();
        Rova::Utilities::Constants::Reset();
        resources_ = data_.Path() + "/res";
        std::filesystem::create_directories(resources_);
        engine::Resources::SetRoot(resources_);
        RovaInitialization::RegisterStartHooks();
        configs_ = RovaBehaviour::OnGetConfig.Subscribe([this](const Rova::Models::ConfigResponse& c) {
            ++configEvents_;
            lastEnvironment_ = int(c.environment);
        });
        eng_ = std::make_unique<engine::Engine>();
        eng_->Scenes().Register("First", [this](engine::Scene&) {
            coreWhileFirstBuilds_ = RovaBehaviour::GetInstance() != nullptr;
        });
        eng_->Scenes().Register("Second", [](engine::Scene&) {});
    }
    void TearDown() override {
        eng_.reset();
        engine::Resources::SetRoot("");
        engine::WallClock::Install(nullptr);
    }
    void WriteSettings(const std::string& json) { engine::FileUtil::WriteAllText(resources_ + "/RovaSettings.json", json); }
    void Start(const std::string& settings = kSettings) {
        if (!settings.empty()) WriteSettings(settings);
        eng_->Scenes().Load("First");
    }
    size_t ObjectsNamed(const std::string& name) const {
        size_t n = 0;
        auto count = [&](const engine::Scene& s) {
            for (size_t i = 0; i < s.RootCount(); ++i) n += s.Root(i)->Name() == name && !s.Root(i)->IsDestroying();
        };
        count(eng_->PersistentScene());
        for (auto& s : eng_->LoadedScenes()) count(*s);
        return n;
    }
    RovaCore* CoreOf(const std::string& name) const {
        engine::Object* o = eng_->FindObject(name);
        return o ? o->GetComponent<RovaCore>() : nullptr;
    }
    engine::Engine& Eng() { return *eng_; }

    TempDataFolder data_;
    std::string resources_;
    std::unique_ptr<engine::Engine> eng_;
    engine::Subscription configs_;
    int configEvents_ = 0;
    int lastEnvironment_ = -1;
    bool coreWhileFirstBuilds_ = false;
};

// A run whose hosts are a loopback publisher, logged in, on a hand-set device clock: what a pause
// or a quit leaves is read where the next launch and the publisher read it.
class SdkOnTheLoopback : public SdkStart {
protected:
    void SetUp() override {
        SdkStart::SetUp();
        engine::AddressCheck::SetLoopbackHttpAllowed(true);
        engine::WallClock::Install(clock_);
        NewServer();
    }
    void TearDown() override {
        engine::Http::CancelAll();
        eng_.reset();
        server_.reset();
        engine::AddressCheck::SetLoopbackHttpAllowed(false);
        Rova::Utilities::DomainHelper::Reset();
        SdkStart::TearDown();
    }
    void NewServer() {
        server_ = std::make_unique<testsupport::PublisherServer>();
        server_->sessionTime.Route("/api/analytic/log/sessiontime", [](const testsupport::PublisherRequest&) {
            return testsupport::PublisherReply::Text("1");
        });
    }
    // Another launch over a fresh data folder and a fresh publisher, one engine at a time.
    void NewRun() {
        engine::Http::CancelAll();
        eng_.reset();
        server_.reset();
        engine::FileUtil::DeleteDirectory(EventFolder());
        engine::Prefs::DeleteAll();
        NewServer();
        eng_ = std::make_unique<engine::Engine>();
        eng_->Scenes().Register("First", [](engine::Scene&) {});
    }
    void StartLoggedIn() {
        auto d = server_->Domains();
        engine::Prefs::SetString("CountryCode", "VN");  // no country lookup at login
        Start(R"({"appId":"app-1","backgroundInterval":4000,"hosts":{"sso":")" + *d.sso + R"(","rovaProd":")" +
              *d.rovaProd + R"(","rovaDev":")" + *d.rovaDev + R"(","rovaAnalytic":")" + *d.rovaAnalytic +
              R"(","rovaSessionTime":")" + *d.rovaSessionTime + R"("},"configHost":")" + server_->config.BaseUrl() +
              R"("})");
        RovaCore* core = CoreOf("RovaObject");
        ASSERT_NE(core, nullptr);
        ASSERT_TRUE(Pump([core] { return core->IsLoggedIn(); }));
        ASSERT_TRUE(Settled());
    }
    // Frames without game time until `done` holds, under a wall guard (the network runs on it).
    bool Pump(const std::function<bool()>& done) {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) return done();
            Eng().Tick(0);
        }
        return true;
    }
    bool Settled() {
        int quiet = 0;
        return Pump([&quiet] {
            quiet = engine::Http::ActiveCount() == 0 ? quiet + 1 : 0;
            return quiet >= 4;
        });
    }
    // Whole seconds of play, one frame each, the network settled after each.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Eng().Tick(1);
            Settled();
        }
    }
    std::vector<std::string> SessionReports() const {
        std::vector<std::string> out;
        for (auto& r : server_->sessionTime.Requests())
            if (r.path == "/api/analytic/log/sessiontime") out.push_back(r.query);
        return out;
    }
    std::string EventFolder() const { return data_.File("EventData"); }
    // Lines of the pending event files that hold the test's "note" event.
    size_t PendingNotes() const {
        size_t n = 0;
        if (!engine::FileUtil::DirectoryExists(EventFolder())) return 0;
        for (auto& f : engine::FileUtil::ListFiles(EventFolder()))
            for (auto& l : engine::FileUtil::ReadLines(EventFolder() + "/" + f)) n += l.find("\"note\"") != std::string::npos;
        return n;
    }

    std::shared_ptr<engine::ManualWallClock> clock_ = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<testsupport::PublisherServer> server_;
};

size_t LinesEqualTo(const std::string& text) {
    size_t n = 0;
    for (auto& l : engine::Log::Lines()) n += l.text == text;
    return n;
}

// Exposes the request log line for the redaction checks.
class LoggingCore : public RovaCore {
public:
    using RovaBehaviour::LogRequestInfo;
};

}  // namespace

TEST_F(SdkStart, HooksMakeOneRovaObjectBeforeTheFirstSceneAndKeepIt) {
    Start();
    EXPECT_TRUE(coreWhileFirstBuilds_) << "the core exists before the first scene is built";
    ASSERT_EQ(ObjectsNamed("RovaObject"), 1u);
    RovaCore* core = CoreOf("RovaObject");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->GetObject().GetScene(), &Eng().PersistentScene());
    EXPECT_EQ(RovaCore::Instance(), core);
    EXPECT_EQ(RovaBehaviour::GetInstance(), core);
    EXPECT_FALSE(core->IsDecoy());
    EXPECT_TRUE(RovaInitialization::Initialized());
    EXPECT_TRUE(RovaCore::SerializerRegistered());

    EXPECT_EQ(core->GetAppId(), " app-1 ");
    EXPECT_TRUE(core->AllowLogRuntime());
    EXPECT_EQ(core->GetRequestTimeOut(), 3);
    EXPECT_EQ(core->GetBackgroundInterval(), 4000);
    EXPECT_EQ(core->GetBackgroundIntervalMax(), 9000);
    EXPECT_EQ(core->GetSDKVersion().firebaseSdk, "11.2");
    EXPECT_EQ(core->GetSDKVersion().rovaSdk, "1.2.3.9");
    EXPECT_EQ(core->GetRequestContentType(), Rova::Core::RequestContentType::MessagePack);

    // After the scene: the configuration (the production default for now) and the mediation reports.
    EXPECT_EQ(configEvents_, 1);
    EXPECT_EQ(lastEnvironment_, 0);
    ASSERT_TRUE(core->GetAppInfo().maxInfo);
    EXPECT_EQ(core->GetAppInfo().maxInfo->sdkKey, "max-key");
    EXPECT_EQ(core->GetAppInfo().maxInfo->adUnits.size(), 2u);
    ASSERT_TRUE(core->GetAppInfo().admobInfo);
    EXPECT_EQ(core->GetAppInfo().admobInfo->admobAppId, "ca-app-1");
    EXPECT_TRUE(core->GetAppInfo().facebookInfo);
    EXPECT_EQ(engine::Log::Count("Rova is NOT set up"), 0u);

    Eng().RunFrames(2);
    Eng().Scenes().Load("Second");
    Eng().RunFrames(2);
    EXPECT_EQ(ObjectsNamed("RovaObject"), 1u);
    EXPECT_EQ(RovaCore::Instance(), core);
    EXPECT_EQ(configEvents_, 1) << "the after-scene hooks run once per run";
}

TEST_F(SdkStart, WithoutSettingsNoCoreIsMadeAndTheDefaultConfigurationIsStillAnnounced) {
    Start("");
    EXPECT_EQ(LinesEqualTo("Rova Setting is not created"), 1u);
    EXPECT_EQ(ObjectsNamed("RovaObject"), 0u);
    EXPECT_FALSE(RovaInitialization::Initialized());
    EXPECT_EQ(configEvents_, 1) << "the loader must not wait for a configuration that never comes";
    EXPECT_EQ(lastEnvironment_, 0);
    EXPECT_TRUE(engine::Log::Contains("Rova is not initialized"));
    EXPECT_EQ(engine::Log::Count("SetAdmobInfo error: Rova Setting is not created"), 1u);
    EXPECT_EQ(engine::Log::Count("SetMaxInfo error: Rova Setting is not created"), 1u);
    // The Facebook report asks for the core and so makes the decoy.
    EXPECT_EQ(engine::Log::Count("Rova is NOT set up!!! Please drag RovaObject to the scene and fill in appId"), 1u);
    EXPECT_EQ(ObjectsNamed("Rova Decoy"), 1u);
}

TEST_F(SdkStart, AnEmptyAppIdMakesNoCore) {
    Start(R"({"appId": ""})");
    EXPECT_EQ(engine::Log::Count("Rova AppId is null or empty"), 1u);
    EXPECT_EQ(ObjectsNamed("RovaObject"), 0u);
    EXPECT_FALSE(RovaInitialization::Initialized());
    EXPECT_EQ(configEvents_, 1);
}

TEST_F(SdkStart, AutoInitOffKeepsTheCoreIdleButAnnouncesTheDefault) {
    Start(R"({"appId": "a", "autoInit": false})");
    ASSERT_EQ(ObjectsNamed("RovaObject"), 1u);
    EXPECT_TRUE(RovaInitialization::Initialized());
    EXPECT_FALSE(RovaInitialization::AutoInit());
    EXPECT_EQ(configEvents_, 1);
    EXPECT_TRUE(engine::Log::Contains("Rova autoInit is off"));

    // The app starts the SDK itself (no host set: the default again): its own callback runs, and
    // the listeners, already run on the default, do not hear it a second time.
    RovaCore* core = CoreOf("RovaObject");
    ASSERT_NE(core, nullptr);
    int appCallbacks = 0;
    core->GetConfig([&appCallbacks](const Rova::Models::ConfigResponse&) { ++appCallbacks; }, std::nullopt);
    Eng().RunFor(1);
    EXPECT_EQ(appCallbacks, 1);
    EXPECT_EQ(configEvents_, 1) << "the default is announced once";
}

TEST_F(SdkStart, ADecoyGivesWayToTheFirstRealCore) {
    WriteSettings(kSettings);
    RovaCore* decoy = RovaCore::Instance();
    ASSERT_NE(decoy, nullptr);
    EXPECT_TRUE(decoy->IsDecoy());
    EXPECT_EQ(engine::Log::Count("Rova is NOT set up!!!"), 1u);
    EXPECT_EQ(RovaCore::Instance(), decoy) << "asked again: the same decoy, no second line";
    EXPECT_EQ(engine::Log::Count("Rova is NOT set up!!!"), 1u);
    EXPECT_EQ(RovaBehaviour::GetInstance(), decoy);

    Eng().Scenes().Load("First");
    RovaCore* core = CoreOf("RovaObject");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(RovaCore::Instance(), core);
    EXPECT_EQ(RovaBehaviour::GetInstance(), core);
    Eng().RunFrames(1);
    EXPECT_EQ(ObjectsNamed("Rova Decoy"), 0u);
    EXPECT_EQ(RovaCore::Instance(), core);

    // A later real core removes its own object.
    Eng().CreateObject("Another")->AddComponent<RovaCore>();
    Eng().RunFrames(1);
    EXPECT_EQ(ObjectsNamed("Another"), 0u);
    EXPECT_EQ(RovaCore::Instance(), core);
    EXPECT_EQ(RovaBehaviour::GetInstance(), core);
}

TEST_F(SdkStart, ADestroyedDecoyLeavesNoInstanceBehind) {
    RovaCore* decoy = RovaCore::Instance();
    Eng().Destroy(&decoy->GetObject());
    Eng().RunFrames(1);
    EXPECT_EQ(RovaBehaviour::GetInstance(), nullptr);
    engine::Log::Clear();
    RovaCore* next = RovaCore::Instance();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(engine::Log::Count("Rova is NOT set up!!!"), 1u) << "a fresh decoy, not the destroyed one";
}

TEST_F(SdkStart, TheCounterAddsOneEveryRealSecondInTheForeground) {
    Start();
    RovaCore* core = CoreOf("RovaObject");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->TimeCount(), 0);
    Eng().RunFor(0.95);
    EXPECT_EQ(core->TimeCount(), 0);
    Eng().RunFor(0.1);
    EXPECT_EQ(core->TimeCount(), 1);
    Eng().SetTimeScale(0);  // real time: a paused game still counts
    Eng().RunFor(2);
    EXPECT_EQ(core->TimeCount(), 3);
    Eng().SetTimeScale(1);
    Eng().SetPaused(true);  // in the background nothing advances
    for (int i = 0; i < 10; ++i) Eng().Tick(1);
    EXPECT_EQ(core->TimeCount(), 3);
    Eng().SetPaused(false);
    Eng().RunFor(1);
    EXPECT_EQ(core->TimeCount(), 4);
}

TEST_F(SdkStart, FirstFrameLoadsTheTrackersThenStartsTheBackgroundLoop) {
    // What an earlier launch saved at its last pause.
    engine::Prefs::SetString("RovaTotalTimePlay", R"({"time_play_no_pause":30.0})");
    engine::Prefs::SetString("rova_level_duration", R"({"level_2":5.0})");
    engine::Prefs::SetString("rova_task_duration", R"({"harvest":12.0})");
    engine::Prefs::SetString("DurationWatcher", R"({"watch":2.0})");
    Start(R"({"appId":"app-1","backgroundInterval":3500})");
    auto& level = Rova::Core::RovaLevelDuration::GetInstance();
    EXPECT_FALSE(level.Exist("level_2")) << "nothing before the first frame";
    Eng().RunFrames(1);
    ASSERT_NE(Rova::Core::RovaPipeline::Shared().Runner(), nullptr);
    EXPECT_EQ(Rova::Core::RovaPipeline::Shared().Runner()->DelayMilliseconds(), 3500);
    Eng().RunFor(3.05);
    EXPECT_EQ(RovaCore::Instance()->GetTotalTimePlay(), 33);
    EXPECT_EQ(level.GetDuration("level_2"), 8);
    EXPECT_EQ(Rova::Core::RovaTaskQuestDuration::GetTaskDuration("harvest"), 15);
    EXPECT_EQ(Rova::Core::DurationWatcher::GetInstance().GetDuration("watch"), 5);
}

TEST_F(SdkStart, OnTheWebTheQueueIsDrainedFromTheMainLoop) {
    RecordingRovaPipeline::Installed rec;
    engine::Device::SetPlatform(engine::Device::Platform::Web);
    Start();
    Eng().RunFrames(1);
    EXPECT_EQ(rec->With("send queue").size(), 1u) << "first at once";
    EXPECT_TRUE(rec->With("start loop").empty());
    Eng().RunFor(3.9);
    EXPECT_EQ(rec->With("send queue").size(), 1u);
    Eng().RunFor(0.2);
    EXPECT_EQ(rec->With("send queue").size(), 2u) << "then every 4000 / 1000 s";
}

TEST_F(SdkOnTheLoopback, PauseReportsAndSavesOnceAndResumeStartsANewSession) {
    StartLoggedIn();
    Rova::Core::RovaLevelDuration::StartLevel("level_3");
    Play(40);
    RovaAnalytics::LogEvent("note", {Rova::Models::Parameter("seq", 1)});
    Eng().SetPaused(true);
    EXPECT_EQ(engine::Prefs::GetString("rova_level_duration"), R"({"level_3":40.0})");
    EXPECT_EQ(engine::Prefs::GetString("RovaTotalTimePlay"), R"({"time_play_no_pause":40.0})");
    EXPECT_EQ(PendingNotes(), 1u) << "the queue is kept once, in a file";
    // A minute in the background counts nowhere; the report made at the pause goes out once
    // frames run again.
    clock_->Advance(60);
    for (int i = 0; i < 60; ++i) Eng().Tick(1);
    Eng().SetPaused(false);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(SessionReports(), (std::vector<std::string>{"duration=40&isFirstSessionTime=False"}));

    Play(7);
    Eng().SetPaused(true);
    EXPECT_EQ(engine::Prefs::GetString("rova_level_duration"), R"({"level_3":47.0})");
    EXPECT_EQ(engine::Prefs::GetString("RovaTotalTimePlay"), R"({"time_play_no_pause":47.0})");
    Eng().SetPaused(false);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(SessionReports(), (std::vector<std::string>{"duration=40&isFirstSessionTime=False",
                                                          "duration=7&isFirstSessionTime=False"}))
        << "the resume starts a new session at 0";
}

TEST_F(SdkOnTheLoopback, QuitSavesTheTrackersReportsTheSessionAndStopsTheLoop) {
    struct Case {
        engine::Device::Platform platform;
        size_t notesKept;  // off the web the loop stops and the queue goes to a file
    } cases[] = {{engine::Device::Platform::Android, 1}, {engine::Device::Platform::Web, 0}};
    for (auto& c : cases) {
        engine::Device::SetPlatform(c.platform);
        NewRun();
        StartLoggedIn();
        Rova::Core::RovaLevelDuration::StartLevel("level_3");
        Play(30);
        RovaAnalytics::LogEvent("note", {Rova::Models::Parameter("seq", 1)});
        Eng().Quit();
        ASSERT_TRUE(Settled()) << engine::Device::PlatformName();
        EXPECT_EQ(SessionReports(), (std::vector<std::string>{"duration=30&isFirstSessionTime=False"}))
            << engine::Device::PlatformName();
        EXPECT_EQ(engine::Prefs::GetString("rova_level_duration"), R"({"level_3":30.0})") << engine::Device::PlatformName();
        EXPECT_EQ(engine::Prefs::GetString("RovaTotalTimePlay"), R"({"time_play_no_pause":30.0})")
            << engine::Device::PlatformName();
        EXPECT_EQ(PendingNotes(), c.notesKept) << engine::Device::PlatformName();
        // A running loop would replay the file at its next cycle.
        const size_t batches = server_->analytic.RequestCount();
        Play(10);
        EXPECT_EQ(PendingNotes(), c.notesKept) << engine::Device::PlatformName();
        if (c.notesKept) {
            EXPECT_EQ(server_->analytic.RequestCount(), batches) << "no cycle after the stop";
        }
    }
}

TEST_F(SdkStart, PlayTimeEventFollowsItsPeriod) {
    RecordingRovaPipeline::Installed rec;
    Start();
    Eng().RunFor(130);
    EXPECT_TRUE(rec->With("play time").empty()) << "a period of 0 turns it off";
    Rova::Utilities::Constants::SetDelaySendTimePlay(60);
    Eng().RunFor(130);
    EXPECT_EQ(rec->With("play time"), (std::vector<std::string>{"play time 60", "play time 60"}));
}

TEST_F(SdkStart, EveryLoadedSceneIsCounted) {
    RecordingRovaPipeline::Installed rec;
    Start();
    Eng().Scenes().Load("Second");
    EXPECT_EQ(rec->With("counter"),
              (std::vector<std::string>{"counter scene_active First=1", "counter scene_active Second=1"}));
}

TEST_F(SdkStart, SessionStateSetters) {
    RecordingRovaPipeline::Installed rec;
    Start();
    RovaCore* core = CoreOf("RovaObject");
    ASSERT_NE(core, nullptr);

    core->SetUserClassify("whale");
    core->SetUserClassify("minnow");
    EXPECT_EQ(core->GetUserClassify(), "whale");
    EXPECT_EQ(engine::Log::Count("UserClassify is set only once"), 1u);

    core->SetInstallChannel("");
    EXPECT_FALSE(engine::Prefs::HasKey("rova_install_channel"));
    core->SetInstallChannel("gp");
    EXPECT_EQ(engine::Prefs::GetString("rova_install_channel"), "gp");
    core->SetAccessToken("t0k");
    EXPECT_TRUE(core->IsLoggedIn());
    // What reaches the server while logged in is checked with the user properties.
    core->SetInstallChannel("store");
    EXPECT_EQ(engine::Prefs::GetString("rova_install_channel"), "store");

    auto clock = std::make_shared<engine::ManualWallClock>();
    engine::WallClock::Install(clock);
    core->SetDiffSecondWithServer(-2.5);
    EXPECT_EQ(core->GetServerUtcTime().Ticks(), clock->UtcNow().Ticks() - 25'000'000);

    auto& login = core->GetLoginInfo();
    EXPECT_EQ(login.appId, "app-1");
    EXPECT_EQ(login.os, 1);
    EXPECT_EQ(login.userClassify, "whale");
    EXPECT_EQ(login.sdkVersion, "1.2.3.9");
}

TEST_F(SdkStart, AnAdjustIdThatArrivesBeforeLoginIsSentAtTheNextAttempt) {
    engine::AddressCheck::SetLoopbackHttpAllowed(true);
    {
        testsupport::PublisherServer server;
        server.main.Route("/api/user/set", [](const testsupport::PublisherRequest&) {
            return testsupport::PublisherReply::Text("1");
        });
        // The property sets the main host took, once no transfer is left in flight.
        auto sets = [&] {
            auto wallStart = std::chrono::steady_clock::now();
            for (int quiet = 0; quiet < 4 && std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(5);) {
                quiet = engine::Http::ActiveCount() == 0 ? quiet + 1 : 0;
                Eng().Tick(0);
            }
            std::vector<std::string> bodies;
            for (auto& r : server.main.Requests())
                if (r.path == "/api/user/set") bodies.push_back(r.body);
            return bodies;
        };
        // Idle core (no login of its own), the main host on the loopback.
        Start(R"({"appId":"app-1","autoInit":false,"hosts":{"rovaProd":")" + *server.Domains().rovaProd + R"("}})");
        RovaCore* core = CoreOf("RovaObject");
        ASSERT_NE(core, nullptr);
        int asked = 0;
        core->SetFunctionGetAdjustId(std::function<void(std::function<void(const std::string&)>)>(
            [&asked](std::function<void(const std::string&)> reply) {
                ++asked;
                reply("adid-1");
            }));
        Eng().RunFor(29);
        EXPECT_EQ(asked, 0);
        Eng().RunFor(1.1);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(core->GetRovaId(), "adid-1");
        EXPECT_TRUE(sets().empty()) << "not logged in yet";
        core->SetAccessToken("t0k");
        Eng().RunFor(30);
        EXPECT_EQ(asked, 1) << "the stored id is used";
        EXPECT_EQ(sets(), (std::vector<std::string>{R"({"rovaid":"adid-1"})"}));
        engine::Http::CancelAll();
        eng_.reset();
    }
    engine::AddressCheck::SetLoopbackHttpAllowed(false);
}

TEST_F(SdkStart, WithoutAnAttributionStartInTheSceneTheIdGetterStaysSetAndOneErrorIsLogged) {
    auto attribution = std::make_shared<services::LocalAttribution>();
    services::Services::SetAttribution(attribution);
    Start();
    RovaCore* core = CoreOf("RovaObject");
    ASSERT_NE(core, nullptr);
    Rova::Core::RovaAdjustInfo::findAdjustStart = nullptr;  // no start component has woken
    Eng().CreateObject("AdjustInfo")->AddComponent<Rova::Core::RovaAdjustInfo>();
    EXPECT_EQ(engine::Log::Count("SetAdjustInfo error: no attribution start component in the scene"), 1u);
    EXPECT_FALSE(core->GetAppInfo().adjustInfo.has_value());
    EXPECT_FALSE(core->GetSDKVersion().adjustSdk.has_value());

    attribution->Start({});
    Eng().RunFor(30.1);
    EXPECT_EQ(attribution->AdidRequests(), 1);
    EXPECT_EQ(core->GetRovaId(), services::LocalAttribution::kDefaultAdid);
    services::Services::Reset();
}

TEST_F(SdkStart, UnitLookupsUseTheAndroidListsAndTheLaterEntry) {
    Start();
    auto settings = RovaInitialization::RovaSettings();
    ASSERT_TRUE(settings);
    engine::Device::SetPlatform(engine::Device::Platform::IPhone);
    auto inter = settings->GetMAXAdUnit("inter");
    ASSERT_TRUE(inter);
    EXPECT_EQ(inter->adUnitId, "u2");
    EXPECT_FALSE(settings->GetMAXAdUnit("ios-only"));
    EXPECT_EQ(engine::Log::Count("Not found MaxAdUnit with name: 'ios-only'"), 1u);
    EXPECT_EQ(settings->GetAdmobAdUnit("open")->adUnitId, "a1");
    EXPECT_FALSE(settings->GetAdmobAdUnit("x"));
    EXPECT_EQ(engine::Log::Count("Not found AdmobAdUnit with name: 'x'"), 1u);
}

TEST_F(SdkStart, RequestLogLinesNeverCarrySecrets) {
    Start();
    auto* core = Eng().CreateObject("Logger")->AddComponent<LoggingCore>();
    Rova::Models::RequestInfo r("https://main.example.test/api/app/tester", "POST");
    r.SetBodyRaw(std::string_view(
        R"({"maxInfo":{"sdkKey":"SECRET1"},"adjustInfo":{"appTokenKey":"SECRET2"},"facebookInfo":{"clientToken":"SECRET3"},)"
        R"("fcmToken":"SECRET4","packageName":"com.example"})"));
    engine::Log::Clear();
    core->LogRequestInfo(r, 200);
    EXPECT_EQ(engine::Log::Lines().size(), 0u) << "the log switch is off";
    core->SetLogRuntime(true);
    core->SetAccessToken("SECRET-TOKEN");
    core->LogRequestInfo(r, 200);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    const std::string& line = engine::Log::Lines()[0].text;
    EXPECT_EQ(line.rfind("https://main.example.test/api/app/tester: 200 send " + std::to_string(r.bodyRaw().size()) + " bytes \n", 0), 0u)
        << line;
    EXPECT_NE(line.find("com.example"), std::string::npos);
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(SdkStart, TheBuildsHostsCarryTheConfigurationAndTheLoginOfTheStartUp) {
    engine::AddressCheck::SetLoopbackHttpAllowed(true);
    {
        testsupport::PublisherServer server;
        server.SetConfigJson(R"({"environment":0,"backgroundInterval":2500})");
        auto d = server.Domains();
        Start(R"({"appId":"app-1","hosts":{"sso":")" + *d.sso + R"(","rovaProd":")" + *d.rovaProd + R"(","rovaDev":")" +
              *d.rovaDev + R"("},"configHost":")" + server.config.BaseUrl() + R"("})");
        RovaCore* core = CoreOf("RovaObject");
        ASSERT_NE(core, nullptr);
        engine::Prefs::SetString("CountryCode", "VN");
        auto wallStart = std::chrono::steady_clock::now();
        while (!core->IsLoggedIn() && std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(5)) Eng().Tick(0);
        EXPECT_EQ(server.config.RequestCount(), 1u);
        EXPECT_EQ(configEvents_, 1);
        EXPECT_EQ(core->GetBackgroundInterval(), 2500);
        EXPECT_TRUE(core->IsLoggedIn());
        ASSERT_EQ(server.Logins().size(), 1u);
        EXPECT_EQ(server.Logins()[0].appId, "app-1");
        engine::Http::CancelAll();
        eng_.reset();
    }
    engine::AddressCheck::SetLoopbackHttpAllowed(false);
}
