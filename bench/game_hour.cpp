// Cost of the whole game: the real start-up chain, then an hour of simulated play by the scripted
// player of `garden --autoplay`, as `garden --headless --autoplay --seconds 3600` runs it.
// The engine has no in-memory file layer, so the data folder is a fresh folder on /dev/shm (a
// tmpfs; the system's temporary folder when that is missing).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "boot/AutoPlay.h"
#include "boot/BootScenes.h"
#include "boot/SceneNames.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "gameplay/GameplayController.h"
#include "sdk/RovaInitialization.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"

#define ALLOCATION_COUNTER_ON  // a benchmark counts from the start
#include "support/AllocationCounter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr long kMinute = 3600;  // frames
constexpr long kHour = 60 * kMinute;
constexpr long kWarmFrom = 30 * kMinute;  // allocations are counted over the second half hour

std::string MemoryFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "garden-hour-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) return made;
    return {};
}

void BM_GameHour(benchmark::State& state) {
    engine::Log::SetEchoLevel(99);  // quiet
    engine::Log::SetCapacity(100000);  // every line of the hour kept, to count the stages won
    double playSeconds = 0, allocs = 0, warmAllocs = 0, frames = 0, warmFrames = 0;
    double reads = 0, writes = 0, durable = 0, stages = 0;
    for (auto _ : state) {
        const std::string folder = MemoryFolder();
        engine::DataFolder::SetPath(folder);
        engine::Prefs::Reload();
        engine::Device::Reset();
        // The same device clock every run; it moves with the frames.
        auto clock = std::make_shared<engine::ManualWallClock>();
        engine::WallClock::Install(clock);
        services::Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
        services::Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
        {
            engine::Engine eng;
            Rova::Core::RovaInitialization::RegisterStartHooks();
            BootScenes::Start(eng);
            auto tick = [&] {
                clock->Advance(kFrame);
                eng.Tick(kFrame);
            };
            // Start-up, as garden runs it: the scripted player joins once the game scene plays.
            for (long i = 0; i < 120 * 60 && !eng.Scenes().Find(SceneNames::Game); ++i) tick();
            auto* gpc = GameplayController::Instance();
            if (!gpc) {
                state.SkipWithError("the game scene was not reached");
                break;
            }
            tick();
            gpc = GameplayController::Instance();
            gpc->GetObject().AddComponent<AutoPlay>();

            const auto files0 = engine::FileUtil::Totals();
            const long allocs0 = g_allocations.load();
            const size_t wins0 = engine::Log::Count("Stage won:");
            long warmStart = 0;
            const auto t0 = std::chrono::steady_clock::now();
            for (long f = 0; f < kHour; ++f) {
                if (f == kWarmFrom) warmStart = g_allocations.load();
                tick();
            }
            const auto t1 = std::chrono::steady_clock::now();
            const long allocsEnd = g_allocations.load();
            const auto files1 = engine::FileUtil::Totals();
            const double spent = std::chrono::duration<double>(t1 - t0).count();
            state.SetIterationTime(spent);
            playSeconds += spent;
            frames += double(kHour);
            warmFrames += double(kHour - kWarmFrom);
            allocs += double(allocsEnd - allocs0);
            warmAllocs += double(allocsEnd - warmStart);
            reads += double(files1.reads - files0.reads);
            writes += double(files1.writes - files0.writes);
            durable += double(files1.durableWrites - files0.durableWrites);
            stages += double(engine::Log::Count("Stage won:") - wins0);
        }
        services::Services::Reset();
        engine::WallClock::Install(nullptr);
        engine::DataFolder::SetPath({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    const double minutes = frames / kMinute;
    if (frames <= 0) return;
    state.counters["sim_seconds_per_second"] = frames * kFrame / playSeconds;
    state.counters["us_per_frame"] = playSeconds * 1e6 / frames;
    state.counters["allocs_per_frame"] = allocs / frames;
    state.counters["allocs_per_frame_warm"] = warmAllocs / warmFrames;
    state.counters["file_reads_per_minute"] = reads / minutes;
    state.counters["file_writes_per_minute"] = writes / minutes;
    state.counters["durable_writes_per_minute"] = durable / minutes;
    state.counters["stages_won_in_log"] = stages / double(state.iterations());
}
BENCHMARK(BM_GameHour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
