/*
 * Exercises the boot and loading components one by one on simulated time, then chains them in a
 * full scene switch. Each test builds its own Engine, so scenes and objects start fresh, and time
 * moves only when the test runs or ticks the engine. FinishBar takes no bar: it reaches the one
 * that has subscribed, and the tests then watch the fill and the callback. The log and
 * OnlyActiveScene::sceneActive are static and outlive an engine, so tests that touch them clear
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/CanvasFit.h"
#include "boot/ChangeScene.h"
#include "boot/OnlyActiveScene.h"
#include "boot/DestroyScreneLoading.h"
#include "boot/FakeLoadingProgress.h"
#include "boot/LoadingScene.h"
#include "boot/LoadingText.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Text.h"

using engine::Engine;

namespace {

// Also the margin around deadlines: time moves in whole frames, so an effect due at 0.5 s is
// checked one frame before and one frame after.
constexpr double kFrame = 1.0 / 60.0;

// Width over height decides the match: 1080/1920 = 0.5625 and 1000/1800 = 0.556 give 0, while
// 1200/2000 = 0.6 and 1536/2048 = 0.75 give 1. The switch therefore lies above 0.5625 and no
// higher than 0.6.
TEST(LoadingKit, CanvasKeepsItsHeightOnlyOnWideScreens) {
    struct Case {
        int w, h;
        float match;
    };
    for (Case c : {Case{1080, 1920, 0.f}, Case{1536, 2048, 1.f}, Case{1200, 2000, 1.f}, Case{1000, 1800, 0.f}}) {
        Engine eng;
        // FitWideScreen is handed only the scaler, so the size must be on Screen before the call.
        engine::Screen::SetSize(c.w, c.h);
        auto* scaler = eng.CreateObject("Canvas")->AddComponent<engine::CanvasScaler>();
        CanvasFit::FitWideScreen(scaler);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.w << "x" << c.h;
    }
    CanvasFit::FitWideScreen(nullptr);  // no scaler: nothing to fit
}

TEST(LoadingKit, BarFillsToSeventyPercentInTenSecondsThenToFullInHalfASecond) {
    Engine eng;
    engine::Object* obj = eng.CreateObject("Bar");
    auto* fill = obj->AddComponent<engine::Image>();
    auto* bar = obj->AddComponent<MyLoading::FakeLoadingProgress>();
    bar->slider = fill;
    // Two spare frames let the ten-second fill land on its end value; the bar then rests at 0.7
    // until FinishBar is called.
    eng.RunFor(10 + 2 * kFrame);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.7f);

    bool done = false;
    // The callback writes to a local by reference, so done has to outlive the frames run below.
    MyLoading::LoadingScene::FinishBar([&] { done = true; });
    eng.RunFor(0.5 - kFrame);
    EXPECT_FALSE(done);
    // Brings the total to 0.5 s plus one frame, just past the deadline.
    eng.RunFor(2 * kFrame);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f);
}

TEST(LoadingKit, BarFinishesFromWhereverItIs) {
    Engine eng;
    engine::Object* obj = eng.CreateObject("Bar");
    auto* fill = obj->AddComponent<engine::Image>();
    obj->AddComponent<MyLoading::FakeLoadingProgress>()->slider = fill;
    // Two seconds in, the bar is still on its way to 0.7. Only bounds are checked, so the test
    // does not depend on the shape of the fill curve.
    eng.RunFor(2);
    float early = fill->FillAmount();
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, 0.7f);
    bool done = false;
    MyLoading::LoadingScene::FinishBar([&] { done = true; });
    // The same half second is enough from this lower level: the finish is set by duration, not by
    // a fixed speed.
    eng.RunFor(0.5 + 2 * kFrame);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f);
}

TEST(LoadingKit, WithoutABarTheLoadingSceneGoesOnAtOnce) {
    Engine eng;
    // A matching line left by an earlier test would satisfy the Contains check below.
    engine::Log::Clear();
    bool done = false;
    MyLoading::LoadingScene::FinishBar([&] { done = true; });  // nobody subscribed
    // No frame has run since the call, so the callback must have come from inside FinishBar.
    EXPECT_TRUE(done);
    EXPECT_TRUE(engine::Log::Contains("no loading bar in the scene"));
}

TEST(LoadingKit, BarWithoutFillImageStillCallsBackAfterTheDuration) {
    Engine eng;
    auto* bar = eng.CreateObject("Bar")->AddComponent<MyLoading::FakeLoadingProgress>();
    // The bar begins a fill on its own, so a frame passes before LoadingPlay is called on top of
    // it.
    eng.Tick(kFrame);
    bool done = false;
    bar->LoadingPlay(1, 0.5f, [&] { done = true; });
    eng.RunFor(0.5 - kFrame);
    EXPECT_FALSE(done);
    eng.RunFor(2 * kFrame);
    EXPECT_TRUE(done);
}

TEST(LoadingKit, LoadingLabelCyclesItsDotsEveryThreeTenths) {
    Engine eng;
    engine::Object* obj = eng.CreateObject("Label");
    auto* text = obj->AddComponent<engine::Text>();
    obj->AddComponent<MyLoading::LoadingText>();  // takes its own object's label
    // No frame has run yet: adding the component is enough to set the first text.
    EXPECT_EQ(text->GetText(), "Loading.");
    EXPECT_GE(text->GetColor().b, 0.5f);
    std::vector<std::string> seen;
    for (double t : {0.3, 0.6, 0.9}) {
        // The targets are absolute times, so overshoot does not add up from one reading to the
        // next. The tiny margin puts each reading just past the change, and steps of 0.01 s are
        // far too short to skip a 0.3 s stage.
        eng.RunUntil([&] { return eng.RealTime() >= t + 1e-6; }, 2, 0.01);
        seen.push_back(text->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading..", "Loading...", "Loading."}));
}

TEST(LoadingKit, RemovalWithAnEmptyListStillCompletes) {
    Engine eng;
    eng.Scenes().Register("Keep", [](engine::Scene&) { Engine::Get().CreateObject("kept"); });
    eng.Scenes().Load("Keep");
    auto* remover = eng.CreateObject("Remover")->AddComponent<MyLoading::DestroyScreneLoading>();
    remover->destroyOnStart = true;
    // Counters rather than flags, so an event that fires twice fails the test too.
    int started = 0, completed = 0;
    remover->startEvent.Add([&] { ++started; });
    remover->completeEvent.Add([&] { ++completed; });
    eng.RunFor(1.1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_NE(eng.Scenes().Find("Keep"), nullptr);
}

TEST(LoadingKit, RemovalTakesOnlyTheListedScenesAfterTheDelay) {
    Engine eng;
    for (const char* name : {"Game", "LoadA", "LoadB"})
        eng.Scenes().Register(name, [name](engine::Scene&) { Engine::Get().CreateObject(std::string(name) + "Obj"); });
    eng.Scenes().Load("LoadA");
    // Additive keeps LoadA loaded, so all three scenes stand side by side before the removal.
    eng.Scenes().Load("LoadB", engine::LoadMode::Additive);
    eng.Scenes().Load("Game", engine::LoadMode::Additive);
    // With Game active, neither of the scenes to be removed is the active one.
    eng.Scenes().SetActive("Game");
    auto* remover = eng.CreateObject("Remover")->AddComponent<MyLoading::DestroyScreneLoading>();
    remover->destroyOnStart = true;
    // "Missing" was never registered; a name that matches no scene must not stop the others from
    // being removed.
    remover->screneLoadingDestroy = {"LoadA", "LoadB", "Missing"};
    // Stops two frames short of the one-second delay; the next run goes on to about 1.17 s.
    eng.RunFor(1 - 2 * kFrame);
    EXPECT_NE(eng.Scenes().Find("LoadA"), nullptr);
    eng.RunFor(0.2);
    EXPECT_EQ(eng.Scenes().Find("LoadA"), nullptr);
    EXPECT_EQ(eng.Scenes().Find("LoadB"), nullptr);
    EXPECT_NE(eng.FindObject("GameObj"), nullptr);
    EXPECT_EQ(eng.FindObject("LoadAObj"), nullptr);
}

TEST(LoadingKit, SceneSwitchGoesThroughTheLoadingSceneAndItsBar) {
    Engine eng;
    eng.Scenes().Register("Menu", [](engine::Scene&) {
        auto* change = Engine::Get().CreateObject("Change")->AddComponent<MyLoading::ChangeScene>();
        change->loadingScene = "Loader";
        change->nextScene = "Level";
    });
    eng.Scenes().Register("Loader", [](engine::Scene&) {
        Engine& e = Engine::Get();
        e.CreateObject("Only")->AddComponent<MyLoading::OnlyActiveScene>();
        engine::Object* bar = e.CreateObject("Bar");
        // From C++17 on, the right side of an assignment is evaluated first, so the Image is on
        // the object before the bar component is added.
        bar->AddComponent<MyLoading::FakeLoadingProgress>()->slider = bar->AddComponent<engine::Image>();
    });
    eng.Scenes().Register("Level", [](engine::Scene&) { Engine::Get().CreateObject("LevelObj"); });
    eng.Scenes().Load("Menu");
    eng.FindObjectOfType<MyLoading::ChangeScene>()->OnChange();
    EXPECT_NE(eng.Scenes().Find("Menu"), nullptr);  // switched on the next frame, not inside the call
    // Long enough to reach Loader but shorter than the bar's half-second finish, so Level must
    // still be held back.
    eng.RunFor(0.3);
    EXPECT_EQ(eng.Scenes().Find("Menu"), nullptr);
    EXPECT_NE(eng.Scenes().Find("Loader"), nullptr);
    EXPECT_EQ(eng.FindObject("LevelObj"), nullptr);  // held until the bar is full
    eng.RunFor(0.5);
    EXPECT_NE(eng.FindObject("LevelObj"), nullptr);
    // This static list would carry its entries into later tests.
    MyLoading::OnlyActiveScene::sceneActive.clear();
}

}  // namespace
