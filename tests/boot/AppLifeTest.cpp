// The app's life as a process: how `garden` ends (its bounds, SIGINT, SIGTERM), goes to the
// background (SIGTSTP, --pause-at) and comes back, run as a real child process on a fresh data
// folder; and the first return from the background in the booted game.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataFactory.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/WallClock.h"
#include "support/BootKit.h"
#include "support/ChildProcess.h"
#include "support/PublisherServer.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"

namespace {

using testsupport::ChildProcess;
using testsupport::WaitFor;

// The preference keys the SDK's saved trackers write at every pause and at quit.
const std::vector<std::string> kTrackerKeys = {"rova_level_duration", "rova_level_mini_game_duration",
                                               "rova_task_duration", "DurationWatcher", "RovaTotalTimePlay"};

// One run of `garden` with its data under a fresh XDG_DATA_HOME.
class GardenProcess : public ::testing::Test {
protected:
    std::string Data(const std::string& file) const { return home.File("garden/" + file); }
    std::string OutputFile() const { return home.File("garden-output.txt"); }
    std::unique_ptr<ChildProcess> Run(const std::vector<std::string>& args) {
        return std::make_unique<ChildProcess>(GARDEN_BINARY, args, OutputFile(),
                                              std::vector<std::string>{"XDG_DATA_HOME=" + home.Path()});
    }
    // The preference keys on disk, from the file the preferences are kept in.
    std::vector<std::string> MissingTrackerKeys() const {
        std::vector<std::string> missing;
        auto text = engine::FileUtil::TryReadAllText(Data("prefs.json"));
        auto json = engine::JsonUtil::Json::parse(text ? *text : std::string(), nullptr, false);
        for (const auto& k : kTrackerKeys)
            if (!json.is_object() || !json.contains(k)) missing.push_back(k);
        return missing;
    }
    bool GameReached(const ChildProcess& p) const { return p.OutputHas("garden: game scene reached"); }
    static std::vector<std::string> Hosts(const testsupport::PublisherServer& s) {
        return {"--config", s.config.BaseUrl(), "--host", "sso=" + s.sso.BaseUrl(),
                "--host", "main=" + s.main.BaseUrl(), "--host", "dev=" + s.dev.BaseUrl(),
                "--host", "game=" + s.game.BaseUrl(), "--host", "ads=" + s.ads.BaseUrl(),
                "--host", "analytic=" + s.analytic.BaseUrl(), "--host", "sessionTime=" + s.sessionTime.BaseUrl()};
    }

    TempDataFolder home;
};

// Each way out runs the quit steps: the save and the trackers' keys are on disk afterwards.
TEST_F(GardenProcess, EveryWayOutQuitsThroughTheEngine) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int signal;  // 0: the run ends by its bound
    } cases[] = {
        {"time limit", {"--headless", "--seconds", "20"}, 0},
        {"frame limit", {"--headless", "--frames", "1200"}, 0},
        {"SIGINT", {"--headless"}, SIGINT},
        {"SIGTERM", {"--headless"}, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(home.File("garden"));
        auto garden = Run(c.args);
        ASSERT_TRUE(garden->Started());
        if (c.signal) {
            ASSERT_TRUE(WaitFor([&] { return GameReached(*garden); }, 30)) << garden->Output();
            garden->Signal(c.signal);
        }
        ASSERT_EQ(garden->WaitExit(30), 0) << garden->Output();
        EXPECT_TRUE(garden->OutputHas("garden: quit"));
        EXPECT_TRUE(engine::FileUtil::Exists(Data("data.dat")));
        EXPECT_EQ(MissingTrackerKeys(), std::vector<std::string>{});
    }
}

// With publisher hosts set, the session of the run is reported as the process quits.
TEST_F(GardenProcess, TheSessionReportReachesThePublisherAtQuit) {
    testsupport::PublisherServer server;
    server.sessionTime.Route("/api/analytic/log/sessiontime",
                             [](const testsupport::PublisherRequest&) { return testsupport::PublisherReply::Text("1"); });
    std::vector<std::string> args{"--headless"};
    for (auto& a : Hosts(server)) args.push_back(a);
    auto garden = Run(args);
    // An event batch has gone out: the login reply (and its token) has been taken.
    ASSERT_TRUE(WaitFor([&] { return GameReached(*garden) && !server.Batches().empty(); }, 30)) << garden->Output();
    EXPECT_EQ(server.sessionTime.RequestCount(), 0u) << "no pause yet: nothing reported";
    garden->Signal(SIGINT);
    ASSERT_EQ(garden->WaitExit(30), 0) << garden->Output();
    auto reports = server.sessionTime.Requests();
    ASSERT_EQ(reports.size(), 1u) << garden->Output();
    EXPECT_EQ(reports[0].path, "/api/analytic/log/sessiontime");
    EXPECT_NE(reports[0].query.find("duration="), std::string::npos);
    EXPECT_EQ(reports[0].query.find("duration=0&"), std::string::npos);
    EXPECT_EQ(reports[0].Header("Authorization"), "Bearer test-token");
}

// Ctrl-Z runs the pause steps before the process stops; fg resumes the game.
TEST_F(GardenProcess, SigtstpPausesTheGameBeforeTheProcessStops) {
    auto garden = Run({"--headless"});
    ASSERT_TRUE(WaitFor([&] { return GameReached(*garden); }, 30)) << garden->Output();
    EXPECT_FALSE(MissingTrackerKeys().empty()) << "nothing saved them yet";
    garden->Signal(SIGTSTP);
    ASSERT_TRUE(garden->WaitStopped(30)) << garden->Output();
    EXPECT_TRUE(garden->OutputHas("garden: paused (stopped)"));
    EXPECT_TRUE(garden->OutputHas("App State is Background"));
    EXPECT_EQ(MissingTrackerKeys(), std::vector<std::string>{}) << "saved by the pause";
    EXPECT_TRUE(engine::FileUtil::Exists(Data("data.dat")));

    garden->Signal(SIGCONT);
    ASSERT_TRUE(WaitFor([&] { return garden->OutputHas("App State is Foreground"); }, 30)) << garden->Output();
    garden->Signal(SIGINT);
    EXPECT_EQ(garden->WaitExit(30), 0) << garden->Output();
}

// --pause-at goes to the background once, for the default twenty minutes of the device's clock,
// and comes back: the pause steps and the resume steps both run.
TEST_F(GardenProcess, PauseAtGoesToTheBackgroundOnceAndComesBack) {
    auto garden = Run({"--headless", "--seconds", "20", "--pause-at", "10"});
    ASSERT_EQ(garden->WaitExit(30), 0) << garden->Output();
    const std::string out = garden->Output();
    const size_t paused = out.find("garden: paused at 10.000000 s for 1200.000000 s");
    ASSERT_NE(paused, std::string::npos) << out;
    const size_t background = out.find("App State is Background", paused);
    const size_t reminders = out.find("[Notifications] #", paused);
    const size_t foreground = out.find("App State is Foreground", paused);
    const size_t resumed = out.find("garden: resumed", paused);
    ASSERT_NE(resumed, std::string::npos);
    EXPECT_LT(background, reminders) << "the reminders are set when the app goes to the background";
    EXPECT_LT(reminders, foreground);
    EXPECT_LT(foreground, resumed);
    EXPECT_EQ(out.find("garden: paused at", paused + 1), std::string::npos) << "once";
}

TEST_F(GardenProcess, PauseAtNeedsSimulatedTime) {
    auto garden = Run({"--pause-at", "10"});
    EXPECT_EQ(garden->WaitExit(10), 2);
    EXPECT_TRUE(garden->OutputHas("--pause-at needs --headless"));
}

// The first return from the background after start-up settles the time away; only the resume
// reported as the app comes up is not a return.
using BackgroundReturn = bootkit::BootedGameTest;

TEST_F(BackgroundReturn, TheFirstReturnFromTheBackgroundSettlesTheTimeAway) {
    save_kit::ScopedClock clock(engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0));
    GameData& gd = DataFactory::Instance()->GD;
    gd.TimeUnlockSlot = 4000;
    eng.SetPaused(true);
    clock->Advance(2 * 3600);
    eng.SetPaused(false);
    EXPECT_EQ(gd.TimeUnlockSlot, -2) << "the two hours away ran the slot's timer out";
}

}  // namespace
