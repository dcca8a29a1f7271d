#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
    ASSERT_EQ(server.Logins().size(), 1u);
    EXPECT_EQ(server.Logins()[0].userClassify.value_or(""), "userA");
    // The in-house side was asked, and the shows were reported to the ad server.
    int shows = 0;
    for (auto& r : ads.Requests())
        if (r.path == "/api/ads/interact") shows += r.body.find("\"act\":1") != std::string::npos;
    EXPECT_EQ(shows, 3);  // the interstitial, the icon (after its 10 s) and the video
}
