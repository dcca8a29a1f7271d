#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "foundation/SmartPool.h"
#include "notifications/NotificationController.h"
#include "engine/AddressCheck.h"
#include "engine/Http.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaCore.h"
#include "services/LocalCloudMessaging.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/PublisherServer.h"
#include "support/TempDataFolder.h"

using engine::Log;
using services::Services;

namespace {

// The order matters: the start-up test compares it entry by entry with the keys the holder reads.
// app_name and LogEvent are left out because the loops over this list expect a built-in text for
// each key; tests that need those two add them by hand.
const std::vector<std::string> kKeys = {
    "plant_range", "unlock_slot", "skill_chance", "plant_database", "enemy_database", "level_reward_database",
    "stage_data", "ads_config", "test_device", "booster_config", "daily_login_data", "daily_mission_data",
    "unlock_button_config", "feature_unlock_config", "map_data", "flip_flop", "enemy_speed_multiplier",
    "enemy_speed_stage2_multiplier", "lab_research_database", "win_reward", "attack_range", "skill_game",
    "need_gem", "gem_reward", "collap_banner"};

// The quotes keep a key from matching inside a longer name. When this count and the count of one
// specific message are both 1, that message is the only line about the key.
size_t LinesNaming(const std::string& key) { return Log::Count("'" + key + "'"); }

// A folder of built-in resources the test writes itself.
struct TempAssets {
    // Process id plus a per-process counter keeps folders apart, both between test processes
    // running at once and between instances: process 812 makes gpr_assets_812_1, then
    // gpr_assets_812_2.
    std::filesystem::path root;
    TempAssets() {
        static int n = 0;
        root = std::filesystem::temp_directory_path() /
               ("gpr_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        // Write opens files inside Json but creates no folder, so the folder has to exist from the
        // start.
        std::filesystem::create_directories(root / "Json");
    }
    // The error_code overload reports a failed removal instead of throwing, which would end the
    // process from a destructor. A test's local folder goes away before TearDown resets the
    // resource root.
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // holder can read the text straight away. Writing the same key again replaces the file, and
    // binary mode keeps the bytes as given.
    void Write(const std::string& key, const std::string& text) const {
        std::ofstream(root / "Json" / (key + ".json"), std::ios::binary) << text;
    }
};

// The fixture shares ownership of the three services with Services, so a test can steer them
// before start-up and read their counters after it.
struct HolderFixture : ::testing::Test {
    std::shared_ptr<services::LocalRemoteConfig> rc = std::make_shared<services::LocalRemoteConfig>();
    std::shared_ptr<services::LocalDependencyCheck> dc = std::make_shared<services::LocalDependencyCheck>();
    std::shared_ptr<services::LocalCloudMessaging> msg = std::make_shared<services::LocalCloudMessaging>();
    // Declared after the services and therefore destroyed before them: components still alive in
    // the engine go while the service objects exist.
    engine::Engine eng;

    // The services are registered before any holder is made, because a holder asks them in its
    // first frame. Clearing the log drops lines left by earlier tests, which would upset the
    // counts.
    void SetUp() override {
        Services::SetRemoteConfig(rc);
        Services::SetDependencyCheck(dc);
        Services::SetMessaging(msg);
        engine::Resources::SetRoot("");
        Log::Clear();
    }
    void TearDown() override {
        Services::Reset();
        engine::Resources::SetRoot("");
    }
    // Only attaches the component. Its Start waits for the first frame, so a test can still set
    // values, or call a lookup on a holder that has loaded nothing.
    GamePlayResource* MakeHolder() {
        return eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
    }
    // A holder through its whole start-up.
    GamePlayResource* Boot() {
        GamePlayResource* h = MakeHolder();
        // EXPECT rather than ASSERT, since the fatal form only compiles in functions returning
        // void. On a timeout the test goes on with a holder that has not finished loading.
        EXPECT_TRUE(eng.RunUntil([h] { return h->DataLoaded; }, 5));
        return h;
    }
    // The built-in texts of every key, read from the shipped resources.
    static std::map<std::string, std::string> BuiltIns() {
        // Reads through the current resource root, so call it before pointing the root at a
        // temporary folder.
        std::map<std::string, std::string> out;
        for (auto& k : kKeys) out[k] = engine::Resources::LoadText("Json/" + k);
        return out;
    }
};

// The holder beside the SDK's core on the same engine, logged in, with the publisher's hosts on
// the loopback: what the holder hands the SDK shows at the main host.
struct HolderWithSdk : HolderFixture {
    TempDataFolder data;
    testsupport::PublisherServer server;

    // The base set-up comes first so that services exist. Plain HTTP to the loopback is allowed
    // and the hosts are redirected before the core is created, so no request can leave for another
    // host.
    void SetUp() override {
        HolderFixture::SetUp();
        engine::AddressCheck::SetLoopbackHttpAllowed(true);
        Rova::Utilities::DomainHelper::SetHosts(server.Domains(), server.config.BaseUrl());
        // Gives the property call an answer, so its transfer can finish and PropertySets can see
        // the line go quiet.
        server.main.Route("/api/user/set", [](const testsupport::PublisherRequest&) {
            return testsupport::PublisherReply::Text("1");
        });
        // The token is set here, before any test boots a holder, so the core already counts as
        // logged in when the push token arrives.
        eng.CreateObject("RovaObject")->AddComponent<Rova::Core::RovaCore>()->SetAccessToken("t0k");
    }
    // Transfers are cancelled while the server member still exists, and before the hosts and the
    // loopback permission are put back. The base part runs last, mirroring SetUp.
    void TearDown() override {
        engine::Http::CancelAll();
        Rova::Utilities::DomainHelper::Reset();
        engine::AddressCheck::SetLoopbackHttpAllowed(false);
        HolderFixture::TearDown();
    }
    // The property sets the main host took, once no transfer is left in flight.
    std::vector<std::string> PropertySets() {
        // One idle moment is not enough, because a tick may start the next transfer. Four idle
        // checks in a row are needed: active counts 0, 0, 1, 0, 0, 0, 0 take quiet through 1, 2,
        // 0, 1, 2, 3, 4. The five second limit keeps a stuck transfer from hanging the test.
        auto start = std::chrono::steady_clock::now();
        for (int quiet = 0; quiet < 4 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5);) {
            quiet = engine::Http::ActiveCount() == 0 ? quiet + 1 : 0;
            eng.Tick(0);
        }
        std::vector<std::string> out;
        for (auto& r : server.main.Requests())
            if (r.path == "/api/user/set") out.push_back(r.body);
        return out;
    }
};

// Turns a whole table into one string, so two holders can be compared without an equality operator
// on each record type, and a mismatch prints both contents.
template <class T>
std::string Text(const T& v) {
    return engine::JsonUtil::ToText(v);
}

}  // namespace

// Comparing the whole list of reads catches a missing, repeated or reordered key at once.
TEST_F(HolderFixture, StartUpReadsEveryKeyInOrderFromTheBuiltIns) {
    GamePlayResource* h = Boot();
    std::vector<std::string> expected = kKeys;
    expected.push_back("app_name");
    expected.push_back("LogEvent");
    EXPECT_EQ(rc->ReadKeys(), expected);
    EXPECT_TRUE(h->CheckDependenciesDone);
    EXPECT_TRUE(Log::Contains("Fetching data..."));
    EXPECT_TRUE(Log::Contains("Fetch completed successfully!"));
    EXPECT_EQ(Log::Count("SyncRemoteData"), 1u);
    EXPECT_TRUE(Log::Contains("Remote config value for key 'app_name': Garden"));
    // Every shipped resource is present and passes its check.
    EXPECT_FALSE(Log::Contains("[Config]"));
    EXPECT_FALSE(Log::Contains("[Json]"));
    EXPECT_FALSE(Log::Contains("🔥"));
    EXPECT_EQ(h->PlantDatas.size(), 60u);
    EXPECT_EQ(h->LevelRewardDatas.size(), 60u);
    EXPECT_EQ(h->EnemyDatas.size(), 60u);
    EXPECT_EQ(h->EnemyBDatas.size(), 60u);
    EXPECT_EQ(h->GemMinUnlock(), 10);
    EXPECT_TRUE(h->LogEvent);
    EXPECT_EQ(rc->LastCacheExpiration(), 0);
}

// The holder is never run for a frame here, so each logged line comes from the lookup itself.
TEST_F(HolderFixture, LookupFallsBackFromRemoteToBuiltInToEmpty) {
    TempAssets assets;
    engine::Resources::SetRoot(assets.root.string());
    assets.Write("present", "{\"a\":1}");
    assets.Write("blank", "");
    // This key has both a remote value R and a built-in B, so getting R back shows which side is
    // asked first.
    rc->SetActiveValue("remote", "R");
    assets.Write("remote", "B");
    GamePlayResource* h = MakeHolder();
    struct Case {
        std::string key, value, line;
    };
    // An empty third member means the lookup must log nothing at all. Otherwise it is the
    // beginning of the first line logged.
    for (const Case& c : std::vector<Case>{
             {"remote", "R", ""},
             {"present", "{\"a\":1}", ""},
             {"blank", "", "Remote config value for key 'blank' is empty, using local fallback."},
             {"missing", "", "🔥 Exception khi load Resources: for key 'missing': "},
             {"user_classify_data", "", "Remote config value for key 'user_classify_data': null"},
         }) {
        Log::Clear();
        EXPECT_EQ(h->GetFirebaseRemoteConfigValue(c.key), c.value) << c.key;
        if (c.line.empty()) {
            EXPECT_TRUE(Log::Lines().empty()) << c.key;
        } else {
            ASSERT_GE(Log::Lines().size(), 1u) << c.key;
            // rfind with position 0 can only match at the start, so this is a prefix test. The
            // rest of the line, such as the reason a resource failed to load, may vary.
            EXPECT_EQ(Log::Lines()[0].text.rfind(c.line, 0), 0u) << Log::Lines()[0].text;
        }
    }
    // This key's value is logged on success as well, unlike the other keys found above, which stay
    // silent.
    rc->SetActiveValue("user_classify_data", "{\"x\":1}");
    Log::Clear();
    h->GetFirebaseRemoteConfigValue("user_classify_data");
    EXPECT_TRUE(Log::Contains("Remote config value for key 'user_classify_data': {\"x\":1}"));
}

TEST_F(HolderFixture, EveryKeyWithoutRemoteOrBuiltInLogsOnceAndKeepsDefaults) {
    TempAssets assets;  // nothing in it
    engine::Resources::SetRoot(assets.root.string());
    GamePlayResource* h = Boot();
    // The two counts together say that a key missing on both sides gives exactly one line, with no
    // second complaint from parsing the empty text.
    for (auto& k : kKeys) {
        EXPECT_EQ(Log::Count("🔥 Exception khi load Resources: for key '" + k + "'"), 1u) << k;
        EXPECT_EQ(LinesNaming(k), 1u) << k;
    }
    EXPECT_TRUE(h->DataLoaded);
    EXPECT_TRUE(h->LogEvent) << "an empty LogEvent reads as true";
    EXPECT_FLOAT_EQ(h->EnemySpeedMultiplier, 1.15f);
    EXPECT_FLOAT_EQ(h->EnemySpeedStage2Multiplier, 1.3f);
    EXPECT_TRUE(h->StageDatas.empty());
    EXPECT_EQ(h->PlantDatas.size(), 60u) << "the plant record's own defaults";
    EXPECT_EQ(h->LevelRewardDatas.size(), 60u);

    // Empty built-in files: the "empty" warning instead, once per key.
    for (auto& k : kKeys) assets.Write(k, "");
    Log::Clear();
    // Syncs again directly, without a new fetch, so the same holder now meets files that exist but
    // hold nothing.
    h->SyncRemoteData(false);
    for (auto& k : kKeys) {
        EXPECT_EQ(Log::Count("Remote config value for key '" + k + "' is empty, using local fallback."), 1u) << k;
        EXPECT_EQ(LinesNaming(k), 1u) << k;
    }
}

TEST_F(HolderFixture, RemoteValuesWinOverBuiltInsKeyByKey) {
    // Taken while the root still points at the shipped resources; after the switch below these
    // texts would come back empty.
    auto builtIns = BuiltIns();
    // Server values become readable only once Boot has fetched and activated them, so this test
    // covers the whole remote path.
    for (auto& [k, text] : builtIns) rc->SetServerValue(k, text);
    rc->SetServerValue("flip_flop", "true");
    rc->SetServerValue("enemy_speed_multiplier", "2.5");
    rc->SetServerValue("LogEvent", "false");
    TempAssets assets;  // no built-ins at all: everything must come from the remote side
    engine::Resources::SetRoot(assets.root.string());
    GamePlayResource* h = Boot();
    // With no built-in files, any key that fell back would have logged a line naming it. Zero
    // lines means each value came from the remote side and passed its check.
    for (auto& k : kKeys) EXPECT_EQ(LinesNaming(k), 0u) << k;
    EXPECT_TRUE(h->FlipFlop);
    EXPECT_FLOAT_EQ(h->EnemySpeedMultiplier, 2.5f);
    EXPECT_FALSE(h->LogEvent);
    EXPECT_GE(h->StageDatas.size(), size_t(StageData::MinStages));
}

TEST_F(HolderFixture, BrokenRemoteValuesFallBackToBuiltInsWithOneLineEach) {
    // Boots on the built-ins first, so the broken values arrive as a later sync on a holder that
    // is already filled.
    GamePlayResource* reference = Boot();
    // One bad text per key, mixing the ways a value can fail: syntax, wrong JSON type, wrong
    // length, and a number out of range. A new key in kKeys needs an entry here.
    const std::map<std::string, std::string> broken = {
        {"plant_range", "[{\"Avail\":[1]}]"},                // one slot instead of twelve
        {"unlock_slot", "{\"Price\":\"cheap\"}"},             // wrong type
        {"skill_chance", "[]"},                               // empty
        {"plant_database", "{\"Damages\":[10,1.6]}"},         // short array
        {"enemy_database", "{\"EnemyHP\":[1,2,3]}"},          // short, and the rest missing
        {"level_reward_database", "{\"WinReward\":[1500]}"},  // short
        {"stage_data", "[{\"WaveData\":[1,2"},                // cut off
        {"ads_config", "[1,2,3]"},                            // array for a record
        {"test_device", "{\"a\":1}"},                         // object for a list
        {"booster_config", "not json"},
        {"daily_login_data", "42"},
        {"daily_mission_data", "{}"},
        {"unlock_button_config", "{\"AngryUnlockStage\":1.5}"},  // fraction for an int
        {"feature_unlock_config", "null"},
        {"map_data", "[{\"Key\":\"k\"}]"},
        {"flip_flop", "\"yes\""},
        {"enemy_speed_multiplier", "-1"},
        {"enemy_speed_stage2_multiplier", "abc"},
        {"lab_research_database", "{\"Auto\":{\"conditionLevel\":[1],\"waterNeed\":[1],\"timeNeed\":[1]}}"},
        {"win_reward", "{\"WaterReward\":[]}"},
        {"attack_range", "{\"baseVertical\":\"far\"}"},
        {"skill_game", "[{\"Id\":1,\"LevelMax\":\"x\"}]"},
        {"need_gem", "{\"GemUnlockSkill\":{}}"},
        {"gem_reward", "[["},
        {"collap_banner", "{\"minWave\":true}"},
    };
    ASSERT_EQ(broken.size(), kKeys.size());
    // Active values, not server values: the sync below reads what the service holds now and does
    // not fetch.
    for (auto& [k, v] : broken) rc->SetActiveValue(k, v);
    rc->SetActiveValue("LogEvent", "\"maybe\"");
    Log::Clear();
    reference->SyncRemoteData(false);  // now reads the broken values

    for (auto& k : kKeys) {
        // One refusal and no other line naming the key: the fallback to the built-in text is not
        // reported separately.
        EXPECT_EQ(Log::Count("[Config] remote value of key '" + k + "' refused"), 1u) << k;
        EXPECT_EQ(LinesNaming(k), 1u) << k;
    }
    EXPECT_EQ(Log::Count("[Config] remote value of key 'LogEvent' refused"), 1u);
    EXPECT_FALSE(Log::Contains("[Json]")) << "the reader itself stays quiet";

    // The tables equal those of a holder on built-ins alone.
    Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
    // The first holder has finished its sync, so swapping in an empty service affects only this
    // new one, which reads built-ins alone.
    GamePlayResource* clean = Boot();
    EXPECT_EQ(Text(reference->PlantDatabase), Text(clean->PlantDatabase));
    EXPECT_EQ(Text(reference->PlantDatas), Text(clean->PlantDatas));
    EXPECT_EQ(Text(reference->EnemyDatabase), Text(clean->EnemyDatabase));
    EXPECT_EQ(Text(reference->EnemyMBDatas), Text(clean->EnemyMBDatas));
    EXPECT_EQ(Text(reference->LevelRewardDatas), Text(clean->LevelRewardDatas));
    EXPECT_EQ(Text(reference->StageDatas), Text(clean->StageDatas));
    EXPECT_EQ(Text(reference->PlantRanges), Text(clean->PlantRanges));
    EXPECT_EQ(Text(reference->UnlockSlotCost), Text(clean->UnlockSlotCost));
    EXPECT_EQ(Text(reference->LabResearchDatabase), Text(clean->LabResearchDatabase));
    EXPECT_EQ(Text(reference->SkillGames), Text(clean->SkillGames));
    EXPECT_EQ(Text(reference->collapsibeBannerConfig), Text(clean->collapsibeBannerConfig));
    EXPECT_EQ(reference->FlipFlop, clean->FlipFlop);
    EXPECT_EQ(reference->EnemySpeedMultiplier, clean->EnemySpeedMultiplier);
    EXPECT_EQ(reference->LogEvent, clean->LogEvent);
}

TEST_F(HolderWithSdk, DependencyFailureStillLoadsFromBuiltIns) {
    dc->SetStatus(services::DependencyStatus::Unavailable);
    // A token is available on purpose, so the empty list of property sets at the end comes from
    // the request never being made and not from a missing token.
    msg->SetToken("tok");
    GamePlayResource* h = Boot();
    EXPECT_TRUE(h->CheckDependenciesDone);
    EXPECT_TRUE(Log::Contains("Could not resolve all Firebase dependencies: Unavailable"));
    EXPECT_FALSE(Log::Contains("Fetching data..."));
    EXPECT_EQ(rc->FetchCount(), 0);
    EXPECT_EQ(msg->TokenRequestCount(), 0);
    EXPECT_EQ(h->PlantDatas.size(), 60u);
    EXPECT_GE(h->StageDatas.size(), size_t(StageData::MinStages));
    EXPECT_TRUE(PropertySets().empty());
}

TEST_F(HolderFixture, FailedFetchSyncsFromWhatTheServiceHolds) {
    rc->SetFetchOutcome(services::TaskOutcome::Failed);
    // The two sides disagree so the result tells them apart: true can only be the value already
    // active, while false would mean the fetched one was used.
    rc->SetActiveValue("flip_flop", "true");
    rc->SetServerValue("flip_flop", "false");
    GamePlayResource* h = Boot();
    EXPECT_FALSE(Log::Contains("Fetch completed successfully!"));
    EXPECT_EQ(rc->ActivateCount(), 0);
    EXPECT_TRUE(h->FlipFlop);
}

TEST_F(HolderFixture, NothingHappensInsideTheCallsAndAnswersWaitForLaterFrames) {
    GamePlayResource* h = MakeHolder();
    eng.RunFrames(1);  // Start runs and asks; the answer comes on a later frame
    EXPECT_FALSE(h->CheckDependenciesDone);
    EXPECT_FALSE(h->DataLoaded);
    eng.RunFrames(1);
    EXPECT_TRUE(h->CheckDependenciesDone);
    EXPECT_FALSE(h->DataLoaded) << "fetch and activation still on their way";
    // Start-up takes four frames in all: one to ask, one for the dependency answer, and two for
    // the fetch and its activation.
    eng.RunFrames(2);
    EXPECT_TRUE(h->DataLoaded);
}

TEST_F(HolderFixture, HolderGoneBeforeTheAnswersIsHarmless) {
    GamePlayResource* h = MakeHolder();
    eng.RunFrames(2);  // dependency answered, fetch on its way
    eng.Destroy(&h->GetObject());
    // A living holder would need two more frames here to finish loading, so five leave ample time
    // for a late answer to show up as a SyncRemoteData line.
    eng.RunFrames(5);
    EXPECT_FALSE(Log::Contains("SyncRemoteData"));
    msg->DeliverMessage({});
    eng.RunFrames(2);
    EXPECT_FALSE(Log::Contains("NEW MESSAGE FROM FIREBASE"));
}

TEST_F(HolderWithSdk, PushTokenGoesToTheSdkAsTheFcmTokenProperty) {
    msg->SetToken("tok-123");
    Boot();
    // Loading the data does not wait for the push token, so a few more frames let its answer
    // arrive before the transfers are counted.
    eng.RunFrames(2);
    EXPECT_EQ(PropertySets(), (std::vector<std::string>{R"({"fcmToken":"tok-123"})"}));
#ifdef GARDEN_TESTER_BUILD
    EXPECT_TRUE(Log::Contains("FCMToken from firebase tok-123"));
#else
    EXPECT_FALSE(Log::Contains("tok-123")) << "no token in release logs";
#endif
}

TEST_F(HolderWithSdk, NoTokenNoProperty) {
    Boot();
    eng.RunFrames(2);
    EXPECT_TRUE(PropertySets().empty());
    EXPECT_TRUE(Log::Contains("FCMToken request failed"));
}

TEST_F(HolderFixture, PushMessagesAreLogged) {
    Boot();
    services::CloudMessage m;
    m.data = {{"type", "fcm"}};
    msg->DeliverMessage(m);
    eng.RunFrames(1);
    // Exactly one line also shows that start-up subscribes to messages once.
    EXPECT_EQ(Log::Count("NEW MESSAGE FROM FIREBASE"), 1u);
}

TEST_F(HolderFixture, EverySyncRaisesOnGetConfigAndReplacesTheTables) {
    int raised = 0;
    GamePlayResource* seen = nullptr;
    // The event is static and not tied to one holder, so the handler records which holder raised
    // it. Subscribing before Boot lets the first sync count.
    auto sub = GamePlayResource::OnGetConfig.Subscribe([&](GamePlayResource& h) {
        ++raised;
        seen = &h;
    });
    GamePlayResource* h = Boot();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, h);
    const double damage1 = h->PlantDatas[1].Damage;

    auto plants = engine::JsonUtil::Parse(engine::Resources::LoadText("Json/plant_database"));
    ASSERT_TRUE(plants);
    (*plants)["Damages"][0] = 20;
    // Set as an active value, so the sync below picks it up without a fetch.
    rc->SetActiveValue("plant_database", plants->dump());
    h->SyncRemoteData(true);
    EXPECT_EQ(raised, 2);
    EXPECT_DOUBLE_EQ(h->PlantDatas[0].Damage, 20);
    // Only the first entry of Damages was changed, yet the second record doubles as well: the
    // first entry is a base amount that later records are scaled from, so going from 10 to 20
    // carries on down the table.
    EXPECT_DOUBLE_EQ(h->PlantDatas[1].Damage, damage1 * 2);
    EXPECT_EQ(h->PlantDatas.size(), 60u) << "rebuilt, not appended";
}

TEST_F(HolderFixture, MultiLanguageComesStraightFromTheService) {
    GamePlayResource* h = MakeHolder();
    for (auto [value, expected] : std::vector<std::pair<std::string, bool>>{
             {"true", true}, {"false", false}, {"", false}, {"1", true}, {"garbage", false}}) {
        rc->SetActiveValue("Multi_Language", value);
        Log::Clear();
        // Starts from the opposite of the expected value, so a call that leaves the field alone
        // fails the case.
        h->multilLanguage = !expected;
        h->CheckMultiLanguage();
        EXPECT_EQ(h->multilLanguage, expected) << value;
        // Only text that is no boolean is worth a line; an empty value quietly reads as false.
        EXPECT_EQ(Log::Contains("Multi_Language"), value == "garbage") << value;
        EXPECT_FALSE(Log::Contains("🔥"));
    }
}

TEST_F(HolderFixture, SmallLookups) {
    GamePlayResource* h = Boot();
    // Two entries are enough to show the steps: stage 4 still uses the first and stage 5 already
    // the second, so entries cover ranges of stages rather than single ones.
    h->EnemyDatabase.Water = {7, 9};
    EXPECT_EQ(h->GetStageWaterReward(4), 7);
    EXPECT_EQ(h->GetStageWaterReward(5), 9);
    Log::Clear();
    EXPECT_EQ(h->GetStageWaterReward(299), 9) << "past the table: its last entry";
    EXPECT_EQ(Log::Lines().size(), 1u);

    h->AdsConfig.EnableMREC = false;
    // A limit of 0 lets every stage listed through, so the refusals below come from the switch
    // alone.
    h->AdsConfig.LevelEnableMREC = 0;
    for (int stage : {0, 5, 100}) EXPECT_FALSE(h->canShowMREC(stage));
    h->AdsConfig.EnableMREC = true;
    h->AdsConfig.LevelEnableMREC = 3;
    // The limit is inclusive: with 3, stage 2 is refused and stage 3 allowed.
    EXPECT_FALSE(h->canShowMREC(2));
    EXPECT_TRUE(h->canShowMREC(3));

    Log::Clear();
    // Unknown ids give an empty name or a null pointer plus one log line, so callers have to check
    // the result. The ids in the messages are matched exactly as the holder writes them.
    EXPECT_EQ(h->GetPlantIcon(77), "");
    EXPECT_EQ(h->GetBossSkeleton("b1"), nullptr);
    EXPECT_EQ(h->GetEnermySkeleton("e1"), nullptr);
    EXPECT_TRUE(Log::Contains("Plant with ID 77 not found in plantDict."));
    EXPECT_TRUE(Log::Contains("Boss with ID b1 not found in bossDict."));
    EXPECT_TRUE(Log::Contains("Enermy with ID e1 not found in enermyDict."));
}

TEST_F(HolderFixture, NoNetworkLoadsTheBuiltInsWithoutTheSuccessLine) {
    rc->SetFetchOutcome(services::TaskOutcome::Failed);
    GamePlayResource* h = Boot();
    EXPECT_TRUE(h->DataLoaded);
    EXPECT_FALSE(Log::Contains("Fetch completed successfully!"));
    EXPECT_EQ(h->PlantDatas.size(), 60u);
    EXPECT_EQ(h->GemMinUnlock(), 10);
}

TEST_F(HolderFixture, EverySyncLoadsTheNotificationTableWithTheFlag) {
    // Created before the holder boots, so it is there to receive the table at the first sync.
    auto* notifications = eng.CreateObject("NotificationController")->AddComponent<NotificationController>();
    GamePlayResource* h = Boot();
    ASSERT_TRUE(notifications->dataPushRemote);
    EXPECT_EQ(notifications->dataPushRemote->PushData.size(), 5u);
    // Emptied so that a table found afterwards must come from the second sync and not be left over
    // from the first.
    notifications->dataPushRemote.reset();
    h->SyncRemoteData(true);
    ASSERT_TRUE(notifications->dataPushRemote);
    EXPECT_EQ(notifications->dataPushRemote->PushData.size(), 5u);
}

TEST_F(HolderFixture, MediumRectangleFollowsTheCurrentStage) {
    GamePlayResource* h = MakeHolder();
    h->AdsConfig.EnableMREC = true;
    h->AdsConfig.LevelEnableMREC = 0;
    EXPECT_TRUE(h->canShowMREC()) << "no DataManager: stage 0, shown as 1";
    auto* dm = eng.CreateObject("DataManager")->AddComponent<DataManager>();
    h->AdsConfig.LevelEnableMREC = 3;
    struct Case {
        bool enabled;
        int stage;
        bool want;
    };
    // The limit is 3. Stages 0 and 2 fall below it, 3 meets it, and with the switch off even stage
    // 200 is refused, so the form without an argument agrees with the one given a stage.
    for (const Case& c : std::vector<Case>{
             {false, 0, false}, {false, 3, false}, {false, 200, false},
             {true, 0, false}, {true, 2, false}, {true, 3, true}, {true, 50, true}}) {
        h->AdsConfig.EnableMREC = c.enabled;
        dm->GD().CurrentStage = c.stage;
        EXPECT_EQ(h->canShowMREC(), c.want) << c.enabled << " stage " << c.stage;
    }
}

TEST_F(HolderFixture, RemoteRecordsMissingMembersKeepRecordDefaultsAndSkillsAreSorted) {
    rc->SetServerValue("attack_range", R"({"baseVertical": 500, "baseHorizontal": 700})");
    // Builds 60 entries, 900 followed by 59 times 1.1, because a shorter array would be refused.
    // WinReward is left out entirely, which is accepted and keeps the record's default.
    std::string lose = "[900";
    for (int i = 1; i < 60; ++i) lose += ", 1.1";
    rc->SetServerValue("level_reward_database", R"({"LoseReward": )" + lose + "]}");
    // Given in descending IndexUnlock order, so the ascending order checked at the end can only
    // come from sorting.
    rc->SetServerValue("skill_game", R"([{"Id": 7, "IndexUnlock": 2, "LevelMax": 1},
                                         {"Id": 8, "IndexUnlock": 1, "LevelMax": 1}])");
    // Smaller than the built-in tables, and a chapter without key boxes: all taken as they are.
    rc->SetServerValue("map_data", R"([{"Name": "Garden", "Key": 5}, {"Name": "Lake", "Key": 12,
                                       "KeyData": [{"KeyNeed": 2}]}, {"Name": "Sea"}])");
    // No AutoSpawnPlant (a 0 period, floored in play) and no AngryMaxTime.
    rc->SetServerValue("booster_config", R"({"AngryTime": 30, "FastGenTime": 60, "FastGenMaxTime": 600})");
    rc->SetServerValue("daily_mission_data", R"([{"NameString": "DM_LOGIN", "Quantity": 1}])");
    rc->SetServerValue("stage_data", R"([{"WaveData": [3, 4]}])");
    rc->SetServerValue("unlock_slot", R"({"Price": [0, 50], "Time": [30]})");
    rc->SetServerValue("daily_login_data", R"({"Day1": {"RewardType": 0, "Qty": 5}, "Day7": []})");
    GamePlayResource* h = Boot();
    // No refusal line at all: an omitted member or a shorter list of records is valid, unlike a
    // member of the wrong type.
    EXPECT_FALSE(Log::Contains("[Config]"));
    ASSERT_EQ(h->MapData.size(), 3u);
    EXPECT_TRUE(h->MapData[0].KeyData.empty());
    EXPECT_EQ(h->MapData[1].KeyData.size(), 1u);
    EXPECT_EQ(h->MapData[2].Name, "Sea");
    EXPECT_EQ(h->MapData[2].Key, 0);
    EXPECT_EQ(h->BoosterConfig.AngryTime, 30);
    EXPECT_EQ(h->BoosterConfig.AngryMaxTime, 0);
    EXPECT_EQ(h->BoosterConfig.FastGenMaxTime, 600);
    EXPECT_EQ(h->BoosterConfig.AutoSpawnPlant, 0);
    EXPECT_EQ(h->DailyMissionData.size(), 1u);
    ASSERT_EQ(h->StageDatas.size(), 1u);
    EXPECT_EQ(h->StageDatas[0].WaveData, (std::vector<int>{3, 4}));
    EXPECT_EQ(h->UnlockSlotCost.Price, (std::vector<double>{0, 50}));
    EXPECT_TRUE(h->UnlockSlotCost.CostGem.empty());
    EXPECT_EQ(h->DailyLoginData.Day1.Qty, 5);
    EXPECT_TRUE(h->DailyLoginData.Day7.empty());
    EXPECT_EQ(h->attackRangeConfig.baseVertical, 500);
    EXPECT_EQ(h->attackRangeConfig.multiflyer, 1) << "omitted: the record's default";
    ASSERT_EQ(h->LevelRewardDatabase.WinReward.size(), 60u);
    EXPECT_EQ(h->LevelRewardDatabase.WinReward, LevelRewardDatabase().WinReward);
    ASSERT_EQ(h->LevelRewardDatas.size(), 60u);
    // The default factor is a float widened to double, so the expected value is built the same
    // way. Writing plain 1.7 would give a slightly different product and fail this exact
    // comparison.
    EXPECT_EQ(h->LevelRewardDatas[1].WinReward, 1500 * double(1.7f));
    // 900 times 1.1 is 990, but 1.1 has no exact binary form, hence the small tolerance.
    EXPECT_NEAR(h->LevelRewardDatas[1].LoseReward, 990, 1e-9);
    ASSERT_EQ(h->SkillGames.size(), 2u);
    EXPECT_EQ(h->SkillGames[0].IndexUnlock, 1);
    EXPECT_EQ(h->SkillGames[1].IndexUnlock, 2);
}

TEST_F(HolderFixture, AssetListsAreLookedUpById) {
    engine::Object* obj = eng.CreateObject("holder");
    // Inactive while the component is added, so waking waits until the lists are filled. Woken
    // earlier, it would build its dictionaries from empty lists.
    obj->SetActive(false);
    auto* h = obj->AddComponent<GamePlayResource>();
    h->plantList = {{3, "plant_3", nullptr}};
    h->bossList = {{"b1", "boss_1", nullptr}};
    obj->SetActive(true);  // wakes: the lists become dictionaries
    EXPECT_EQ(h->GetPlantIcon(3), "plant_3");
    EXPECT_EQ(h->GetBossIcon("b1"), "boss_1");
}

// ---- pooled effects

namespace {
struct SpawnFixture : ::testing::Test {
    engine::Engine eng;
    engine::Object* tmpl = nullptr;
    Tallwick::Tools::SmartPool* pool = nullptr;
    void SetUp() override {
        tmpl = eng.CreateObject("Effect");
        // The template itself stays inactive, so what the tests see active is a spawned instance.
        tmpl->SetActive(false);
        pool = Tallwick::Tools::SmartPool::Instance();
    }
    // Looks up the template's pool without a null check, so call it only after something has been
    // spawned from the template.
    size_t Idle() const { return pool->GetPool(tmpl)->GetInactiveObjects().size(); }
};
}  // namespace

TEST_F(SpawnFixture, ReturnsToThePoolAfterRealTime) {
    engine::Object* parent = eng.CreateObject("Panel");
    parent->SetLocalScale({2, 2, 2});
    // Both the spawn position and the parent's scale differ from the expected local values, so the
    // checks below show that position and scale are reset relative to the parent.
    engine::Object* o = GamePlayResource::SpawnSomething(tmpl, {5, 5, 0}, 0, 1.0f, parent, true, true);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Parent(), parent);
    EXPECT_EQ(o->LocalPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(o->LocalScale(), engine::Vec3(1, 1, 1));
    eng.SetTimeScale(0);  // real time: a paused game still clears its effects
    eng.RunFor(0.9);
    EXPECT_TRUE(o->ActiveSelf());
    parent->SetActive(false);  // a hidden panel does not end the effect's use
    parent->SetActive(true);
    // 0.9 plus 0.2 passes the 1.0 second lifetime, while the check before it fell just short.
    eng.RunFor(0.2);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(Idle(), 1u);
}

TEST_F(SpawnFixture, AnEarlierTimerNeverTakesBackALaterUse) {
    engine::Object* a = GamePlayResource::SpawnSomething(tmpl, {0, 0, 0}, 0, 1.0f);
    eng.RunFor(0.5);
    pool->Despawn(a);  // returned early by someone else
    // The first timer is due at 1.0. This second use starts at 0.5 and is due at 2.5. The checks
    // fall at 1.2, when only the first has run out, and at 2.6, when both have.
    engine::Object* b = GamePlayResource::SpawnSomething(tmpl, {1, 0, 0}, 0, 2.0f);
    ASSERT_EQ(a, b) << "the pool hands the same instance out again";
    eng.RunFor(0.7);  // the first timer is due now
    EXPECT_TRUE(b->ActiveSelf());
    eng.RunFor(1.4);  // the second one
    EXPECT_FALSE(b->ActiveSelf());

    // Reused through the pool directly, not through SpawnSomething.
    engine::Object* c = GamePlayResource::SpawnSomething(tmpl, {0, 0, 0}, 0, 1.0f);
    pool->Despawn(c);
    // This use has no timer of its own, so the one from the earlier spawn, due at 1.0, must notice
    // that its use has ended and leave the object active at 1.5.
    engine::Object* d = pool->Spawn(tmpl, {0, 0, 0});
    ASSERT_EQ(c, d);
    eng.RunFor(1.5);
    EXPECT_TRUE(d->ActiveSelf());
}

TEST_F(SpawnFixture, GoldPlantsStayAndDestroyedInstancesAreSkipped) {
    // With the last argument true the instance is never handed back, although its 0.1 second
    // lifetime runs out well within the wait.
    engine::Object* g = GamePlayResource::SpawnSomething(tmpl, {0, 0, 0}, 0, 0.1f, nullptr, false, false, true);
    engine::Object* gone = GamePlayResource::SpawnSomething(tmpl, {0, 0, 0}, 0, 0.1f);
    eng.Destroy(gone);
    eng.RunFor(1);
    EXPECT_TRUE(g->ActiveSelf());
    // Neither instance went back: the first is still in use, and the destroyed one must not be
    // handed to the pool, which could give it out again.
    EXPECT_EQ(Idle(), 0u);
    EXPECT_EQ(GamePlayResource::SpawnSomething(nullptr, {0, 0, 0}, 0, 1), nullptr);
}
