// Cost of one engine frame with many waiting routines and updating components.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/Log.h"

#define ALLOCATION_COUNTER_ON  // a benchmark counts from the start
#include "support/AllocationCounter.h"

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Engine::Get().DeltaTime(); }
    engine::Routine Tick(double period) {
        for (;;) co_await engine::WaitGameSeconds(period);
    }
    engine::Routine EveryFrame() {
        for (;;) co_await engine::NextFrame();
    }
};

void BM_Frame(benchmark::State& state) {
    const int routines = int(state.range(0));
    const int components = int(state.range(1));
    engine::Engine eng;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < components; ++i) spinners.push_back(eng.CreateObject("s")->AddComponent<Spinner>());
    for (int i = 0; i < routines; ++i) {
        auto* s = spinners[size_t(i % components)];
        if (i % 2) s->StartCoroutine(s->Tick(0.05 + (i % 7) * 0.01));
        else s->StartCoroutine(s->EveryFrame());
    }
    eng.RunFrames(10);
    long before = g_allocations.load();
    for (auto _ : state) eng.Tick(1.0 / 60.0);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(g_allocations.load() - before) / double(state.iterations()));
}
BENCHMARK(BM_Frame)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
