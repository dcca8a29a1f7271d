// garden: starts the engine and runs the game the way the app starts: bootstrap, splash and
// loading scenes, then the game scene, which keeps running.
//
//   garden                            real-time clock until closed (Ctrl-C)
//   garden --seconds S                real-time clock for S seconds
//   garden --headless --seconds S     simulated time, as fast as the CPU allows, then exit
//   garden [--headless] --frames N    N frames of 1/60 s
//   garden ... --autoplay             a scripted player taps the quick-buy button and drags plants
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "boot/BootScenes.h"
#include "boot/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "boot/AutoPlay.h"
#include "gameplay/GameplayController.h"
#include "sdk/RovaInitialization.h"

namespace {

struct Options {
    long frames = -1;     // below 0: no frame bound
    double seconds = -1;  // below 0: no time bound
    bool headless = false;
    bool autoplay = false;  // a scripted player in the game scene
};

void Usage() {
    std::printf("usage: garden [--headless] [--autoplay] [--frames N | --seconds S]\n"
                "  --autoplay   a scripted player taps the quick-buy button and drags plants together\n"
                "  --headless   simulated time (1/60 s per frame) as fast as the CPU allows\n"
                "  --frames N   stop after N frames\n"
                "  --seconds S  stop after S seconds (simulated when headless, else real)\n");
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
    return true;
}

std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop = true; }

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!Parse(argc, argv, opt)) {
        Usage();
        return 2;
    }
    engine::Log::SetEchoLevel(int(engine::LogLevel::Info));
    engine::Log::SetCapacity(2000);  // a long run must not keep every line
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Engine eng;
    constexpr double kFrame = 1.0 / 60.0;
    std::string bound = opt.frames >= 0    ? std::to_string(opt.frames) + " frames"
                        : opt.seconds >= 0 ? std::to_string(opt.seconds) + " s"
                                           : "until closed";
    engine::Log::Info(std::string("garden: starting on ") + (opt.headless ? "simulated" : "real-time") +
                      " clock, " + bound);
    Rova::Core::RovaInitialization::RegisterStartHooks();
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
    while (!eng.QuitRequested() && !g_stop) {
        if (opt.frames >= 0 && long(eng.FrameCount()) >= opt.frames) break;
        if (opt.seconds >= 0 && eng.RealTime() >= opt.seconds - 1e-9) break;
        if (opt.headless) {
            eng.Tick(kFrame);
        } else {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            auto now = Clock::now();
            double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            if (dt > 0.25) next = now;  // after a stall, do not rush to catch up
            eng.Tick(std::min(dt, 0.25));
        }
        reportGame();
        if (opt.autoplay && reported)
            if (auto* gpc = GameplayController::Instance(); gpc && !gpc->GetObject().GetComponent<AutoPlay>())
                gpc->GetObject().AddComponent<AutoPlay>();
    }

    std::string scenes;
    for (size_t i = 0; i < eng.Scenes().LoadedCount(); ++i)
        scenes += (i ? ", " : "") + eng.Scenes().LoadedAt(i)->Name();
    engine::Log::Info("garden: stopped after " + std::to_string(eng.FrameCount()) + " frames, " +
                      std::to_string(eng.RealTime()) + " s; scenes: " + scenes);
    if (!reported) engine::Log::Warning("garden: the game scene was not reached");
    return 0;
}
