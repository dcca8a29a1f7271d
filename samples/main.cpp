// Runs the SDK's sample scenes headless against the publisher hosts given on the command line,
// as an integrator would click through them, and prints the engine log.
//
//   rova_sample_scenes --data DIR --config URL --host sso=URL --host main=URL --host ads=URL ...
//
// Hosts: sso, main, dev, game, ads, analytic, sessionTime. The script: the main scene until the
// login, then the ads scene with an interstitial and a rewarded video through the chooser.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "engine/AddressCheck.h"
#include "engine/Button.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "samples/RovaSample.h"
#include "samples/SampleScenes.h"
#include "sdk/DomainHelper.h"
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
            auto eq = value.find('=');
            if (eq == std::string::npos) return false;
            std::string name = value.substr(0, eq), url = value.substr(eq + 1);
            if (name == "sso") o.hosts.sso = url;
            else if (name == "main") o.hosts.rovaProd = url;
            else if (name == "dev") o.hosts.rovaDev = url;
            else if (name == "game") o.hosts.game = url;
            else if (name == "ads") o.hosts.ads = url;
            else if (name == "analytic") o.hosts.rovaAnalytic = url;
            else if (name == "sessionTime") o.hosts.rovaSessionTime = url;
            else return false;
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

}  // namespace

int main(int argc, char** argv) {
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
    bool ok = RunUntil(eng, [&] { return core->IsLoggedIn() && engine::Log::Contains("Rova Logged"); }, limit);
    if (ok) {
        if (auto* sample = eng.FindObjectOfType<RovaSamples::RovaSample>()) {
            sample->SendEvent();
            sample->TestJsonParser();
        }
        Press(eng, "SampleAdsScene");
        // The controller's first configuration and downloads.
        RunUntil(eng, [&] { return engine::Http::ActiveCount() == 0 && eng.RealTime() > 3; }, limit);
        Press(eng, "ShowInterstitial");
        RunUntil(eng, [&] { return eng.FindObjectOfType<Rova::Ads::RovaInterstitialAds>() != nullptr; }, 5);
        if (auto* view = eng.FindObjectOfType<Rova::Ads::RovaInterstitialAds>()) {
            RunUntil(eng, [&] { return view->eslapseTime >= view->waitTime; }, limit);
            view->OnClickClose();
        }
        RunUntil(eng, [&] { return engine::Http::ActiveCount() == 0; }, limit);
        Press(eng, "ShowVideo");
        RunUntil(eng, [&] { return eng.FindObjectOfType<Rova::Ads::RovaVideoAds>() != nullptr; }, 5);
        if (auto* view = eng.FindObjectOfType<Rova::Ads::RovaVideoAds>()) {
            RunUntil(eng, [&] { return view->eslapseTime >= view->waitTime; }, limit);
            view->OnClickClose();
        }
        RunUntil(eng, [&] { return engine::Http::ActiveCount() == 0; }, limit);
        eng.Tick(1.0 / 60.0);
        Press(eng, "Back");
        eng.Tick(1.0 / 60.0);
    }
    engine::Log::Info(ok ? "Samples finished" : "Samples stopped: no login");
    engine::Http::CancelAll();
    return ok ? 0 : 1;
}
