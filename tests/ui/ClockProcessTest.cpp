/*
 * Checks a countdown clock that shows whole seconds, shrinks a fill image and calls back once at
 * the end. SetupData starts it and displays one second less than it was given, so the last second
 * is spent showing 0. It runs on game time and only while its object is active. A new SetupData
 * replaces the running countdown together with its callback.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/ClockProcess.h"

using namespace engine;

namespace {
// An eighth of a second is exact in binary, so the steps add up to whole seconds without rounding
// and the checks can sit right on a boundary.
constexpr double kStep = 0.125;

struct ClockFixture : ::testing::Test {
    int calls = 0, otherCalls = 0;  // outlive the engine
    Engine eng;
    ClockProcess* clock = nullptr;
    Image* prg = nullptr;
    Text* txt = nullptr;

    void SetUp() override {
        Log::Clear();
        Object* o = eng.CreateObject("ClockProcess");
        clock = o->AddComponent<ClockProcess>();
        prg = eng.CreateObject("Prg", o)->AddComponent<Image>();
        txt = eng.CreateObject("Txt", o)->AddComponent<Text>();
        clock->Prg = prg;
        clock->Txt = txt;
    }
    std::string Shown() const { return txt->GetText(); }
};
}  // namespace

TEST_F(ClockFixture, SevenSecondsShowSixAtOnceAndCallBackSevenGameSecondsLater) {
    clock->SetupData(7, [this] { ++calls; });
    EXPECT_EQ(Shown(), "6");
    EXPECT_FLOAT_EQ(prg->FillAmount(), 6.f / 7.f);
    eng.RunFor(1, kStep);
    EXPECT_EQ(Shown(), "5");
    eng.RunFor(5, kStep);
    EXPECT_EQ(Shown(), "0");
    EXPECT_FLOAT_EQ(prg->FillAmount(), 0.f);
    // 6.875 s in total, one step short of the end.
    eng.RunFor(0.875, kStep);
    EXPECT_EQ(calls, 0);  // 0 stays up for the last second
    eng.RunFor(0.125, kStep);
    EXPECT_EQ(calls, 1);
    eng.RunFor(3, kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockFixture, StandsStillWhileGameTimeIsPaused) {
    clock->SetupData(3, [this] { ++calls; });
    eng.SetTimeScale(0);
    // Ten seconds of frames at time scale 0 use up none of the three seconds.
    eng.RunFor(10, kStep);
    EXPECT_EQ(Shown(), "2");
    eng.SetTimeScale(1);
    eng.RunFor(3, kStep);
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockFixture, ZeroOrLessCallsBackAtOnce) {
    for (int seconds : {0, -4}) {
        clock->SetupData(seconds, [this] { ++calls; });
    }
    // No frame has run, so both calls came from inside SetupData. Time keeps the value as given,
    // even a negative one.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(clock->Time, -4);
}

TEST_F(ClockFixture, ANewCountdownReplacesTheRunningOne) {
    clock->SetupData(5, [this] { ++calls; });
    eng.RunFor(2, kStep);
    clock->SetupData(2, [this] { ++otherCalls; });
    EXPECT_EQ(clock->TimeStart, 2);
    EXPECT_EQ(Shown(), "1");
    // Goes well past the 5 s mark at which the replaced countdown would have ended.
    eng.RunFor(10, kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(otherCalls, 1);
}

TEST_F(ClockFixture, CallbackMayStartTheNextCountdown) {
    clock->SetupData(1, [this] {
        ++calls;
        // Restarts the clock from within its own callback: finishing the first countdown must not
        // wipe out the one just set up.
        clock->SetupData(2, [this] { ++otherCalls; });
    });
    eng.RunFor(1, kStep);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(), "1");
    eng.RunFor(2, kStep);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ClockFixture, HidingTheClockStopsItsCountdown) {
    clock->SetupData(3, [this] { ++calls; });
    clock->GetObject().SetActive(false);
    eng.RunFor(5, kStep);
    clock->GetObject().SetActive(true);
    eng.RunFor(5, kStep);
    // Showing the clock again does not resume it: the callback is lost and the label stays where
    // it stopped.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Shown(), "2");
}

TEST_F(ClockFixture, SetUpWhileHiddenSaysSoAndDoesNotRun) {
    clock->GetObject().SetActive(false);
    clock->SetupData(3, [this] { ++calls; });
    EXPECT_EQ(Log::Count("[ClockProcess] ClockProcess is hidden"), 1u);
    // Activation alone starts nothing; SetupData has to be called while the clock is visible.
    clock->GetObject().SetActive(true);
    eng.RunFor(5, kStep);
    EXPECT_EQ(calls, 0);
}
