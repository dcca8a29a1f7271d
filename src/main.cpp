// garden: starts the engine and runs the game loop. A run always ends: by frame count,
// simulated seconds, or a quit.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
struct Options {
    long frames = 600;
    double seconds = -1;
    bool headless = true;
    bool realtime = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--frames") o.frames = std::strtol(next(), nullptr, 10);
        else if (a == "--seconds") o.seconds = std::strtod(next(), nullptr);
        else if (a == "--headless") o.headless = true;
        else if (a == "--realtime") o.realtime = true;
        else if (a == "--help" || a == "-h") {
            std::printf("usage: garden [--headless] [--realtime] [--frames N | --seconds S]\n");
            std::exit(0);
        }
    }
    return o;
}
}  // namespace

int main(int argc, char** argv) {
    Options opt = Parse(argc, argv);
    engine::Log::SetEchoLevel(int(engine::LogLevel::Info));
    engine::Engine eng;
    constexpr double kFrame = 1.0 / 60.0;
    long frames = opt.seconds >= 0 ? long(opt.seconds * 60.0 + 0.5) : opt.frames;
    engine::Log::Info("garden: starting, " + std::to_string(frames) + " frames");
    auto next = std::chrono::steady_clock::now();
    for (long i = 0; i < frames && !eng.QuitRequested(); ++i) {
        eng.Tick(kFrame);
        if (opt.realtime) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    engine::Log::Info("garden: stopped after " + std::to_string(eng.FrameCount()) + " frames, " +
                      std::to_string(eng.RealTime()) + " s");
    return 0;
}
