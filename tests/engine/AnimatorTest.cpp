#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {
constexpr double kStep = 0.125;

AnimatorController PopupStates() {
    AnimatorController c;
    c.AddState("Idle", 1.0f, true)
        .AddState("Panel Popup", 0.5f, false, "Idle")
        .AddState("Panel Popdown", 0.25f)
        .AddState("ToggleOn", 0.25f)
        .AddState("ToggleOff", 0.25f)
        .AddTrigger("ToggleOn", "ToggleOn")
        .AddTrigger("ToggleOff", "ToggleOff", "ToggleOn");
    return c;
}
}  // namespace

TEST(AnimatorTest, PlaysStatesWithLengthsAndTellsWhenOneEnds) {
    std::vector<std::string> ended;
    Engine eng;
    auto* a = eng.CreateObject("popup")->AddComponent<Animator>();
    a->SetController(PopupStates());
    EXPECT_EQ(a->CurrentStateName(), "Idle");  // the first state is the default
    auto sub = a->stateEnded.Subscribe([&](const std::string& s) { ended.push_back(s); });

    EXPECT_TRUE(a->Play("Panel Popup"));
    EXPECT_FLOAT_EQ(a->CurrentStateLength(0), 0.5f);  // readable right after the play
    eng.RunFor(0.5, kStep);
    EXPECT_EQ(ended, (std::vector<std::string>{"Panel Popup"}));
    EXPECT_EQ(a->CurrentStateName(), "Idle");  // moved on by the data
    eng.RunFor(3, kStep);                      // looping states never end
    EXPECT_EQ(ended.size(), 1u);

    a->Play("Panel Popdown");
    eng.RunFor(1, kStep);
    EXPECT_EQ(ended.back(), "Panel Popdown");
    EXPECT_EQ(a->CurrentStateName(), "Panel Popdown");  // holds at its end, ended once
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.f);
}

TEST(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    Engine eng;
    auto* a = eng.CreateObject("popup")->AddComponent<Animator>();
    a->SetController(PopupStates());
    Log::Clear();
    EXPECT_FALSE(a->Play("Breath"));
    EXPECT_TRUE(Log::Contains("No state 'Breath'"));
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    // No controller at all: nothing to read, nothing to crash on.
    auto* bare = eng.CreateObject("bare")->AddComponent<Animator>();
    EXPECT_FALSE(bare->Play("Idle"));
    EXPECT_EQ(bare->CurrentStateName(), "");
    EXPECT_EQ(bare->CurrentStateLength(), 0.f);
}

TEST(AnimatorTest, NormalizedStartSpeedAndDisabling) {
    Engine eng;
    auto* a = eng.CreateObject("cell")->AddComponent<Animator>();
    a->SetController(PopupStates());
    a->Play("Panel Popup", -1, 0.5f);  // -1: the default layer
    EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.5f);
    a->SetSpeed(0);  // a frozen frame
    eng.RunFor(1, kStep);
    EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.5f);
    a->SetSpeed(2);
    a->SetEnabled(false);
    eng.RunFor(1, kStep);
    EXPECT_FLOAT_EQ(a->NormalizedTime(0), 0.5f);
    a->SetEnabled(true);
    eng.RunFor(0.125, kStep);
    EXPECT_EQ(a->CurrentStateName(), "Idle");  // 0.25 s left at speed 2
}

TEST(AnimatorTest, TriggersAreRecordedAndTakeTheirTransitions) {
    Engine eng;
    auto* a = eng.CreateObject("toggle")->AddComponent<Animator>();
    a->SetController(PopupStates());
    a->SetTrigger("ToggleOff");  // no way out of Idle: stays pending
    EXPECT_TRUE(a->IsTriggerSet("ToggleOff"));
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    a->SetTrigger("ToggleOn");  // from any state; then the pending ToggleOff leads on
    EXPECT_EQ(a->CurrentStateName(), "ToggleOff");
    EXPECT_FALSE(a->IsTriggerSet("ToggleOn"));
    EXPECT_FALSE(a->IsTriggerSet("ToggleOff"));
    a->SetTrigger("ToggleOnIdle");  // unknown to the data: only recorded
    EXPECT_EQ(a->TriggerHistory(), (std::vector<std::string>{"ToggleOff", "ToggleOn", "ToggleOnIdle"}));
    a->Rebind();
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_FALSE(a->IsTriggerSet("ToggleOnIdle"));
}

TEST(AnimatorTest, EndHandlerMayPlayAnotherStateAndCopiesKeepStates) {
    Engine eng;
    auto* a = eng.CreateObject("popup")->AddComponent<Animator>();
    a->SetController(PopupStates());
    auto sub = a->stateEnded.Subscribe([a](const std::string&) { a->Play("Panel Popdown"); });
    a->Play("Panel Popup");
    eng.RunFor(0.5, kStep);
    EXPECT_EQ(a->CurrentStateName(), "Panel Popdown");  // the handler's choice wins over the data's next
    Object* copy = eng.Instantiate(a->GetObject());
    auto* c = copy->GetComponent<Animator>();
    EXPECT_EQ(c->CurrentStateName(), "Panel Popdown");
    EXPECT_FLOAT_EQ(c->CurrentStateLength(), 0.25f);
    EXPECT_TRUE(c->stateEnded.Empty());
    // New states in another order: the same names read the new lengths.
    AnimatorController other;
    other.AddState("Fade", 2.0f).AddState("Panel Popdown", 1.0f);
    c->SetController(other);
    EXPECT_EQ(c->CurrentStateName(), "Fade");
    EXPECT_FLOAT_EQ(c->CurrentStateLength(), 2.0f);
    c->Play("Panel Popdown");
    eng.RunFor(0.5, kStep);
    EXPECT_FLOAT_EQ(c->NormalizedTime(), 0.5f);
}
