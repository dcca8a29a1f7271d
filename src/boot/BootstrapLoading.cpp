/*
 * Runs the first scene's start-up as one coroutine, in a strict order: analytics answer, remote
 * configuration, save, app-update check, next scene. The stages talk through flags on shared
 * singletons, which the routine polls and does not own. A missing singleton ends its wait at once,
 * so the chain still reaches the next scene.
 */
#include "boot/BootstrapLoading.h"

#include "analytics/RovaController.h"
#include "boot/BootLog.h"
#include "boot/CanvasFit.h"
#include "boot/FunnelSteps.h"
#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace MyLoading {

void BootstrapLoading::Awake() {
    engine::Engine::Get().Scenes().SetBackgroundLoadingPriority(engine::SceneManager::LoadingPriority::High);
    // The configuration deadline below counts game time, which would stand still at a time scale
    // of 0.
    if (TimeScale() != 1) SetTimeScale(1);
}

void BootstrapLoading::Start() {
    if (auto* txt = TxtVer.Get()) txt->SetText("Ver " + engine::Device::Version());
    LoadingPlay();
}

void BootstrapLoading::LoadingPlay() { RestartCoroutine(cLoading, ILoading()); }

engine::Routine BootstrapLoading::ILoading() {
    auto& eng = engine::Engine::Get();
    co_await engine::NextFrame();
    CanvasFit::FitWideScreen(CanvasScaler.Get());
    co_await engine::WaitRealSeconds(1);
    FunnelSteps::Record(1, "ftue_1_opengame");

    GamePlayResource* holder = GamePlayResource::Instance();
    if (!holder) BootLog::Warn("no configuration holder in the scene: going on with built-in values");

    BootLog::Step("waiting for the analytics service");
    // Measured in real time: with the default of 10, a wait that begins at 1.2 s ends at 11.2 s at
    // the latest.
    double until = eng.RealTime() + maxTimeDependencies;
    // The instance is fetched anew on each check, because the holder may be destroyed while the
    // routine is suspended; a pointer kept from before could dangle.
    co_await engine::WaitUntil([&eng, until] {
        auto* h = GamePlayResource::Instance();
        return !h || h->CheckDependenciesDone || eng.RealTime() >= until;
    });
    holder = GamePlayResource::Instance();
    // The wait can end by an answer, a timeout or a lost holder, so the flag is read again to tell
    // which it was. The result also decides the configuration case below.
    bool servicesAnswered = holder && holder->CheckDependenciesDone;
    if (holder && !servicesAnswered)
        BootLog::Warn("the analytics service did not answer within " + std::to_string(int(maxTimeDependencies)) +
                      " s: going on without it");

    BootLog::Step("waiting for remote configuration (at most " + std::to_string(int(maxTimeRequest)) + " s)");
    // A separate budget that starts only now: with the defaults, the two waits together can take
    // 10 real seconds plus 3 game seconds.
    double deadline = eng.GameTime() + maxTimeRequest;
    co_await engine::WaitUntil([&eng, deadline] {
        auto* h = GamePlayResource::Instance();
        return !h || h->DataLoaded || eng.GameTime() >= deadline;
    });
    holder = GamePlayResource::Instance();
    // Loaded data wins even when the analytics service was late. Otherwise a silent service leads
    // to the built-in tables, and a service that answered without data in time leaves the current
    // values untouched.
    if (holder && holder->DataLoaded) {
        BootLog::Step("configuration loaded");
    } else if (holder && !servicesAnswered) {
        // Nothing will fetch: the built-in tables are the only ones the save can be migrated with.
        BootLog::Step("configuration: built-in values");
        holder->SyncRemoteData(true);
    } else if (holder) {
        BootLog::Step("remote configuration did not arrive in time: going on with the values at hand");
    }

    if (auto* factory = DataFactory::Instance()) {
        BootLog::Step("loading the save");
        // Comes after the configuration is settled, since migrating the save depends on those
        // tables.
        factory->LoadDataGame();
        co_await engine::WaitUntil([] {
            auto* f = DataFactory::Instance();
            return !f || f->DataLoaded;
        });
        BootLog::Step("save loaded");
    } else {
        BootLog::Warn("no save owner in the scene: the game starts without a save");
    }

    BootLog::Step("waiting for the app-update check");
    // No time limit: the glue always ends the check (or keeps the game at a forced update).
    co_await engine::WaitUntil([] {
        auto* rova = RovaController::Instance();
        return !rova || rova->completeCkeckUpdate;
    });
    if (!RovaController::Instance()) BootLog::Warn("no SDK glue in the scene: the app-update check is skipped");
    else BootLog::Step("app-update check ended");

    BootLog::Step("loading scene " + nextScene);
    // Additive keeps this scene, and with it this routine, in place while the next one loads.
    auto op = eng.Scenes().LoadAsync(nextScene, engine::LoadMode::Additive);
    if (!op) co_return;  // unknown scene: the scene manager has logged it
    co_await engine::WaitOperation(op);
}

}  // namespace MyLoading
