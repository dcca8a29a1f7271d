#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "sdk/ReadLoginService.h"
#include "sdk/SaveLoginService.h"
#include "support/RovaLoopbackKit.h"

using Rova::Models::LoginInfo;
using Rova::Services::ReadLoginService;
using Rova::Services::SaveLoginService;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

class PendingLoginFiles : public ::testing::Test {
protected:
    static LoginInfo Record(const std::string& deviceId) {
        LoginInfo info;
        info.appId = "app-1";
        info.deviceId = deviceId;
        info.version = "1.0.0";
        info.os = 1;
        info.pkName = "com.garden.merge";
        info.deviceName = std::nullopt;
        info.processorCount = 8;
        info.systemMemorySize = 4096;
        info.loginDate = 638712000000000000;
        info.countryCode = "VN";
        info.utcOffset = "7";
        return info;
    }
    std::string Folder() const { return kit.data.File("LoginData"); }
    std::vector<std::string> Files() const { return engine::FileUtil::ListFiles(Folder()); }
    void SetDay(int day, int hour = 12, int minute = 0, int second = 0) {
        kit.clock->SetUtc(engine::DateTime::FromCivil(2026, 3, day, hour, minute, second, engine::DateTime::Kind::Utc));
    }
    // One replay through the core's background sender; its result.
    std::optional<bool> Replay() {
        std::optional<bool> result;
        kit.core->StartCoroutine(ReadLoginService::ReadFile(
            kit.data.Path(),
            [this](const LoginInfo& info, std::function<void(bool)> done) { kit.core->SendLoginBackGround(info, done); },
            [&result](bool ok) { result = ok; }));
        kit.Pump([&result] { return result.has_value(); });
        return result;
    }

    RovaLoopbackKit kit;
};

}  // namespace

TEST_F(PendingLoginFiles, OneCompactJsonRecordPerUtcDayTheFirstOneWins) {
    SetDay(7, 0, 0, 1);
    ASSERT_TRUE(SaveLoginService::WriteFileSync(kit.data.Path(), Record("first")));
    EXPECT_TRUE(SaveLoginService::WriteFileSync(kit.data.Path(), Record("second")));
    EXPECT_EQ(Files(), (std::vector<std::string>{"2026-03-07.jsonl"}));
    EXPECT_EQ(engine::FileUtil::ReadAllText(Folder() + "/2026-03-07.jsonl"),
              R"({"appId":"app-1","deviceId":"first","version":"1.0.0","os":1,"pkName":"com.garden.merge",)"
              R"("sdkVersion":"1.2.3.9","deviceName":null,"deviceModel":"","deviceType":"","operatingSystemFamily":"",)"
              R"("processorType":"","processorCount":8,"systemMemorySize":4096,"userClassify":"",)"
              R"("loginDate":638712000000000000,"countryCode":"VN","installChannel":"","utcOffset":"7"})");
}

TEST_F(PendingLoginFiles, AroundMidnightTwoFilesNamedForTheirDates) {
    SetDay(7, 23, 59, 59);
    SaveLoginService::WriteFileSync(kit.data.Path(), Record("late"));
    kit.clock->Advance(2);
    SaveLoginService::WriteFileSync(kit.data.Path(), Record("early"));
    EXPECT_EQ(Files(), (std::vector<std::string>{"2026-03-07.jsonl", "2026-03-08.jsonl"}));
}

TEST_F(PendingLoginFiles, InvalidRecordsAndTheWebPlatformWriteNothing) {
    LoginInfo noVersion = Record("d");
    noVersion.version = "";
    EXPECT_FALSE(SaveLoginService::WriteFileSync(kit.data.Path(), noVersion));
    EXPECT_FALSE(std::filesystem::exists(Folder()));

    engine::Device::SetPlatform(engine::Device::Platform::Web);
    EXPECT_FALSE(SaveLoginService::WriteFileSync(kit.data.Path(), Record("d")));
    EXPECT_FALSE(std::filesystem::exists(Folder()));
    EXPECT_EQ(Replay(), false);
}

TEST_F(PendingLoginFiles, WithoutTheFolderTheReplayAnswersFalse) { EXPECT_EQ(Replay(), false); }

TEST_F(PendingLoginFiles, TheReplayDropsTodaysFileUnsentAndSendsEarlierDays) {
    SetDay(5);
    SaveLoginService::WriteFileSync(kit.data.Path(), Record("day5"));
    SetDay(6);
    SaveLoginService::WriteFileSync(kit.data.Path(), Record("day6"));
    EXPECT_EQ(Replay(), true);
    EXPECT_EQ(Files(), (std::vector<std::string>{})) << "day 5 sent and taken, day 6 (today) dropped";
    ASSERT_EQ(kit.server.Logins().size(), 1u);
    EXPECT_EQ(kit.server.Logins()[0], Record("day5"));
    auto got = kit.server.sso.Requests().at(0);
    EXPECT_EQ(got.Header("Content-Type"), "application/x-msgpack");
}

TEST_F(PendingLoginFiles, OnlyARealReplyLetsAFileGo) {
    struct Row {
        const char* name;
        PublisherReply reply;
        bool kept;
    } rows[] = {
        {"server's 500", PublisherReply::Error(500, "Internal Server Error", "no"), false},
        {"server's 502", PublisherReply::Error(502, "Bad Gateway", "no"), true},
        {"hang-up", PublisherReply::HangUp(), true},
        {"stall past the time-out", PublisherReply::Stall(3), true},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::FileUtil::DeleteDirectory(Folder());
        kit.server.sso.ClearRequests();
        SetDay(5);
        SaveLoginService::WriteFileSync(kit.data.Path(), Record("old"));
        SetDay(9);
        kit.server.sso.Route("/api/auth/sdk/login", [&row](const PublisherRequest&) { return row.reply; });
        EXPECT_EQ(Replay(), true);
        EXPECT_EQ(Files().size(), row.kept ? 1u : 0u);
        if (!row.kept) continue;
        // A kept file goes out again at the next replay.
        kit.server.sso.Route("/api/auth/sdk/login", [](const PublisherRequest&) { return PublisherReply::Text("ok"); });
        EXPECT_EQ(Replay(), true);
        EXPECT_EQ(Files().size(), 0u);
        EXPECT_EQ(kit.server.sso.RequestCount(), 2u);
    }
}

// The replay is a background request like any other: its request line, its relogin on 401 and
// its reason phrase in the error log.
TEST_F(PendingLoginFiles, TheReplayGoesThroughTheBackgroundTransport) {
    struct Row {
        const char* name;
        PublisherReply reply;
        bool relogin;
        const char* logged;  // in the error log
    } rows[] = {
        {"unauthorized", PublisherReply::Error(401, "Unauthorized", "who"), true, nullptr},
        {"unavailable", PublisherReply::Error(503, "Service Unavailable", "later"), false, "Service Unavailable"},
    };
    kit.core->SetLogRuntime(true);
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::FileUtil::DeleteDirectory(Folder());
        engine::Log::Clear();
        kit.core->SetShouldRelogin(false);
        SetDay(5);
        SaveLoginService::WriteFileSync(kit.data.Path(), Record("old"));
        SetDay(9);
        kit.server.sso.Route("/api/auth/sdk/login", [&row](const PublisherRequest&) { return row.reply; });
        EXPECT_EQ(Replay(), true);
        EXPECT_EQ(Files().size(), 1u) << "refused: kept for the next replay";
        EXPECT_EQ(kit.core->ShouldRelogin(), row.relogin);
        const std::string status = std::to_string(row.reply.status);
        EXPECT_EQ(engine::Log::Count(kit.server.sso.Url("/api/auth/sdk/login") + ": " + status + " send "), 1u)
            << "the request line";
        if (row.logged) {
            size_t errors = 0;
            for (auto& line : engine::Log::Lines())
                errors += line.level == engine::LogLevel::Error && line.text == row.logged;
            EXPECT_EQ(errors, 1u);
        }
    }
}

TEST_F(PendingLoginFiles, BlankAndUnreadableFilesStayAndAreNeverSent) {
    std::filesystem::create_directories(Folder());
    engine::FileUtil::WriteAllText(Folder() + "/2026-01-01.jsonl", "   \n");
    engine::FileUtil::WriteAllText(Folder() + "/2025-12-30.jsonl", "{not json");
    engine::FileUtil::WriteAllText(Folder() + "/2025-12-31.jsonl", "[1,2]");
    kit.clock->SetUtc(engine::DateTime::FromCivil(2026, 1, 2, 8, 0, 0, engine::DateTime::Kind::Utc));
    EXPECT_EQ(Replay(), true);
    EXPECT_EQ(Replay(), true);
    EXPECT_EQ(Files().size(), 3u);
    EXPECT_EQ(kit.server.sso.RequestCount(), 0u);
    EXPECT_EQ(engine::Log::Count("Deserialize line failed in file "), 4u) << "two unreadable files, two replays";
}

TEST_F(PendingLoginFiles, AFailedLoginWritesTheDaysFileThroughTheCore) {
    kit.server.sso.Route("/api/auth/sdk/login", [](const PublisherRequest&) { return PublisherReply::HangUp(); });
    kit.core->Init();
    kit.Settle();
    EXPECT_EQ(Files(), (std::vector<std::string>{"2026-01-01.jsonl"}));
    auto saved = engine::JsonUtil::Read<LoginInfo>(engine::FileUtil::ReadAllText(Folder() + "/2026-01-01.jsonl"));
    EXPECT_EQ(saved.appId, "app-1");
    EXPECT_EQ(saved.countryCode, "VN");
}
