// A process that logs analytics events through the SDK core against the publisher hosts it is
// given, so a test can SIGKILL it at a chosen point and start it again on the same data folder.
//
//   rova_event_child --data DIR --config URL --host NAME=URL... SCENARIO [--events N]
//
// Scenarios (each line it prints names a point the parent may kill it at):
//   pause-in-flight  logs N events, waits until the first page is in flight, logs two more and
//                    pauses: "paused <count>"; then stays paused until killed.
//   pause-resume     the same, then resumes and runs on: "resumed".
//   offline          logs N events with no network, runs until a cycle has kept them in files:
//                    "kept <count>"; then runs on.
//   stream           logs one event a frame for ever; once N are logged, pauses and resumes
//                    while a page is on its way: "paused <count>"; prints "logged <count>"
//                    every 10 events.
//   deliver          sends what files hold and runs on: "started".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "boot/GameIdentity.h"
#include "engine/AddressCheck.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "sdk/Constants.h"
#include "sdk/DomainConfig.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaCore.h"

namespace {

struct Options {
    std::string data, configHost, scenario;
    Rova::Models::DomainConfig hosts;
    int events = 25;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--data") o.data = next();
        else if (a == "--config") o.configHost = next();
        else if (a == "--events") o.events = std::atoi(next().c_str());
        else if (a == "--host") {
            if (!Rova::Utilities::DomainHelper::SetHostByName(o.hosts, next())) return false;
        } else if (a.rfind("--", 0) != 0 && o.scenario.empty()) {
            o.scenario = a;
        } else {
            return false;
        }
    }
    return !o.data.empty() && !o.scenario.empty();
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    GameIdentity::Apply();  // the game's data folder and package
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: rova_event_child --data DIR --config URL --host NAME=URL... SCENARIO [--events N]\n");
        return 2;
    }
    engine::Log::SetEchoLevel(int(engine::LogLevel::Warning));
    engine::DataFolder::SetPath(o.data);
    engine::Prefs::Reload();
    engine::AddressCheck::SetLoopbackHttpAllowed(true);
    Rova::Utilities::DomainHelper::SetHosts(o.hosts, o.configHost);
    Rova::Core::RovaCore::Initialize();
    Rova::Utilities::Constants::SetLogBatchSize(10);

    engine::Engine eng;
    auto* core = eng.CreateObject("RovaObject")->AddComponent<Rova::Core::RovaCore>();
    core->SetAppId("app-1");
    core->SetRequestTimeOut(1);
    core->SetBackgroundInterval(500);
    core->SetBackgroundIntervalMax(1000);
    core->SetAccessToken("test-token");
    engine::Prefs::SetString("CountryCode", "VN");  // no country lookup at login

    int logged = 0;
    auto log = [&](int n) {
        for (int i = 0; i < n; ++i, ++logged)
            Rova::Analytics::RovaAnalytics::LogEvent("e", {Rova::Models::Parameter("seq", int64_t(logged))});
    };
    // A frame of game time, then a moment for the network (it runs on the wall clock).
    auto frame = [&] {
        eng.Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    };
    auto runOn = [&] {
        for (;;) frame();
    };

    const std::string& s = o.scenario;
    if (s == "offline") engine::Device::SetInternetReachability(engine::Device::Reachability::None);
    frame();  // the first frame starts the loop
    if (s == "pause-in-flight" || s == "pause-resume") {
        log(o.events);
        while (engine::Http::ActiveCount() == 0) frame();
        log(2);
        eng.SetPaused(true);
        Say("paused " + std::to_string(logged));
        if (s == "pause-in-flight")
            for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        eng.SetPaused(false);
        Say("resumed");
        runOn();
    }
    if (s == "offline") {
        log(o.events);
        const std::string folder = engine::DataFolder::File("EventData");
        while (Rova::Core::RovaBehaviour::RequestQueue().Count() > 0 || engine::FileUtil::CountFiles(folder) == 0) frame();
        Say("kept " + std::to_string(logged));
        runOn();
    }
    if (s == "stream") {
        bool paused = false;
        for (;;) {
            log(1);
            // The pause comes while a page is on its way, when the events taken are only in memory.
            if (!paused && logged >= o.events && engine::Http::ActiveCount() > 0) {
                paused = true;
                eng.SetPaused(true);
                Say("paused " + std::to_string(logged));
                eng.SetPaused(false);
            }
            if (logged % 10 == 0) Say("logged " + std::to_string(logged));
            frame();
        }
    }
    if (s == "deliver") {
        Say("started");
        runOn();
    }
    std::fprintf(stderr, "unknown scenario %s\n", s.c_str());
    return 2;
}
