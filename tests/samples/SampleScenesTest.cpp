#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "support/ImageBytes.h"
#include "support/PublisherServer.h"
#include "support/TempDataFolder.h"

extern char** environ;

using testsupport::PublisherReply;
using testsupport::PublisherRequest;

namespace {

// Runs the sample program to its end (or kills it after `limitSeconds`); its exit code and output.
struct SampleRun {
    int exitCode = -1;
    std::string output;
};

SampleRun RunSamples(const std::vector<std::string>& args, const std::string& outputFile, double limitSeconds) {
    std::vector<char*> argv;
    std::string program = ROVA_SAMPLE_SCENES;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    SampleRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) return run;
    posix_spawn_file_actions_destroy(&actions);
    auto start = std::chrono::steady_clock::now();
    int status = 0;
    for (;;) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(limitSeconds)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = engine::FileUtil::ReadAllText(outputFile);
    return run;
}

// One parameter of an event, "" when it has none of that name.
std::string Param(const Rova::Models::EventItem& e, const std::string& name) {
    for (const auto& p : e.parameters)
        if (p.name == name) return p.value;
    return "";
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(SampleScenes, RunHeadlessAgainstTheLoopbackPublisher) {
    TempDataFolder dir;  // the test's own files; the program gets a folder inside it
    testsupport::PublisherServer server;
    auto& ads = server.ads;
    std::string full = testsupport::PngBytes(1080, 1920);
    ads.Route("/api/ads/config", [](const PublisherRequest&) { return PublisherReply::Json(R"({"fileLimitCount":60})"); });
    ads.Route("/api/ads/load", [&ads](const PublisherRequest& r) {
        std::string type = r.query.substr(r.query.find('=') + 1);
        std::string name = type == "6" ? "video.mp4" : "creative" + type + ".png";
        nlohmann::json item = {{"type", std::stoi(type)}, {"url", ads.Url("/files/" + name)}, {"name", name},
                               {"installLink", "https://store.example/app"}};
        return PublisherReply::Json(nlohmann::json{{"id", "camp-" + type}, {"ads", nlohmann::json::array({item})}}.dump());
    });
    for (std::string name : {"creative1.png", "creative4.png", "video.mp4"})
        ads.Route("/files/" + name, [full](const PublisherRequest&) { return PublisherReply::Status(200, "OK", full); });
    ads.Route("/api/ads/interact", [](const PublisherRequest&) { return PublisherReply::Text("1"); });
    ads.Route("/api/ads/getAdSource", [](const PublisherRequest&) { return PublisherReply::Text("0"); });

    // The player's properties and mailbox on the main host.
    auto& main = server.main;
    main.Route("/api/user/properties", [](const PublisherRequest&) { return PublisherReply::Json(R"({"level":7})"); });
    main.Route("/api/user/notification/claim/sample-mail-1", [](const PublisherRequest&) { return PublisherReply::Json("{}"); });
    main.Route("/api/user/notification/claims", [](const PublisherRequest&) { return PublisherReply::Json("[{},{},{}]"); });
    main.Route("/api/user/set", [](const PublisherRequest&) { return PublisherReply::Text("1"); });
    // Ranking events and the global board on the game host. Each finished event's reward is
    // taken once: the second claim is refused.
    auto& game = server.game;
    game.Route("/api/sdk/ranking/updatescore", [](const PublisherRequest&) { return PublisherReply::Text("1"); });
    game.Route("/api/sdk/ranking/events", [](const PublisherRequest& r) {
        if (r.query.find("rankingType=2") != std::string::npos)
            return PublisherReply::Json(R"({"id":"progress-7","triggerPoint":"level7","rewards":[]})");
        return PublisherReply::Json(R"([{"id":"timeline-a","rewards":[]},{"id":"timeline-b","rewards":[]}])");
    });
    for (std::string id : {"timeline-a", "timeline-b"})
        game.Route("/api/sdk/ranking/leaderboard/" + id,
                   [](const PublisherRequest&) { return PublisherReply::Json(R"(["u1|Ann|a|300","u2|Me|m|250|0"])"); });
    game.Route("/api/sdk/ranking/finishes", [](const PublisherRequest& r) {
        return PublisherReply::Json(r.query.find("rankingType=2") != std::string::npos ? R"([{"id":"progress-done","top":1}])"
                                                                                       : R"([{"id":"timeline-done","top":3}])");
    });
    std::mutex claimsMutex;
    std::map<std::string, int> claims;
    for (std::string id : {"progress-done", "timeline-done"})
        game.Route("/api/sdk/ranking/claim/" + id, [&claimsMutex, &claims, id](const PublisherRequest&) {
            std::lock_guard lock(claimsMutex);
            return PublisherReply::Text(++claims[id] == 1 ? "1" : "0");
        });
    std::atomic<int64_t> myScore{500};
    game.Route("/api/leaderboard/global", [&myScore](const PublisherRequest&) {
        nlohmann::json board = {{"username", "Me"}, {"score", myScore.load()}, {"rank", 2}, {"limit", 50},
                                {"leaderboard", {"vn|Vietnam|u1|Ann|a|900", "vn|Vietnam|u2|Me|m|" + std::to_string(myScore.load()) + "|0"}}};
        return PublisherReply::Json(board.dump());
    });
    game.Route("/api/leaderboard/update", [&myScore](const PublisherRequest& r) {
        myScore = nlohmann::json::parse(r.body).at("score").get<int64_t>();
        return PublisherReply::Text("1");
    });

    std::vector<std::string> args = {"--data", dir.File("sample-data"), "--config", server.config.BaseUrl(), "--seconds", "30"};
    for (auto& [name, host] : std::vector<std::pair<std::string, testsupport::PublisherHost*>>{
             {"sso", &server.sso}, {"main", &server.main}, {"dev", &server.dev}, {"game", &server.game},
             {"ads", &ads}, {"analytic", &server.analytic}, {"sessionTime", &server.sessionTime}}) {
        args.push_back("--host");
        args.push_back(name + "=" + host->BaseUrl());
    }
    SampleRun run = RunSamples(args, dir.File("samples.log"), 90);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* line : {"DeviceId: ", "Nothing Update", "Rova Logged", "Login Rova Success", "Login Success: ",
                             "Platform: ", "deviceModel: ", "Write AdsLog", "Parser success", "Opened Ad: ", "Ad Interstitial completed", "Close Ad: ",
                             "Ad Interstitial closed", "User nhan thuong", "Video Ad closed", "Samples finished"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
    // The main scene logs in on each of its three starts (the first and two ways back).
    ASSERT_EQ(server.Logins().size(), 3u);
    EXPECT_EQ(server.Logins()[0].userClassify.value_or(""), "userA");

    // The main screen shows the properties the server holds; each login claims the mailbox.
    EXPECT_NE(run.output.find(R"({"level":7})"), std::string::npos);
    EXPECT_EQ(Count(run.output, "Claimed notification sample-mail-1"), 3u);
    EXPECT_EQ(Count(run.output, "Claimed notifications: 3"), 3u);
    int mailClaims = 0;
    for (auto& r : main.Requests()) {
        if (r.path == "/api/user/properties") {
            EXPECT_EQ(r.query, "fields=");
        }
        if (r.path != "/api/user/notification/claims") continue;
        ++mailClaims;
        EXPECT_EQ(nlohmann::json::parse(r.body), nlohmann::json({"sample-mail-2", "sample-mail-3", "sample-mail-4"}));
    }
    EXPECT_EQ(mailClaims, 3);

    // The keys of the main scene: one progress score (700 raised once), the progress event read,
    // 250 to each active timeline event, each finished event claimed twice: taken, then refused.
    std::vector<std::string> scores, timelineScores;
    for (auto& r : game.Requests()) {
        if (r.path == "/api/sdk/ranking/updatescore") scores.push_back(r.body);
        if (r.path.rfind("/api/sdk/ranking/leaderboard/", 0) == 0) timelineScores.push_back(r.path + "?" + r.query);
    }
    std::sort(timelineScores.begin(), timelineScores.end());  // sent together, they may arrive in either order
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(scores[0]), nlohmann::json({{"eventId", "sample-progress"}, {"score", 701}}));
    EXPECT_EQ(timelineScores, (std::vector<std::string>{"/api/sdk/ranking/leaderboard/timeline-a?score=250&rankingType=1",
                                                        "/api/sdk/ranking/leaderboard/timeline-b?score=250&rankingType=1"}));
    EXPECT_NE(run.output.find("Event Progress progress-7"), std::string::npos);
    EXPECT_NE(run.output.find("Event Timeline timeline-b: 2 players"), std::string::npos);
    EXPECT_EQ(claims, (std::map<std::string, int>{{"progress-done", 2}, {"timeline-done", 2}}));
    EXPECT_EQ(Count(run.output, "Claim reward succeeded"), 2u);
    EXPECT_EQ(Count(run.output, "Claim reward failed"), 2u);
    // S and E three and a half seconds apart: three whole seconds.
    EXPECT_NE(run.output.find("Duration: 3\n"), std::string::npos);

    // The leaderboard scene lists the board, sends the typed score and lists it again.
    EXPECT_NE(run.output.find("Leaderboard:\nAnn - 900\nMe - 500\n"), std::string::npos);
    EXPECT_NE(run.output.find("Leaderboard:\nAnn - 900\nMe - 1234\n"), std::string::npos);
    EXPECT_EQ(myScore.load(), 1234);

    // The notification scene's task: started, can be done after 2 s, done after 3 s; one pause.
    for (const char* line : {"Data folder: ", "Start Quest: quest_1", "Done Quest: quest_1 - 2s", "Done Quest: quest_1 - 3s",
                             "OnApplicationPause: true", "OnApplicationPause: false"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
    std::vector<std::string> tasks, userData;
    for (auto& batch : server.Batches())
        for (auto& e : batch) {
            if (e.eventName == "task_quest_log")
                tasks.push_back(Param(e, "taskName") + " " + Param(e, "status") + " " + Param(e, "duration"));
        }
    EXPECT_EQ(tasks, (std::vector<std::string>{"quest_1 start 0", "quest_1 candone 2", "quest_1 done 3"}));
    // The in-house side was asked, and the shows were reported to the ad server.
    int shows = 0;
    for (auto& r : ads.Requests())
        if (r.path == "/api/ads/interact") shows += r.body.find("\"act\":1") != std::string::npos;
    EXPECT_EQ(shows, 3);  // the interstitial, the icon (after its 10 s) and the video
}
