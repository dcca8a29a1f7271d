/*
 * Checks the coroutine routines that components start: when their steps run, what each kind of
 * wait reacts to, and what stops them. StartCoroutine runs a routine up to its first wait, and
 * after that the engine resumes it during frames once the wait is over. The small components here
 * hold the routines and record progress in step lists or counters. Later tests count shared_ptr
 * owners to see that a stopped or finished routine lets go of what it captured, and look at
 * routine slots that are used again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {
struct Runner : Component {
    std::vector<std::string> steps;
    // Passes through a frame wait, a game-time wait and a real-time wait, with a step noted after
    // each, so the last entry tells which wait is still pending.
    Routine Waits(double gameSeconds, double realSeconds) {
        steps.push_back("begin");
        co_await NextFrame();
        steps.push_back("frame");
        co_await WaitGameSeconds(gameSeconds);
        steps.push_back("game");
        co_await WaitRealSeconds(realSeconds);
        steps.push_back("real");
    }
    // Never ends by itself. The counter goes up once at the start and once for each frame the
    // routine is resumed.
    Routine Forever(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
    Routine Throws() {
        // Waiting first moves the exception into a frame, away from the StartCoroutine call.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine WaitFlag(bool* flag) {
        // The lambda holds just a raw pointer, so it can be written in place; the flag must
        // outlive the wait.
        co_await WaitUntil([flag] { return *flag; });
        steps.push_back("flag");
    }
    // Starts another routine while the engine is stepping routines, which the mid-frame test
    // needs.
    Routine StartsNextFrame(int* counter) {
        co_await NextFrame();
        StartCoroutine(Forever(counter));
    }
    Routine Outer(int* counter) {
        RoutineHandle inner = StartCoroutine(Waits(0.5, 0));
        co_await WaitRoutine(inner);
        steps.push_back("outer");
        (void)counter;
    }
};
struct StartsInUpdate : Runner {
    int* counter = nullptr;
    void Update() override {
        // The exchange clears counter as it is read, so only the first Update starts a routine.
        if (counter) StartCoroutine(Forever(std::exchange(counter, nullptr)));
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
    // Time scale 0 shows that this wait ignores game time. The extra sixtieth leaves one frame of
    // slack past the full second.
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
    // One step inside the start and one for each of the three frames.
    EXPECT_EQ(n, 4);
    r->StopCoroutine(h);
    r->StopCoroutine(h);  // stale: harmless
    eng.RunFrames(3);
    EXPECT_EQ(n, 4);
    EXPECT_FALSE(h.IsRunning());
    // A handle stays set after its routine ends; IsRunning is the one to ask about life.
    EXPECT_TRUE(h.IsSet());
    h = r->StartCoroutine(r->Forever(&n));
    // The start has just raised n to 5. The routine is stopped at once, without a Tick, so n stays
    // there.
    o->SetActive(false);  // hiding stops every routine of the object
    EXPECT_FALSE(h.IsRunning());
    eng.RunFrames(3);
    EXPECT_EQ(n, 5);
    // Starting on an inactive object is refused.
    Log::Clear();
    RoutineHandle refused = r->StartCoroutine(r->Forever(&n));
    // A refused start gives an unset handle and does not run even the first step, so n is
    // unchanged.
    EXPECT_FALSE(refused.IsSet());
    EXPECT_TRUE(Log::Contains("inactive"));
    EXPECT_EQ(n, 5);
}

// The failing routine was started first, yet the one after it still gets all its steps: 1 at the
// start and 3 in frames. The exception is logged and does not leave RunFrames.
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
    // A second covers the inner routine's frame, its 0.5 seconds of game time and its zero
    // real-time wait. "outer" comes last because it waits for all of that.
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
    // Asks the engine for its overall count, since the component is gone by now.
    EXPECT_EQ(eng.Routines().RunningCount(), 0u);
}

namespace {
struct Owner : Component {
    // The flag is taken by value, so the routine's own frame keeps it alive while suspended.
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
    // The flag is still false, so the routine stays suspended for these frames and depends on its
    // captures being alive.
    eng.RunFrames(3);
    *flag = true;
    eng.RunFrames(2);
    EXPECT_EQ(uses, 2);  // the local and the named predicate's copy
    // Only the test's own pointer is left: the finished routine has released its parameter and the
    // predicate's copy.
    EXPECT_EQ(flag.use_count(), 1);
}

namespace {
struct FlagOperation : AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
};
struct Waiter : Component {
    std::vector<std::string> steps;
    // Both parameters are by value because the routine goes on after the caller's temporaries are
    // gone.
    Routine OnFlag(std::shared_ptr<bool> flag, std::string name) {
        auto ready = [flag] { return *flag; };
        co_await WaitUntil(ready);
        steps.push_back(name);
    }
    Routine OnOperation(std::shared_ptr<AsyncOperation> op) {
        co_await WaitOperation(op);
        steps.push_back("operation");
    }
    Routine Follow(RoutineHandle other) {
        co_await WaitRoutine(other);
        steps.push_back("followed");
    }
    Routine Fails() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};
}  // namespace

// A wait's predicate, operation and a routine's failure are kept beside the routine and reused
// by later routines: nothing of one may show in the next.
TEST(Routines, WaitPartsAreReleasedAndNotCarriedOver) {
    Engine eng;
    auto* w = eng.CreateObject("w")->AddComponent<Waiter>();
    Log::Clear();
    w->StartCoroutine(w->Fails());
    eng.RunFrames(2);
    EXPECT_TRUE(Log::Contains("boom"));

    // Stopped while waiting: the predicate's captures go at once.
    auto first = std::make_shared<bool>(false);
    RoutineHandle h = w->StartCoroutine(w->OnFlag(first, "first"));
    eng.RunFrames(1);
    w->StopCoroutine(h);
    // No frame has run since the stop, so the release happened inside StopCoroutine.
    EXPECT_EQ(first.use_count(), 1);

    // Removes the "boom" entry, so that a failure carried over into the next routine would show up
    // as a new line.
    Log::Clear();
    auto second = std::make_shared<bool>(false);
    w->StartCoroutine(w->OnFlag(second, "second"));
    eng.RunFrames(2);
    EXPECT_TRUE(w->steps.empty());
    *second = true;
    eng.RunFrames(1);
    EXPECT_EQ(w->steps, std::vector<std::string>{"second"});
    EXPECT_FALSE(Log::Contains("Exception in routine"));
    EXPECT_EQ(second.use_count(), 1);

    auto op = std::make_shared<FlagOperation>();
    w->StartCoroutine(w->OnOperation(op));
    eng.RunFrames(2);
    // Only "second" is there: the operation is not done, and the earlier predicate, now true, must
    // not be the one consulted.
    EXPECT_EQ(w->steps.size(), 1u);
    op->done = true;
    eng.RunFrames(1);
    EXPECT_EQ(w->steps.back(), "operation");
    EXPECT_EQ(op.use_count(), 1);
    EXPECT_EQ(w->RunningCoroutineCount(), 0u);
}

TEST(Routines, WaitingOnAReusedSlotFollowsTheRightRoutine) {
    Engine eng;
    auto* w = eng.CreateObject("w")->AddComponent<Waiter>();
    // Wear the first slot so that the followed routine's slot and generation differ.
    for (int i = 0; i < 3; ++i) w->StopCoroutine(w->StartCoroutine(w->OnFlag(std::make_shared<bool>(false), "x")));
    auto flag = std::make_shared<bool>(false);
    RoutineHandle followed = w->StartCoroutine(w->OnFlag(flag, "followed routine"));
    // If the two numbers were equal, a mix-up between them inside the wait would go unnoticed.
    ASSERT_NE(followed.slot, followed.generation);
    w->StartCoroutine(w->Follow(followed));
    eng.RunFrames(3);
    EXPECT_TRUE(w->steps.empty());
    *flag = true;
    eng.RunFrames(1);  // the followed one resumes first (lower slot), its follower in the same frame
    EXPECT_EQ(w->steps, (std::vector<std::string>{"followed routine", "followed"}));
}

// A routine started while a frame is under way has had that frame's step: in a slot the frame's
// routines have yet to reach, or from an update before them, it still steps once a frame.
TEST(Routines, StartedMidFrameStepsOncePerFrame) {
    Engine eng;
    auto* r = eng.CreateObject("r")->AddComponent<Runner>();
    int fromRoutine = 0, fromUpdate = 0;
    r->StartCoroutine(r->StartsNextFrame(&fromRoutine));
    RoutineHandle spare1 = r->StartCoroutine(r->Forever(&fromRoutine));
    RoutineHandle spare2 = r->StartCoroutine(r->Forever(&fromRoutine));
    r->StopCoroutine(spare1);  // frees two slots after it, one for each start below
    r->StopCoroutine(spare2);
    // The two spares each took their first step when started, so the count begins again from zero.
    fromRoutine = 0;
    eng.CreateObject("u")->AddComponent<StartsInUpdate>()->counter = &fromUpdate;
    eng.Tick(1.0 / 60);
    // The new routine took its first step inside the start. A second step in the same frame would
    // make this 2.
    EXPECT_EQ(fromRoutine, 1);
    EXPECT_EQ(fromUpdate, 1);
    eng.RunFrames(2);
    // One from the frame of the start plus one for each of the two frames after it.
    EXPECT_EQ(fromRoutine, 3);
    EXPECT_EQ(fromUpdate, 3);
}
