// Runs the SDK's sample scenes headless against the publisher hosts given on the command line,
// as an integrator would click through them, and prints the engine log.
//
//   rova_sample_scenes --data DIR --config URL --host sso=URL --host main=URL --host ads=URL ...
//
// Hosts: sso, main, dev, game, ads, analytic, sessionTime. The script: the main scene until the
// login, its sample's events and keys (progress score, ranking events, reward claims, stopwatch);
// the leaderboard scene with one score sent; the notification scene's task logs and one pause;
// the ads scene with an interstitial and a rewarded video through the chooser. Each way back
// to the main scene logs in again, as the main sample does on every start.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "boot/GameIdentity.h"
#include "engine/AddressCheck.h"
#include "engine/Button.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "samples/RovaDurationSample.h"
#include "samples/RovaSample.h"
#include "samples/SampleScenes.h"
#include "sdk/DomainHelper.h"
#include "sdk/EventQueue.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaInterstitialAds.h"
#include "sdk/RovaVideoAds.h"

namespace {

struct Options {
    Rova::Models::DomainConfig hosts;
    std::string configHost;
    std::string data;
    double limitSeconds = 60;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--data") o.data = value;
        else if (key == "--config") o.configHost = value;
        else if (key == "--seconds") o.limitSeconds = std::atof(value.c_str());
        else if (key == "--host") {
            if (!Rova::Utilities::DomainHelper::SetHostByName(o.hosts, value)) return false;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// Frames of 1/60 s of engine time, paced a little on the wall so replies can arrive, until
// `done` holds or the wall-clock limit passes.
bool RunUntil(engine::Engine& eng, const std::function<bool()>& done, double wallSeconds) {
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(wallSeconds)) return false;
        eng.Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Press(engine::Engine& eng, const char* name) {
    if (engine::Object* o = eng.FindObject(name))
        if (auto* b = o->GetComponent<engine::Button>()) b->Press();
}

// A key, seen by the components on the next frame.
void Key(engine::Engine& eng, engine::KeyCode key) {
    engine::Input::PressKey(key);
    eng.Tick(1.0 / 60.0);
}

void Frames(engine::Engine& eng, int frames) {
    for (int i = 0; i < frames; ++i) eng.Tick(1.0 / 60.0);
}

// Up to the frame on which the core's one-second counter steps, so a stopwatch started now
// counts whole seconds from here.
void AlignToSecond(engine::Engine& eng, Rova::Core::RovaCore& core) {
    const int at = core.TimeCount();
    for (int i = 0; i < 120 && core.TimeCount() == at; ++i) eng.Tick(1.0 / 60.0);
}

bool Idle() { return engine::Http::ActiveCount() == 0; }

// What the leaderboard scene lists; empty while it is not loaded.
std::string BoardText(engine::Engine& eng) {
    engine::Object* board = eng.FindObject("Board");
    auto* text = board ? board->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    GameIdentity::Apply();  // the game's data folder and package
    Options options;
    if (!Parse(argc, argv, options) || options.configHost.empty()) {
        std::fprintf(stderr, "usage: rova_sample_scenes --config URL [--host name=URL]... [--data DIR] [--seconds S]\n");
        return 2;
    }
    engine::Log::SetEchoLevel(int(engine::LogLevel::Info));
    if (!options.data.empty()) engine::DataFolder::SetPath(options.data);
    // The samples talk to hosts on this machine over plain http.
    engine::AddressCheck::SetLoopbackHttpAllowed(true);
    Rova::Utilities::DomainHelper::SetHosts(options.hosts, options.configHost);
    Rova::Core::RovaCore::Initialize();

    engine::Engine eng;
    engine::Object* rova = eng.CreateObject("RovaCore");
    auto* core = rova->AddComponent<Rova::Core::RovaCore>();
    core->SetAppId("sample-app");
    eng.DontDestroyOnLoad(rova);
    RovaSamples::SampleScenes::Register(eng);
    eng.Scenes().Load("MainSampleScene");

    const double limit = options.limitSeconds;
    using engine::KeyCode;
    // Back to the main scene, and its login again.
    auto backToMain = [&] {
        const size_t logged = engine::Log::Count("Rova Logged");
        Press(eng, "Back");
        return RunUntil(eng, [&] { return engine::Log::Count("Rova Logged") > logged && core->IsLoggedIn() && Idle(); }, limit);
    };
    bool ok = RunUntil(eng, [&] { return core->IsLoggedIn() && engine::Log::Contains("Rova Logged") && Idle(); }, limit);
    if (ok) {
        auto* sample = eng.FindObjectOfType<RovaSamples::RovaSample>();
        if (sample) {
            sample->SendEvent();
            sample->TestJsonParser();
        }
        // The stopwatch over three and a half seconds: three whole ones.
        AlignToSecond(eng, *core);
        Key(eng, KeyCode::S);
        Frames(eng, 209);
        Key(eng, KeyCode::E);
        // A progress score once the core's send-score window is open.
        RunUntil(eng, [&] { return core->IsAllowSendScore(); }, limit);
        Key(eng, KeyCode::Escape);
        Key(eng, KeyCode::Backspace);
        RunUntil(eng, Idle, limit);
        Key(eng, KeyCode::Return);
        RunUntil(eng, Idle, limit);
        const double claimedAt = eng.RealTime();
        RunUntil(eng, [&] { return eng.RealTime() > claimedAt + 3.2 && Idle(); }, limit);

        Press(eng, "LeaderBoardScene");
        RunUntil(eng, [&] { return !BoardText(eng).empty() && Idle(); }, limit);
        if (engine::Object* input = eng.FindObject("ScoreInput")) input->GetComponent<engine::InputField>()->SetText("1234");
        engine::Log::Info("Leaderboard:\n" + BoardText(eng));
        Press(eng, "UpdateScore");
        // The score's reply, then the board's again.
        const double sentAt = eng.RealTime();
        RunUntil(eng, [&] { return eng.RealTime() > sentAt + 1 && Idle() && !BoardText(eng).empty(); }, limit);
        engine::Log::Info("Leaderboard:\n" + BoardText(eng));
        ok = backToMain();
    }
    if (ok) {
        Press(eng, "TestNotification");
        RunUntil(eng, [&] {
            auto* tasks = eng.FindObjectOfType<RovaSamples::RovaDurationSample>();
            return tasks && tasks->Ready();
        }, limit);
        // The task over two and a half seconds, then one more.
        AlignToSecond(eng, *core);
        Key(eng, KeyCode::S);
        Frames(eng, 149);
        Key(eng, KeyCode::C);
        Frames(eng, 59);
        Key(eng, KeyCode::E);
        eng.SetPaused(true);
        eng.Tick(1.0 / 60.0);
        eng.SetPaused(false);
        eng.Tick(1.0 / 60.0);
        ok = backToMain();
    }
    if (ok) {
        Press(eng, "SampleAdsScene");
        // The controller's first configuration and downloads.
        const double from = eng.RealTime();
        RunUntil(eng, [&] { return Idle() && eng.RealTime() > from + 3; }, limit);
        Press(eng, "ShowInterstitial");
        RunUntil(eng, [&] { return eng.FindObjectOfType<Rova::Ads::RovaInterstitialAds>() != nullptr; }, 5);
        if (auto* view = eng.FindObjectOfType<Rova::Ads::RovaInterstitialAds>()) {
            RunUntil(eng, [&] { return view->eslapseTime >= view->waitTime; }, limit);
            view->OnClickClose();
        }
        RunUntil(eng, Idle, limit);
        Press(eng, "ShowVideo");
        RunUntil(eng, [&] { return eng.FindObjectOfType<Rova::Ads::RovaVideoAds>() != nullptr; }, 5);
        if (auto* view = eng.FindObjectOfType<Rova::Ads::RovaVideoAds>()) {
            RunUntil(eng, [&] { return view->eslapseTime >= view->waitTime; }, limit);
            view->OnClickClose();
        }
        // What the samples logged goes out before the end.
        RunUntil(eng, [&] { return Rova::Core::RovaBehaviour::RequestQueue().Count() == 0 && Idle(); }, limit);
        eng.Tick(1.0 / 60.0);
        Press(eng, "Back");
        eng.Tick(1.0 / 60.0);
    }
    engine::Log::Info(ok ? "Samples finished" : "Samples stopped: no login");
    engine::Http::CancelAll();
    return ok ? 0 : 1;
}
