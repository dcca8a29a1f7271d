/*
 * Drives a toggle button in a small scene with a DataFactory, a SoundController and an Animator,
 * and checks triggers, saved flags and channel mutes. A change takes two steps: OnToggle flips the
 * state and fires its trigger, then the handler for one switch carries that state to its flag and
 * channel. The tests keep that order, since the handler passes on the state it finds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/SoundController.h"
#include "data/DataFactory.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "foundation/Vibration.h"
#include "ui/ToggleButton.h"

using namespace engine;

namespace {
struct ToggleFixture : ::testing::Test {
    Engine eng;
    DataFactory* df = nullptr;
    AudioSource *sound = nullptr, *sound2 = nullptr, *bgm = nullptr;
    Animator* anim = nullptr;
    ToggleButton* tb = nullptr;

    void SetUp() override {
        eng.BeginBuild();
        df = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        Object* sroot = eng.CreateObject("SoundController");
        auto* sc = sroot->AddComponent<SoundController>();
        sound = eng.CreateObject("Sound", sroot)->AddComponent<AudioSource>();
        sound2 = eng.CreateObject("Sound2", sroot)->AddComponent<AudioSource>();
        bgm = eng.CreateObject("BGM", sroot)->AddComponent<AudioSource>();
        sc->Sound = sound;
        sc->Sound2 = sound2;
        sc->BGM = bgm;
        Object* o = eng.CreateObject("ToggleSFX");
        anim = o->AddComponent<Animator>();
        tb = o->AddComponent<ToggleButton>();
        tb->Anim = anim;
        eng.EndBuild();
    }
};
}  // namespace

TEST_F(ToggleFixture, ToggleAnimatesTheChangeAndTwiceReturns) {
    EXPECT_TRUE(tb->Toggle);
    tb->OnToggle();
    EXPECT_FALSE(tb->Toggle);
    tb->OnToggle();
    EXPECT_TRUE(tb->Toggle);
    // The starting state of true leaves no trigger behind: the history holds just the two calls,
    // in order.
    EXPECT_EQ(anim->TriggerHistory(), (std::vector<std::string>{"ToggleOff", "ToggleOn"}));
}

TEST_F(ToggleFixture, IdleShowsTheSavedStateWithoutAnimatingTheChange) {
    tb->OnToggleIdle(false);
    EXPECT_FALSE(tb->Toggle);
    tb->OnToggleIdle(true);
    EXPECT_TRUE(tb->Toggle);
    EXPECT_EQ(anim->TriggerHistory(), (std::vector<std::string>{"ToggleOffIdle", "ToggleOnIdle"}));
}

TEST_F(ToggleFixture, EachSwitchWritesItsFlagAndMutesItsChannel) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        std::function<bool()> flag;
        std::function<bool()> muted;  // null: no channel of its own
    };
    // The lambdas capture by reference, so flag and muted read the state at the moment of the
    // check, after the handler has run.
    const std::vector<Case> cases = {
        {"SFX", [&] { tb->OnToggleSFX(); }, [&] { return df->GD.SFXOn; },
         [&] { return sound->Mute() && sound2->Mute(); }},
        {"BGM", [&] { tb->OnToggleBGM(); }, [&] { return df->GD.BGMOn; }, [&] { return bgm->Mute(); }},
        {"VIB", [&] { tb->OnToggleVIB(); }, [&] { return df->GD.VIBOn; }, nullptr},
    };
    for (const Case& c : cases) {
        // All cases share one button, so each starts from a known "on"; the OnToggle below then
        // surely means "off".
        tb->OnToggleIdle(true);
        tb->OnToggle();  // the player switches it off
        c.handler();
        EXPECT_FALSE(c.flag()) << c.name;
        // Calling an empty std::function throws, so the VIB case must skip the mute check.
        if (c.muted) {
            EXPECT_TRUE(c.muted()) << c.name;
        }
        tb->OnToggle();  // and on again
        c.handler();
        EXPECT_TRUE(c.flag()) << c.name;
        if (c.muted) {
            EXPECT_FALSE(c.muted()) << c.name;
        }
    }
}

// Allowed() is static and not part of the fixture; the second half leaves vibration switched on
// again.
TEST_F(ToggleFixture, VibrationSwitchReachesTheBuzzer) {
    tb->OnToggle();
    tb->OnToggleVIB();
    EXPECT_FALSE(Tallwick::Tools::Vibration::Allowed());
    tb->OnToggle();
    tb->OnToggleVIB();
    EXPECT_TRUE(Tallwick::Tools::Vibration::Allowed());
}
