// Cost of the busiest combat frame: twelve high-level plants shooting at the largest wave on the
// path with their bullets in flight, and of a minute of such play.
#include <benchmark/benchmark.h>

#include "support/AttackKit.h"

#define ALLOCATION_COUNTER_ON  // a benchmark counts from the start
#include "support/AllocationCounter.h"

namespace {

constexpr int kMinute = 3600;  // frames

// Minutes of play with the wave kept full, so spawning, hits, deaths, gold and the pool round
// trips are all in the bill.
void BM_CombatMinute(benchmark::State& state) {
    engine::Engine eng;
    attack_kit::BusyCombat s(eng);
    // The pools and the skeletons' call logs grow to what the busiest minute needs; measure after.
    long warmAllocs = 0;
    int warmMinutes = 0;
    for (long spent = 1; spent > 0 && warmMinutes < 20; ++warmMinutes) {
        const long before = g_allocations.load();
        s.Play(kMinute);
        s.EndRound();
        spent = g_allocations.load() - before;
        warmAllocs += spent;
    }

    long kills = 0, allocs = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        s.Play(kMinute);
        allocs += g_allocations.load() - before;
        state.PauseTiming();
        kills += s.EndRound();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["warmup_minutes"] = warmMinutes;
    state.counters["warmup_allocs"] = double(warmAllocs);
    state.counters["allocs_per_minute"] = benchmark::Counter(double(allocs) / n);
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs) / n / kMinute);
    state.counters["kills_per_minute"] = benchmark::Counter(double(kills) / n);
    // Simulated seconds played per second of measured time.
    state.counters["sim_seconds_per_second"] = benchmark::Counter(n * kMinute / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CombatMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
