#pragma once
// One run of the SDK core against the loopback publisher: a fresh data folder, an engine, the
// servers, the build's hosts pointed at them, and a registered core. The network runs on the
// wall clock, so waits for a reply pump frames without moving game time, under a wall guard.
#include <chrono>
#include <functional>
#include <memory>

#include "engine/AddressCheck.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaCore.h"
#include "support/PublisherServer.h"
#include "support/TempDataFolder.h"

namespace testsupport {

class RovaLoopbackKit {
public:
    // Without `eventLoop` the core drives an inert pipeline: no trackers, no event loop and no
    // replay of pending files, so a test of the core alone sees only its own requests and files.
    explicit RovaLoopbackKit(bool eventLoop = false) {
        engine::Log::Clear();
        if (!eventLoop) Rova::Core::RovaBehaviour::SetPipeline(std::make_shared<Rova::Core::IRovaPipeline>());
        engine::AddressCheck::SetLoopbackHttpAllowed(true);
        Rova::Utilities::Constants::Reset();
        Rova::Utilities::DomainHelper::SetHosts(server.Domains(), server.config.BaseUrl());
        clock = std::make_shared<engine::ManualWallClock>();
        engine::WallClock::Install(clock);
        eng = std::make_unique<engine::Engine>();
        engine::Object* obj = eng->CreateObject("RovaObject");
        core = obj->AddComponent<Rova::Core::RovaCore>();
        core->SetAppId("app-1");
        core->SetRequestTimeOut(1);
        engine::Prefs::SetString("CountryCode", "VN");  // no lookup unless a test clears it
    }
    ~RovaLoopbackKit() {
        engine::Http::CancelAll();
        eng.reset();
        Rova::Core::RovaBehaviour::SetPipeline(nullptr);
        engine::WallClock::Install(nullptr);
        Rova::Utilities::DomainHelper::Reset();
        Rova::Utilities::Constants::Reset();
        engine::AddressCheck::SetLoopbackHttpAllowed(false);
    }
    RovaLoopbackKit(const RovaLoopbackKit&) = delete;
    RovaLoopbackKit& operator=(const RovaLoopbackKit&) = delete;

    // Frames without game time until `done` holds or `wallSeconds` pass; the answer is `done()`.
    bool Pump(const std::function<bool()>& done, double wallSeconds = 5) {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(wallSeconds)) return done();
            eng->Tick(0);
        }
        return true;
    }
    // Frames without game time until no transfer is left in flight.
    // Replies resume their routines a frame later, and may send the next request: a few quiet
    // frames in a row end it.
    bool Settle(double wallSeconds = 5) {
        int quiet = 0;
        return Pump([&quiet] {
            quiet = engine::Http::ActiveCount() == 0 ? quiet + 1 : 0;
            return quiet >= 4;
        }, wallSeconds);
    }
    // Game time in small steps, settling the network after each.
    void RunGame(double seconds, double step = 0.5) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            eng->Tick(step);
            Settle();
        }
    }

    TempDataFolder data;  // first: the core reads the data folder when it is made
    PublisherServer server;
    std::shared_ptr<engine::ManualWallClock> clock;
    std::unique_ptr<engine::Engine> eng;
    Rova::Core::RovaCore* core = nullptr;
};

}  // namespace testsupport
