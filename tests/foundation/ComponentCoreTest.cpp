/*
 * Checks the base component's helpers: restarting and stopping a coroutine through a handle,
 * reaching manager singletons, and setting the engine's time scale through static calls.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/ComponentCore.h"

using namespace engine;

namespace {
struct Looper : ComponentCore {
    RoutineHandle loop;
    int ticks = 0;
    Routine Loop() {
        for (;;) {
            // Counted before the wait, so starting the routine already adds one tick without any
            // frame.
            ++ticks;
            co_await NextFrame();
        }
    }
};
struct TestManager : engine::SceneSingleton<TestManager, ComponentCore> {};
}  // namespace

TEST(ComponentCore, RestartTwiceLeavesOneRoutine) {
    Engine eng;
    auto* l = eng.CreateObject("l")->AddComponent<Looper>();
    l->RestartCoroutine(l->loop, l->Loop());
    l->RestartCoroutine(l->loop, l->Loop());
    EXPECT_EQ(l->RunningCoroutineCount(), 1u);
    eng.RunFrames(2);
    // Two routines left running would give 2 + 2 * 2 = 6.
    EXPECT_EQ(l->ticks, 4);  // two first steps, then one routine for two frames
    l->StopOneCoroutine(l->loop);
    // Stopping an already stopped handle must be harmless.
    l->StopOneCoroutine(l->loop);
    EXPECT_EQ(l->RunningCoroutineCount(), 0u);
}

TEST(ComponentCore, AccessorsReachTheLiveManagerOrLog) {
    Engine eng;
    auto* l = eng.CreateObject("l")->AddComponent<Looper>();
    Log::Clear();
    // Asking for a manager that does not exist gives null and a log line, so callers have to check
    // the result.
    EXPECT_EQ(l->ads(), nullptr);
    EXPECT_TRUE(Log::Contains("AdsController asked for before it woke up"));
    Object* m = eng.CreateObject("Manager");
    auto* s = m->AddComponent<TestManager>();
    EXPECT_EQ(FindSingleton<TestManager>("TestManager"), s);
    m->Destroy();
    // The slot is checked after a tick has let the destruction finish; a pointer left there would
    // dangle.
    eng.Tick(0.01);
    EXPECT_EQ(SingletonSlot<TestManager>::instance, nullptr);
}

TEST(ComponentCore, TimeScaleIsTheEngines) {
    Engine eng;
    ComponentCore::SetTimeScale(0);
    EXPECT_EQ(eng.TimeScale(), 0.f);
    EXPECT_EQ(ComponentCore::TimeScale(), 0.f);
}
