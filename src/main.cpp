// garden: starts the engine and runs the game the way the app starts: bootstrap, splash and
// loading scenes, then the game scene, which keeps running.
//
//   garden                            real-time clock until closed (Ctrl-C)
//   garden --seconds S                real-time clock for S seconds
//   garden --headless --seconds S     simulated time, as fast as the CPU allows, then exit
//   garden [--headless] --frames N    N frames of 1/60 s
//   garden ... --autoplay             a scripted player taps the quick-buy button and drags plants
//   garden --headless --pause-at S    sends the app to the background once at S simulated seconds
//
// Every way out (a bound, Ctrl-C, SIGTERM) quits through the engine, so every quit step runs
// (save file, trackers, session report), then gives open transfers up to a second. Ctrl-Z
// (SIGTSTP) pauses the game before the process stops; `fg` (SIGCONT) resumes it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "boot/BootScenes.h"
#include "boot/GameIdentity.h"
#include "boot/SceneNames.h"
#include "engine/AddressCheck.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StartupHooks.h"
#include "engine/WallClock.h"
#include "boot/AutoPlay.h"
#include "gameplay/GameplayController.h"
#include "sdk/DomainConfig.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaInitialization.h"

namespace {

// Longer than the quarter of an hour after which a return from the background offers the
// offline reward.
constexpr double kDefaultPauseSeconds = 1200;
// What the last transfers (the session report) get after the quit.
constexpr double kQuitGraceSeconds = 1.0;

struct Options {
    long frames = -1;     // below 0: no frame bound
    double seconds = -1;  // below 0: no time bound
    double pauseAt = -1;  // below 0: no scripted pause
    double pauseFor = kDefaultPauseSeconds;
    bool headless = false;
    bool autoplay = false;  // a scripted player in the game scene
    // The publisher's hosts in place of the build's (empty) settings, for a test's own servers.
    Rova::Models::DomainConfig hosts;
    std::string configHost;
    bool hostsGiven = false;
};

void Usage() {
    std::printf("usage: garden [--headless] [--autoplay] [--frames N | --seconds S] [--pause-at S [--pause-for P]]\n"
                "              [--config URL] [--host NAME=URL]...\n"
                "  --autoplay     a scripted player taps the quick-buy button and drags plants together\n"
                "  --headless     simulated time (1/60 s per frame) as fast as the CPU allows\n"
                "  --frames N     stop after N frames\n"
                "  --seconds S    stop after S seconds (simulated when headless, else real)\n"
                "  --pause-at S   headless only: at S simulated seconds the app goes to the background\n"
                "                 and comes back once (pause steps, then resume steps)\n"
                "  --pause-for P  how long that pause lasts on the device's clock, in seconds\n"
                "                 (default 1200, past the 15 minutes that earn the offline reward)\n"
                "  --config URL   the publisher's configuration host (plain http only on this machine)\n"
                "  --host NAME=URL  one publisher host: sso, main, dev, game, ads, analytic, sessionTime\n"
                "Ctrl-C or SIGTERM quits (quit steps run); Ctrl-Z pauses the game, fg resumes it.\n");
}

bool SetHost(Options& o, const std::string& assignment) {
    if (!Rova::Utilities::DomainHelper::SetHostByName(o.hosts, assignment)) return false;
    o.hostsGiven = true;
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](double& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            out = std::strtod(argv[++i], &end);
            return end && *end == '\0' && out >= 0;
        };
        double v = 0;
        if (a == "--frames") {
            if (!value(v)) return false;
            o.frames = long(v);
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            o.seconds = v;
        } else if (a == "--pause-at") {
            if (!value(v)) return false;
            o.pauseAt = v;
        } else if (a == "--pause-for") {
            if (!value(v)) return false;
            o.pauseFor = v;
        } else if (a == "--config") {
            if (i + 1 >= argc) return false;
            o.configHost = argv[++i];
            o.hostsGiven = true;
        } else if (a == "--host") {
            if (i + 1 >= argc || !SetHost(o, argv[++i])) return false;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--realtime") {
            o.headless = false;  // the default; kept for old scripts
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            return false;
        }
    }
    if (o.pauseAt >= 0 && !o.headless) {
        std::fprintf(stderr, "garden: --pause-at needs --headless (simulated time)\n");
        return false;
    }
    return true;
}

volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_suspend = 0;
void OnStop(int) { g_stop = 1; }
void OnSuspend(int) { g_suspend = 1; }

void Catch(int sig, void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    GameIdentity::Apply();
    Options opt;
    if (!Parse(argc, argv, opt)) {
        Usage();
        return 2;
    }
    engine::Log::SetEchoLevel(int(engine::LogLevel::Info));
    engine::Log::SetCapacity(2000);  // a long run must not keep every line
    Catch(SIGINT, OnStop);
    Catch(SIGTERM, OnStop);
    Catch(SIGTSTP, OnSuspend);

    // Headless, the device's clock starts at the system's and then moves with the simulated time,
    // plus the time spent away in a pause, so a run plays the same however fast the machine is.
    std::shared_ptr<engine::ManualWallClock> clock;
    double clockShift = 0;
    engine::SystemWallClock system;
    const engine::DateTime startUtc = system.UtcNow();
    if (opt.headless) {
        clock = std::make_shared<engine::ManualWallClock>(startUtc, system.UtcOffsetSeconds());
        engine::WallClock::Install(clock);
    }

    engine::Engine eng;
    auto syncClock = [&] {
        if (clock) clock->SetUtc(startUtc.AddSeconds(eng.RealTime() + clockShift));
    };
    constexpr double kFrame = 1.0 / 60.0;
    std::string bound = opt.frames >= 0    ? std::to_string(opt.frames) + " frames"
                        : opt.seconds >= 0 ? std::to_string(opt.seconds) + " s"
                                           : "until closed";
    engine::Log::Info(std::string("garden: starting on ") + (opt.headless ? "simulated" : "real-time") +
                      " clock, " + bound);
    Rova::Core::RovaInitialization::RegisterStartHooks();
    if (opt.hostsGiven) {
        // After the SDK's settings hook, which sets the build's hosts.
        engine::AddressCheck::SetLoopbackHttpAllowed(true);
        engine::StartupHooks::Register(engine::StartupHooks::Phase::BeforeSceneLoad, "garden.PublisherHosts", [&opt] {
            Rova::Utilities::DomainHelper::SetHosts(opt.hosts, opt.configHost);
        });
    }
    BootScenes::Start(eng);

    bool reported = false;
    auto reportGame = [&] {
        if (reported || !eng.Scenes().Find(SceneNames::Game)) return;
        reported = true;
        engine::Log::Info("garden: game scene reached after " + std::to_string(eng.RealTime()) + " s");
    };

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto next = last;
    // One frame: simulated, or paced on the real clock.
    auto frame = [&] {
        syncClock();
        if (opt.headless) {
            eng.Tick(kFrame);
            return;
        }
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (dt > 0.25) next = now;  // after a stall, do not rush to catch up
        eng.Tick(std::min(dt, 0.25));
    };
    // Ctrl-Z: the game's pause steps run before the process stops; it resumes once continued.
    auto suspend = [&] {
        g_suspend = 0;
        syncClock();
        engine::Log::Info("garden: paused (stopped)");
        eng.SetPaused(true);
        const auto stoppedAt = Clock::now();
        ::raise(SIGSTOP);
        clockShift += std::chrono::duration<double>(Clock::now() - stoppedAt).count();  // the time away
        syncClock();
        engine::Log::Info("garden: resumed");
        eng.SetPaused(false);
        last = next = Clock::now();
    };
    bool pauseDone = false;
    auto scriptedPause = [&] {
        pauseDone = true;
        engine::Log::Info("garden: paused at " + std::to_string(eng.RealTime()) + " s for " +
                          std::to_string(opt.pauseFor) + " s");
        eng.SetPaused(true);
        clockShift += opt.pauseFor;
        syncClock();
        eng.SetPaused(false);
        engine::Log::Info("garden: resumed");
    };

    engine::Handle<GameplayController> played;  // the game scene the scripted player joined
    while (!eng.QuitRequested() && !g_stop) {
        if (opt.frames >= 0 && long(eng.FrameCount()) >= opt.frames) break;
        if (opt.seconds >= 0 && eng.RealTime() >= opt.seconds - 1e-9) break;
        if (g_suspend) suspend();
        if (!pauseDone && opt.pauseAt >= 0 && eng.RealTime() >= opt.pauseAt - 1e-9) scriptedPause();
        frame();
        reportGame();
        // Joins each game scene once (a restored progress loads a new one).
        if (opt.autoplay && reported)
            if (auto* gpc = GameplayController::Instance(); gpc && gpc != played.Get()) {
                if (!gpc->GetObject().GetComponent<AutoPlay>()) gpc->GetObject().AddComponent<AutoPlay>();
                played = gpc;
            }
    }

    std::string scenes;
    for (size_t i = 0; i < eng.Scenes().LoadedCount(); ++i)
        scenes += (i ? ", " : "") + eng.Scenes().LoadedAt(i)->Name();
    engine::Log::Info("garden: stopped after " + std::to_string(eng.FrameCount()) + " frames, " +
                      std::to_string(eng.RealTime()) + " s; scenes: " + scenes);
    if (!reported) engine::Log::Warning("garden: the game scene was not reached");

    // The quit steps, then a few frames (at most a second) for the transfers they started.
    g_stop = 0;
    syncClock();
    eng.Quit();
    const auto graceEnd = Clock::now() + std::chrono::duration<double>(kQuitGraceSeconds);
    for (int i = 0; !g_stop && Clock::now() < graceEnd && (i < 3 || engine::Http::ActiveCount() > 0); ++i) {
        if (opt.headless && i >= 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frame();
    }
    if (size_t open = engine::Http::ActiveCount(); open > 0)
        engine::Log::Warning("garden: " + std::to_string(open) + " transfers still open at exit");
    engine::Log::Info("garden: quit");
    return 0;
}
