// Waiting routines and updating components must not touch the heap once running.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/Input.h"
#include "engine/JsonUtil.h"
#include "engine/TweenManager.h"
#include "support/AllocationCounter.h"  // the one counter of this test program


namespace {
struct Busy : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
    engine::Routine Wait(double s) {
        for (;;) co_await engine::WaitGameSeconds(s);
    }
    engine::Routine Real(double s) {
        for (;;) co_await engine::WaitRealSeconds(s);
    }
    engine::Routine Frames() {
        for (;;) co_await engine::NextFrame();
    }
};
}  // namespace

TEST(SteadyState, FramesAllocateNothing) {
    engine::Engine eng;
    for (int i = 0; i < 200; ++i) {
        auto* b = eng.CreateObject("b")->AddComponent<Busy>();
        b->StartCoroutine(b->Wait(0.1 + i * 0.001));
        b->StartCoroutine(b->Real(0.2));
        b->StartCoroutine(b->Frames());
    }
    eng.RunFrames(30);
    g_allocations = 0;
    g_counting = true;
    eng.RunFrames(120);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

namespace {
struct Shooter : engine::Component {
    int landed = 0;
    engine::Routine Flight(double seconds) {
        co_await engine::WaitGameSeconds(seconds);
        ++landed;
    }
};
}  // namespace

TEST(SteadyState, ShortRoutinesReuseTheirFrames) {
    engine::Engine eng;
    auto* s = eng.CreateObject("s")->AddComponent<Shooter>();
    auto volley = [&] {
        for (int i = 0; i < 50; ++i) s->StartCoroutine(s->Flight(0.05));
        eng.RunFrames(6);
    };
    volley();  // the first volley fills the frame pool
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 10; ++i) volley();
    g_counting = false;
    EXPECT_EQ(s->landed, 550);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(g_allocations.load(), 0);
#endif
}

// Walks started every few frames (each enemy's path) and short pops reuse ended tweens' memory.
TEST(SteadyState, TweensStartedAndEndedReuseTheirStates) {
    engine::Engine eng;
    auto& tw = engine::TweenManager::For(eng);
    engine::Object* o = eng.CreateObject("walker");
    const std::vector<engine::Vec3> path{{100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}, {50, 50, 0}};
    int reached = 0, popped = 0;
    auto round = [&] {
        for (int i = 0; i < 20; ++i) {
            o->SetLocalPosition({0, 0, 0});
            tw.MovePath(o, path, 0.05).OnWaypoint([&reached](int) { ++reached; });
            tw.Value(0, 1, 0.05, [](float) {}).OnComplete([&popped] { ++popped; });
        }
        eng.RunFrames(6);
    };
    round();  // the first round makes the states
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 10; ++i) round();
    g_counting = false;
    EXPECT_EQ(popped, 220);
    EXPECT_EQ(reached, 220 * 5);  // the five points of every walk
    EXPECT_EQ(g_allocations.load(), 0);
}

namespace {
struct Slot {
    int level = -1;
    std::string plant;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("plant", plant);
    }
};
struct SaveLike {
    double stamp = 0;
    std::string user = "a player name, still longer than the short-string buffer";
    std::vector<Slot> slots{{1, "pea shooter of the first row"}, {2, "sun flower"}};
    std::map<std::string, float> timers{{"angry", 1.5f}, {"fast generation", 2}};
    template <class V>
    void Fields(V& v) {
        v("stamp", stamp);
        v("user", user);
        v("slots", slots);
        v("timers", timers);
    }
};
}  // namespace

// A save writes the same record again and again: over the last tree and text, nothing is new.
TEST(SteadyState, RecordWrittenOverItsKeptTreeAllocatesNothing) {
    SaveLike record;
    engine::JsonUtil::Json tree;
    std::string text;
    engine::JsonUtil::ToJsonInto(tree, record);
    engine::JsonUtil::DumpInto(tree, text);
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 10; ++i) {
        record.stamp = 1000.25 + i;
        record.slots[1].level = 3 + i;
        record.user = i % 2 ? "short" : "a shorter name, longer than the buffer";
        engine::JsonUtil::ToJsonInto(tree, record);
        engine::JsonUtil::DumpInto(tree, text);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(text,
              R"({"stamp":1009.25,"user":"short","slots":[{"level":1,"plant":"pea shooter of the first row"},)"
              R"({"level":12,"plant":"sun flower"}],"timers":{"angry":1.5,"fast generation":2.0}})");
}

namespace {
struct Hover : engine::Component, engine::IPointerEnterHandler {
    int enters = 0;
    void OnPointerEnter(const engine::PointerEventData&) override { ++enters; }
};
}  // namespace

// A plant dragged over the board and dropped, again and again: the hit tests, the hover lists
// and the handler lists reuse what the first drag took.
TEST(SteadyState, DragsOverCollidersReuseTheirLists) {
    engine::Engine eng;
    engine::Object* cam = eng.CreateObject("cam");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();  // 10 world units tall: 192 pixels per unit
    Hover* slots[3];
    for (int i = 0; i < 3; ++i) {
        engine::Object* slot = eng.CreateObject("slot");
        slot->SetPosition({float(i - 1) * 2, 0, 0});
        slot->AddComponent<engine::Collider2D>()->SetBox({2, 2});
        slots[i] = slot->AddComponent<Hover>();
    }
    const engine::Vec2 centre{540, 960};
    auto drag = [&] {
        engine::Input::PointerDown(centre + engine::Vec2{-2 * 192, 0});
        for (int k = 1; k <= 8; ++k) {
            engine::Input::PointerMove(centre + engine::Vec2{-2 * 192 + float(k) * 48, 0});
            eng.RunFrames(1);
        }
        engine::Input::PointerUp(centre);
        eng.RunFrames(1);
    };
    drag();
    drag();  // the lists in turn meet their longest use
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 5; ++i) drag();
    g_counting = false;
    // Each drag enters the left slot at the press and the middle one on the way: 7 drags.
    EXPECT_EQ(slots[0]->enters, 7);
    EXPECT_EQ(slots[1]->enters, 7);
    EXPECT_EQ(slots[2]->enters, 0);
    EXPECT_EQ(g_allocations.load(), 0);
}
