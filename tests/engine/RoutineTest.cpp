#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {
struct Runner : Component {
    std::vector<std::string> steps;
    Routine Waits(double gameSeconds, double realSeconds) {
        steps.push_back("begin");
        co_await NextFrame();
        steps.push_back("frame");
        co_await WaitGameSeconds(gameSeconds);
        steps.push_back("game");
        co_await WaitRealSeconds(realSeconds);
        steps.push_back("real");
    }
    Routine Forever(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine WaitFlag(bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        steps.push_back("flag");
    }
    Routine Outer(int* counter) {
        RoutineHandle inner = StartCoroutine(Waits(0.5, 0));
        co_await WaitRoutine(inner);
        steps.push_back("outer");
        (void)counter;
    }
};
}  // namespace

TEST(Routines, FirstStepRunsInsideStartThenWaitsPerClock) {
    Engine eng;
    auto* r = eng.CreateObject("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Waits(1.0, 1.0));
    EXPECT_EQ(r->steps, std::vector<std::string>{"begin"});
    eng.Tick(1.0 / 60);
    EXPECT_EQ(r->steps.back(), "frame");
    eng.SetTimeScale(0);
    eng.RunFor(5);
    EXPECT_EQ(r->steps.back(), "frame");  // game time stands still
    eng.SetTimeScale(1);
    eng.RunFor(1.0);
    EXPECT_EQ(r->steps.back(), "game");
    eng.SetTimeScale(0);  // the real-time wait runs on regardless
    eng.RunFor(1.0 + 1.0 / 60);
    EXPECT_EQ(r->steps.back(), "real");
    EXPECT_EQ(r->RunningCoroutineCount(), 0u);
}

TEST(Routines, StopByHandleStaleHandleAndDeactivation) {
    Engine eng;
    Object* o = eng.CreateObject("r");
    auto* r = o->AddComponent<Runner>();
    int n = 0;
    RoutineHandle h = r->StartCoroutine(r->Forever(&n));
    eng.RunFrames(3);
    EXPECT_EQ(n, 4);
    r->StopCoroutine(h);
    r->StopCoroutine(h);  // stale: harmless
    eng.RunFrames(3);
    EXPECT_EQ(n, 4);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(h.IsSet());
    h = r->StartCoroutine(r->Forever(&n));
    o->SetActive(false);  // hiding stops every routine of the object
    EXPECT_FALSE(h.IsRunning());
    eng.RunFrames(3);
    EXPECT_EQ(n, 5);
    // Starting on an inactive object is refused.
    Log::Clear();
    RoutineHandle refused = r->StartCoroutine(r->Forever(&n));
    EXPECT_FALSE(refused.IsSet());
    EXPECT_TRUE(Log::Contains("inactive"));
    EXPECT_EQ(n, 5);
}

TEST(Routines, ExceptionEndsOnlyThatRoutine) {
    Engine eng;
    auto* r = eng.CreateObject("r")->AddComponent<Runner>();
    int n = 0;
    r->StartCoroutine(r->Throws());
    r->StartCoroutine(r->Forever(&n));
    Log::Clear();
    eng.RunFrames(3);
    EXPECT_TRUE(Log::Contains("boom"));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(r->RunningCoroutineCount(), 1u);
}

TEST(Routines, ConditionAndNestedRoutineWaits) {
    Engine eng;
    auto* r = eng.CreateObject("r")->AddComponent<Runner>();
    bool flag = false;
    r->StartCoroutine(r->WaitFlag(&flag));
    eng.RunFrames(5);
    EXPECT_TRUE(r->steps.empty());
    flag = true;
    eng.Tick(0.01);
    EXPECT_EQ(r->steps, std::vector<std::string>{"flag"});
    r->steps.clear();
    int n = 0;
    r->StartCoroutine(r->Outer(&n));
    eng.RunFor(1.0);
    ASSERT_FALSE(r->steps.empty());
    EXPECT_EQ(r->steps.back(), "outer");
}

TEST(Routines, DestroyingOwnerStopsRoutines) {
    Engine eng;
    Object* o = eng.CreateObject("r");
    auto* r = o->AddComponent<Runner>();
    int n = 0;
    r->StartCoroutine(r->Forever(&n));
    o->Destroy();
    eng.RunFrames(3);
    EXPECT_EQ(eng.Routines().RunningCount(), 0u);
}

namespace {
struct Owner : Component {
    Routine HoldsSharedState(std::shared_ptr<bool> flag, long* seenUses) {
        auto local = std::make_shared<int>(7);
        // Predicates that own captures are named first (see CheckPredicateTemporary).
        auto ready = [flag, local] { return *flag && *local == 7; };
        co_await WaitUntil(ready);
        *seenUses = local.use_count();
    }
};
}  // namespace

TEST(Routines, NamedPredicateKeepsItsCapturesAlive) {
    Engine eng;
    auto* o = eng.CreateObject("o")->AddComponent<Owner>();
    auto flag = std::make_shared<bool>(false);
    long uses = 0;
    o->StartCoroutine(o->HoldsSharedState(flag, &uses));
    eng.RunFrames(3);
    *flag = true;
    eng.RunFrames(2);
    EXPECT_EQ(uses, 2);  // the local and the named predicate's copy
    EXPECT_EQ(flag.use_count(), 1);
}
