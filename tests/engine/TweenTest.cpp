/*
 * Exercises the tween manager by stepping a real engine a fixed 0.1 s at a time and comparing what
 * tweens wrote to values, objects or counters with sums worked out by hand. The fixture owns one
 * engine and the manager bound to it, and tween callbacks append to a shared vector whose last
 * entry is the current tween value. A tween advances when frames run, so a test creates and
 * configures tweens first, runs frames, then reads. Handles are kept past the end of their tweens
 * on purpose, to check that a stale one reads as inactive and does nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"

using namespace engine;

namespace {
// 0.1 has no exact binary form, so values part way through a tween are compared with a tolerance.
constexpr double kDt = 0.1;

struct TweenFixture : ::testing::Test {
    std::vector<float> values;  // before the engine: tween callbacks write here
    Engine eng;
    // Must stay below eng: members are built in declaration order, and this reference is obtained
    // from the engine.
    TweenManager& tw = TweenManager::For(eng);
    // Running from 0 to 1 with linear ease makes each written value equal to elapsed time divided
    // by duration, so 0.3 s into a 1 s tween reads 0.3.
    Tween Linear01(double duration = 1.0) {
        return tw.Value(0, 1, duration, [this](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    }
    // The fallback of -1 lies outside the 0 to 1 range of Linear01, so a callback that never ran
    // cannot be mistaken for a tween at its start.
    float Last() const { return values.empty() ? -1.f : values.back(); }
};
}  // namespace

TEST_F(TweenFixture, RealTimeTweenFinishesWhileGameTimeIsPaused) {
    bool realDone = false, gameDone = false;
    tw.Call(1.0, [&] { realDone = true; }).SetRealTime();
    tw.Call(1.0, [&] { gameDone = true; });
    eng.SetTimeScale(0);
    // Eleven frames give 1.1 s of real time but no game time, enough to end the first call and
    // leave the second at zero.
    eng.RunFrames(11, kDt);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);  // stands still at scale 0
    eng.SetTimeScale(1);
    eng.RunFrames(11, kDt);
    EXPECT_TRUE(gameDone);
}

TEST_F(TweenFixture, MadeDuringAFrameStartsOnTheNextAndDefaultEaseIsOutQuad) {
    // No ease is set here, so the 7.5 expected below depends on the default curve; linear would
    // give 5.
    auto t = tw.Value(0, 10, 1.0, [this](float v) { values.push_back(v); });
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    eng.RunFrames(5, kDt);
    EXPECT_NEAR(Last(), 7.5f, 1e-3f);  // out-quad at half way: 0.75
    eng.RunFrames(5, kDt);
    EXPECT_FLOAT_EQ(Last(), 10.f);
    // A finished tween is dropped by default, which is why its handle turns inactive without a
    // Kill.
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenEase, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Expected values follow from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, InOutCubic
    // at 0.25 is 4 * 0.25^3 = 0.0625, InOutSine at 0.25 is (1 - cos(pi/4)) / 2 = 0.1464466, and
    // OutSine at 1/3 is sin(pi/6) = 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutSine, 1.f / 3, 0.5f},
    };
    for (auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
    // The ends have to come out as 0 and 1, otherwise a finished tween would stop beside its
    // target value. The input 2 stands for a time past the end.
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutCubic, Ease::InOutSine}) {
        EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
        EXPECT_FLOAT_EQ(EaseValue(e, 2), 1);  // clamped
    }
}

TEST_F(TweenFixture, CustomCurveIsEvaluatedAtTheFraction) {
    // A step curve shows that the function's result is used as it is: fraction 0.4 gives 0 and
    // fraction 0.6 gives 100. Both samples keep clear of the jump at 0.5, where rounding could
    // decide the outcome.
    tw.Value(0, 100, 1.0, [this](float v) { values.push_back(v); }).SetEase([](float t) { return t < 0.5f ? 0.f : 1.f; });
    eng.RunFrames(4, kDt);
    EXPECT_FLOAT_EQ(Last(), 0.f);
    eng.RunFrames(2, kDt);
    EXPECT_FLOAT_EQ(Last(), 100.f);
}

TEST_F(TweenFixture, PathReportsWaypointsInOrderAndEndsOnTheLastPoint) {
    Object* o = eng.CreateObject("walker");
    o->SetLocalPosition({0, 0, 0});
    std::vector<int> reached;
    int completions = 0;
    // The walker already stands on point 0; the four legs are 1 long each.
    auto t = tw.MovePath(o, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, 4.0)
                 .SetEase(Ease::Linear)
                 .OnWaypoint([&](int i) { reached.push_back(i); })
                 .OnComplete([&] { ++completions; });
    // The path is 4 long and takes 4 s, so one frame moves the walker 0.1. Point 0 is reported on
    // this first step even though it took no travel to reach.
    eng.RunFrames(1, kDt);
    EXPECT_EQ(reached, std::vector<int>{0});
    EXPECT_NEAR(o->LocalPosition().x, 0.1f, 1e-4f);
    eng.RunFrames(14, kDt);  // 1.5 s: half way along the second leg
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_NEAR(o->LocalPosition().y, 0.5f, 1e-4f);
    // This scale belongs to the one tween; the engine's clock keeps running during the next twenty
    // frames, yet the walker must not move.
    t.SetTimeScale(0);  // held, as a frozen enemy
    eng.RunFrames(20, kDt);
    EXPECT_NEAR(o->LocalPosition().y, 0.5f, 1e-4f);
    t.SetTimeScale(2);
    // Twenty frames at double speed are worth 4 s, more than the 2.5 s left, so the remaining
    // points are passed and the completion must still be reported once.
    eng.RunFrames(20, kDt);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o->LocalPosition(), Vec3(0, 0, 0));
}

TEST_F(TweenFixture, PathStepPassingSeveralPointsReportsEachOnce) {
    Object* o = eng.CreateObject("walker");
    std::vector<int> reached;
    tw.MovePath(o, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.3).SetEase(Ease::Linear).OnWaypoint([&](int i) {
        reached.push_back(i);
    });
    // One 1 s step overshoots the whole 0.3 s path. No waypoint may be skipped or reported twice,
    // and the object must land on the last point and not beyond it.
    eng.Tick(1.0);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(o->LocalPosition(), Vec3(3, 0, 0));
}

TEST_F(TweenFixture, YoyoRunsBackAndRestartJumpsToTheStart) {
    int done = 0;
    // Two yoyo loops mean one run out and one run back, 2 s in total.
    Linear01().SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    eng.RunFrames(5, kDt);
    EXPECT_NEAR(Last(), 0.5f, 1e-4f);
    eng.RunFrames(3, kDt);
    EXPECT_NEAR(Last(), 0.8f, 1e-4f);
    // At 1.2 s the second loop is 0.2 s old, so the value is 1 - 0.2 = 0.8.
    eng.RunFrames(4, kDt);  // 1.2 s: on the way back
    EXPECT_NEAR(Last(), 0.8f, 1e-4f);
    eng.RunFrames(10, kDt);
    EXPECT_NEAR(Last(), 0.f, 1e-4f);
    // The completion belongs to the whole set of loops, so it counts 1 and not 2.
    EXPECT_EQ(done, 1);

    values.clear();
    // A loop count of -1 repeats without end. After 3.3 s three loops are complete and the fourth
    // stands at 0.3, having jumped back to 0 each time.
    auto forever = Linear01().SetLoops(-1, LoopType::Restart);
    eng.RunFrames(33, kDt);  // 3.3 s
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_EQ(forever.CompletedLoops(), 3);
    EXPECT_NEAR(Last(), 0.3f, 1e-3f);
}

TEST_F(TweenFixture, KillStopsAndKillWithCompleteJumpsToTheEnd) {
    int done = 0;
    auto a = Linear01().OnComplete([&] { ++done; });
    eng.RunFrames(3, kDt);
    // A plain Kill leaves the value where it was, at 0.3 after three frames, and does not run the
    // completion.
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    eng.RunFrames(20, kDt);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(Last(), 0.3f, 1e-4f);

    auto b = Linear01().OnComplete([&] { ++done; });
    eng.RunFrames(3, kDt);
    // Kill(true) writes the end value and runs the completion before it returns; no frame runs
    // between this call and the checks.
    b.Kill(true);
    EXPECT_FLOAT_EQ(Last(), 1.f);
    EXPECT_EQ(done, 1);
    b.Kill(true);  // stale: nothing happens
    // Setters on a stale handle still chain but attach nothing. Had this callback been taken and
    // run, done would read 11.
    b.SetEase(Ease::InQuad).OnComplete([&] { done += 10; });
    eng.RunFrames(20, kDt);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, KeptTweenStaysActiveUntilKilledAndCanRestart) {
    int done = 0;
    // With auto-kill off the tween stays in the manager after its 0.5 s, complete but not playing,
    // so the same handle can run it again.
    auto t = Linear01(0.5).SetAutoKill(false).OnComplete([&] { ++done; });
    eng.RunFrames(6, kDt);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    // Two frames after the restart are 0.2 s of 0.5 s, which reads 0.4. The completion survives
    // the first run and fires again at the end of the second, hence done == 2 below.
    eng.RunFrames(2, kDt);
    EXPECT_NEAR(Last(), 0.4f, 1e-4f);
    eng.RunFrames(4, kDt);
    EXPECT_EQ(done, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenFixture, PauseHoldsAndPlayGoesOn) {
    auto t = Linear01();
    eng.RunFrames(2, kDt);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    eng.RunFrames(5, kDt);
    EXPECT_NEAR(Last(), 0.2f, 1e-4f);
    // The tween goes on from 0.2, so one frame gives 0.3. Time spent paused is not caught up;
    // otherwise the value would be 0.8.
    t.Play();
    eng.RunFrames(1, kDt);
    EXPECT_NEAR(Last(), 0.3f, 1e-4f);
}

TEST_F(TweenFixture, LinkIsOffByDefaultAndALinkedTweenDiesWithItsObject) {
    Object* owner = eng.CreateObject("owner");
    int linkedDone = 0, freeDone = 0;
    auto linked = tw.Call(1.0, [&] { ++linkedDone; }).LinkTo(owner);
    // SetTarget names the object the tween belongs to but does not tie their lifetimes together;
    // LinkTo does that.
    auto loose = tw.Call(1.0, [&] { ++freeDone; }).SetTarget(owner);
    owner->SetActive(false);  // plain link: being switched off does not matter
    eng.RunFrames(2, kDt);
    EXPECT_TRUE(linked.IsPlaying());
    owner->Destroy();
    // With the two frames before, this makes 1.4 s, past the 1 s delay of both calls. The linked
    // one must therefore have been dropped, not merely delayed.
    eng.RunFrames(12, kDt);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(linkedDone, 0);
    EXPECT_EQ(freeDone, 1);  // not linked: runs whatever happened to the object
}

TEST_F(TweenFixture, LinkModesPauseOrKillWhileTheObjectIsOff) {
    Object* a = eng.CreateObject("a");
    Object* b = eng.CreateObject("b");
    // PauseOnDisable keeps the tween and its progress: 0.2 before, 0.2 after five frames switched
    // off, 0.3 one frame after the object is back on. KillOnDisable ends its tween for good.
    auto paused = tw.Value(0, 1, 1.0, [this](float v) { values.push_back(v); }).SetEase(Ease::Linear).LinkTo(a, LinkMode::PauseOnDisable);
    auto killed = tw.Call(1.0, [] {}).LinkTo(b, LinkMode::KillOnDisable);
    eng.RunFrames(2, kDt);
    a->SetActive(false);
    b->SetActive(false);
    eng.RunFrames(5, kDt);
    EXPECT_TRUE(paused.IsActive());
    EXPECT_NEAR(Last(), 0.2f, 1e-4f);
    EXPECT_FALSE(killed.IsActive());
    a->SetActive(true);
    eng.RunFrames(1, kDt);
    EXPECT_NEAR(Last(), 0.3f, 1e-4f);
}

TEST_F(TweenFixture, ObjectTweensMoveScaleAndDieWithTheirTarget) {
    Object* parent = eng.CreateObject("parent");
    parent->SetPosition({10, 0, 0});
    Object* o = eng.CreateObject("o", parent);
    // Move takes a world position. With the parent at x 10, a tween that wrote the target as a
    // local position would leave the object at x 30.
    tw.Move(o, {20, 5, 0}, 0.5);
    tw.Scale(o, 2.f, 0.5).SetEase(Ease::OutCubic);
    eng.RunFrames(6, kDt);
    EXPECT_EQ(o->Position(), Vec3(20, 5, 0));
    EXPECT_EQ(o->LocalScale(), Vec3(2, 2, 2));

    tw.MoveLocal(o, {0, 0, 0}, 1.0);
    auto s = tw.Scale(o, 1.f, 1.0);
    // Both tweens are found through the object although neither called SetTarget: Move, Scale and
    // the like set it themselves. The result is the number of tweens killed.
    EXPECT_EQ(tw.KillTweensOf(o), 2);
    EXPECT_FALSE(s.IsActive());

    auto m = tw.MoveLocal(o, {1, 1, 0}, 1.0);
    // Tweens made for an object end with it without any LinkTo, unlike a plain Call.
    o->Destroy();
    eng.RunFrames(3, kDt);
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST_F(TweenFixture, CallbacksMayKillAndStartTweens) {
    Tween next;
    int seen = 0;
    auto first = tw.Call(0.2, [&] {
        // Adds a tween while the manager is updating. The first call ends at 0.2 s, so the new one
        // is still waiting after three frames and has run after six.
        next = tw.Call(0.2, [&] { ++seen; });
    });
    // Declared before the assignment because the callback captures it by reference and kills the
    // tween through it, from inside its own update.
    Tween self;
    self = tw.Value(0, 1, 1.0, [&](float) { self.Kill(); ++seen; });
    eng.RunFrames(3, kDt);
    EXPECT_TRUE(next.IsActive());
    EXPECT_FALSE(self.IsActive());
    eng.RunFrames(3, kDt);
    // One count comes from the self-killing tween, whose callback must not run a second time, and
    // one from the nested call.
    EXPECT_EQ(seen, 2);
}

TEST_F(TweenFixture, ThrowingCallbackIsLoggedAndOthersGoOn) {
    // The log is shared by the whole process, so lines from earlier tests have to go before its
    // content is checked.
    Log::Clear();
    // Made before the well-behaved call and due in the same frame, so the exception has to be
    // caught for each callback separately or the second one would be lost.
    tw.Call(0.1, [] { throw std::runtime_error("bad"); });
    bool other = false;
    tw.Call(0.1, [&] { other = true; });
    eng.RunFrames(2, kDt);
    EXPECT_TRUE(other);
    EXPECT_TRUE(Log::Contains("Tween callback failed: bad"));
}

TEST(TweenManagerLife, OneManagerPerEngineAndStaleHandlesAfterIt) {
    // Declared outside the block so that the handle outlives both the engine and its manager.
    Tween old;
    {
        Engine eng;
        // Find only looks up and gives null when there is no manager yet; For creates one on first
        // use and returns the same one afterwards.
        EXPECT_EQ(TweenManager::Find(eng), nullptr);
        auto& a = TweenManager::For(eng);
        EXPECT_EQ(&a, &TweenManager::Current());
        EXPECT_EQ(TweenManager::Find(eng), &a);
        old = a.Call(5.0, [] {});
        EXPECT_TRUE(old.IsActive());
    }
    EXPECT_FALSE(old.IsActive());
    // The new engine may occupy the storage of the destroyed one, so an entry left under the old
    // address would show up here as a manager.
    Engine fresh;
    EXPECT_EQ(TweenManager::Find(fresh), nullptr);
    EXPECT_EQ(TweenManager::For(fresh).ActiveCount(), 0u);
}

TEST_F(TweenFixture, MissingObjectLogsAndGivesAnEmptyHandle) {
    Log::Clear();
    auto t = tw.Move(nullptr, {1, 1, 0}, 1.0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Log::Contains("[Tween] Move without an object"));
}

TEST_F(TweenFixture, DelayedCallKeepsItsFunctionWhenAnOnCompleteIsAdded) {
    std::vector<std::string> order;
    // Call's function and the completion are held separately, so adding one does not replace the
    // other, and the function runs first.
    auto t = tw.Call(0.3, [&] { order.push_back("call"); }).OnComplete([&] { order.push_back("complete"); });
    eng.RunFrames(2, kDt);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(t.IsActive());
    eng.RunFrames(1, kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"call", "complete"}));
}

// Ended tweens' memory serves new ones; a handle kept from before must not reach the new tween.
TEST_F(TweenFixture, AHandleToAnEndedTweenNeverControlsTheTweenThatReusesItsMemory) {
    auto held = std::make_shared<int>(1);
    Tween old = Linear01(0.2).OnComplete([held] {});
    eng.RunFrames(4, kDt);
    EXPECT_FALSE(old.IsActive());
    // The test's own pointer is the one reference left. The handle is still in scope, so a handle
    // alone must not keep a tween's captures alive.
    EXPECT_EQ(held.use_count(), 1);  // an ended tween lets go of its callbacks

    values.clear();
    Tween fresh = Linear01(1.0);
    // If the old handle reached the new tween, any of these three calls would stop it, and it
    // could not arrive at 1 below.
    old.Kill();
    old.Pause();
    old.SetTimeScale(0);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsComplete());
    EXPECT_TRUE(fresh.IsPlaying());
    eng.RunFrames(11, kDt);
    EXPECT_FLOAT_EQ(Last(), 1.f);
    EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenFixture, AnEndingTweensCallbackMayStartAndKillTweensWhileItsStateIsTakenBack) {
    // The completion's captured object starts a tween as it is destroyed, during the clean-up.
    struct StartsOnDestroy {
        TweenManager* tw;
        std::vector<float>* out;
        bool armed = false;
        ~StartsOnDestroy() {
            // The temporary that make_shared copies from is destroyed too. It is unarmed, so it
            // starts nothing.
            if (!armed) return;
            // Copies the out pointer into the callback instead of capturing this, because the
            // object is gone by the time the tween runs.
            tw->Value(0, 5, 0.1, [o = out](float v) { o->push_back(v); }).SetEase(Ease::Linear);
            tw->KillTweensOf(this);  // nothing of its own: only the clean-up runs again, inside the first
        }
    };
    auto guard = std::make_shared<StartsOnDestroy>(StartsOnDestroy{&tw, &values});
    guard->armed = true;
    Linear01(0.1).OnComplete([guard] {});
    // Leaves the completion callback as the last owner, so the destructor runs exactly when the
    // ended tween releases its callbacks.
    guard.reset();
    eng.RunFrames(1, kDt);  // the tween ends; its callback goes and starts the next one
    EXPECT_FLOAT_EQ(Last(), 1.f);
    values.clear();
    eng.RunFrames(2, kDt);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(Last(), 5.f);
}
