/*
 * Compares three rules for what happens when a second instance wakes. The plain singleton points
 * Instance() at the newcomer and keeps both, the persistent one keeps the first, and the humble
 * one keeps the newest. The losing copy of the last two is destroyed, which takes effect only at
 * the next tick.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "foundation/PersistentHumbleSingleton.h"
#include "foundation/PersistentSingleton.h"
#include "foundation/Singleton.h"

using namespace engine;
using namespace Tallwick::Tools;

namespace {
struct Plain : Singleton<Plain> {};
struct Keeper : PersistentSingleton<Keeper> {};
struct Humble : PersistentHumbleSingleton<Humble> {};
}  // namespace

TEST(Singletons, PlainLastToWakeWinsAndInstanceCreatesOnDemand) {
    Engine eng;
    Plain* made = Plain::Instance();
    ASSERT_NE(made, nullptr);
    Plain* second = eng.CreateObject("p2")->AddComponent<Plain>();
    EXPECT_EQ(Plain::Instance(), second);
    eng.Tick(0.01);
    EXPECT_NE(Handle<Plain>(made).Get(), nullptr);  // the first copy is left alone
}

TEST(Singletons, PersistentFirstWinsAndSurvivesSceneLoads) {
    Engine eng;
    eng.Scenes().Register("A", [&](Scene&) { eng.CreateObject("k")->AddComponent<Keeper>(); });
    eng.Scenes().Register("B", [&](Scene&) { eng.CreateObject("k2")->AddComponent<Keeper>(); });
    eng.Scenes().Load("A");
    Keeper* first = Keeper::Instance();
    Object* dup = eng.CreateObject("dup");
    dup->AddComponent<Keeper>();
    // Watches the object, not just the component: the duplicate takes its whole object with it.
    Handle<Object> hDup(dup);
    eng.Tick(0.01);
    EXPECT_FALSE(hDup);
    eng.Scenes().Load("B");
    eng.Tick(0.01);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(eng.FindObjectsOfType<Keeper>().size(), 1u);
}

TEST(Singletons, HumbleNewestReplacesTheSurvivor) {
    Engine eng;
    eng.Scenes().Register("A", [&](Scene&) { eng.CreateObject("h")->AddComponent<Humble>(); });
    eng.Scenes().Register("B", [&](Scene&) { eng.CreateObject("h")->AddComponent<Humble>(); });
    eng.Scenes().Load("A");
    Humble* old = Humble::Instance();
    // Lets engine time pass so that the two copies wake at clearly different times.
    eng.RunFor(1.0);
    eng.Scenes().Load("B");
    Humble* fresh = Humble::Instance();
    EXPECT_NE(fresh, old);
    // Taken before the tick, while the old copy still exists; afterwards the raw pointer may no
    // longer be followed.
    Handle<Humble> hOld(old);
    eng.Tick(0.01);
    EXPECT_FALSE(hOld);
    EXPECT_EQ(Humble::Instance(), fresh);
}
