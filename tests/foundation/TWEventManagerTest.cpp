/*
 * Drives the static event registry through its whole cycle: a listener is added under an event
 * type, a triggered event reaches the listeners in subscription order, and the type's entry
 * disappears once its list is empty. GameListener writes what it receives into a vector owned by
 * the test and can run a hook in the middle of a delivery, which is how changes to the list during
 * a trigger are provoked. The registry outlives a single test, so listeners have to leave it by
 * removal, by an ended token or by their own destruction. A leftover would upset the IsRegistered
 * checks that follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/EventRegister.h"
#include "foundation/TWEventManager.h"
#include "foundation/TWGameEvent.h"
#include "foundation/TWSfxEvent.h"
#include "foundation/TWSwipeEvent.h"

using namespace Tallwick::Tools;
using engine::Log;

namespace {

// Records "tag:name" for each event. The vector is borrowed, so it is declared before the
// listeners in every test and outlives them.
struct GameListener : TWEventListener<TWGameEvent> {
    std::string tag;
    std::vector<std::string>* seen;
    std::function<void()> onEvent;
    GameListener(std::string t, std::vector<std::string>* s) : tag(std::move(t)), seen(s) {}
    void OnMMEvent(TWGameEvent e) override {
        seen->push_back(tag + ":" + e.EventName);
        // Done after the recording, so a later listener that still sees the original name proves
        // the event is passed on unchanged, as "c:x" does after "a:x" in the order test.
        e.EventName = "changed";  // its own copy
        if (onEvent) onEvent();
    }
};

// Two bases from one template give two overloads, and the event's type picks which one runs.
struct TwoKinds : TWEventListener<TWGameEvent>, TWEventListener<TWSwipeEvent> {
    int games = 0, swipes = 0;
    float angle = 0;
    void OnMMEvent(TWGameEvent) override { ++games; }
    void OnMMEvent(TWSwipeEvent e) override {
        ++swipes;
        angle = e.SwipeAngle;
    }
};

}  // namespace

TEST(TWEventManager, AddTwiceKeepsOneAndRemoveDropsTheEntry) {
    std::vector<std::string> seen;
    GameListener a("a", &seen);
    TWEventManager::AddListener<TWGameEvent>(&a);
    TWEventManager::AddListener<TWGameEvent>(&a);
    // The second add is ignored, not counted, so the single removal below is enough to drop the
    // type.
    EXPECT_EQ(TWEventManager::ListenerCount<TWGameEvent>(), 1u);
    TWEventManager::TriggerEvent(TWGameEvent("go"));
    EXPECT_EQ(seen, std::vector<std::string>{"a:go"});
    EXPECT_TRUE(TWEventManager::RemoveListener<TWGameEvent>(&a));
    EXPECT_FALSE(TWEventManager::IsRegistered<TWGameEvent>());
    TWEventManager::TriggerEvent(TWGameEvent("nobody"));
    EXPECT_EQ(seen.size(), 1u);
}

TEST(TWEventManager, RemovingAnUnknownListenerLogsTheErrors) {
    std::vector<std::string> seen;
    GameListener a("a", &seen), b("b", &seen);
    // The log is shared by all tests; clearing it makes entry 0 the error of the next call.
    Log::Clear();
    EXPECT_FALSE(TWEventManager::RemoveListener<TWGameEvent>(&a));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, engine::LogLevel::Error);
    const std::string& text = Log::Lines()[0].text;
    EXPECT_EQ(text.rfind("Removing listener \"", 0), 0u);
    // Searched as a fragment, so the check holds however the namespace around the type name is
    // printed.
    EXPECT_NE(text.find("GameListener"), std::string::npos);
    EXPECT_NE(text.find("\", but the event type \"TWGameEvent\" isn't registered."), std::string::npos);

    // With `a` registered the type exists, so removing `b` takes the other failure path: known
    // type, unknown receiver.
    EventRegister::MMEventStartListening<TWGameEvent>(&a);
    Log::Clear();
    EXPECT_FALSE(EventRegister::MMEventStopListening<TWGameEvent>(&b));
    EXPECT_TRUE(Log::Contains(
        "Removing listener, but the supplied receiver isn't subscribed to event type \"TWGameEvent\"."));
    EXPECT_TRUE(EventRegister::MMEventStopListening<TWGameEvent>(&a));
    Log::Clear();
    EXPECT_FALSE(TWEventManager::RemoveListener<TWGameEvent>(&a));  // list emptied: type gone
    EXPECT_TRUE(Log::Contains("isn't registered."));
}

TEST(TWEventManager, SubscriptionOrderAndChangesDuringDelivery) {
    std::vector<std::string> seen;
    GameListener a("a", &seen), b("b", &seen), c("c", &seen), late("late", &seen);
    for (auto* l : {&a, &b, &c}) TWEventManager::AddListener<TWGameEvent>(l);
    // Runs while "x" is being delivered to a, b, c. It leaves c and late in the list, and since
    // `a` is gone the hook does not run again for "y".
    a.onEvent = [&] {
        TWEventManager::RemoveListener<TWGameEvent>(&a);  // itself
        TWEventManager::RemoveListener<TWGameEvent>(&b);  // one still to come: skipped
        TWEventManager::AddListener<TWGameEvent>(&late);  // waits for the next event
    };
    TWEventManager::TriggerEvent(TWGameEvent("x"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "c:x"}));
    seen.clear();
    TWEventManager::TriggerEvent(TWGameEvent("y"));
    EXPECT_EQ(seen, (std::vector<std::string>{"c:y", "late:y"}));
    TWEventManager::RemoveListener<TWGameEvent>(&c);
    TWEventManager::RemoveListener<TWGameEvent>(&late);
    EXPECT_FALSE(TWEventManager::IsRegistered<TWGameEvent>());
}

TEST(TWEventManager, DeadListenersAndEndedTokensLeaveTheRegistry) {
    std::vector<std::string> seen;
    {
        // Never removed by hand: destroying the listener has to take it out, or the trigger below
        // would call a dead object.
        auto gone = std::make_unique<GameListener>("gone", &seen);
        TWEventManager::AddListener<TWGameEvent>(gone.get());
    }
    EXPECT_FALSE(TWEventManager::IsRegistered<TWGameEvent>());
    TWEventManager::TriggerEvent(TWGameEvent("x"));
    EXPECT_TRUE(seen.empty());

    GameListener a("a", &seen);
    {
        // The token owns the subscription, and leaving the block ends it while `a` itself lives
        // on.
        auto token = TWEventManager::Subscribe<TWGameEvent>(&a);
        EXPECT_TRUE(TWEventManager::SubscriptionExists<TWGameEvent>(&a));
    }
    EXPECT_FALSE(TWEventManager::SubscriptionExists<TWGameEvent>(&a));
    auto token = TWEventManager::Subscribe<TWGameEvent>(&a);
    TWEventManager::RemoveListener<TWGameEvent>(&a);
    token.Reset();  // already removed: silent
}

TEST(TWEventManager, OneListenerOfTwoTypes) {
    TwoKinds l;
    // The explicit event type is needed because `l` is a listener of two types; each call
    // registers it in a separate list.
    EventRegister::MMEventStartListening<TWGameEvent>(&l);
    EventRegister::MMEventStartListening<TWSwipeEvent>(&l);
    TWEventManager::TriggerEvent(TWSwipeEvent(TWPossibleSwipeDirections::Left, 90.f, 120.f, {0, 0}, {-120, 0}));
    TWEventManager::TriggerEvent(TWGameEvent("g"));
    TWEventManager::TriggerEvent(TWSfxEvent("click"));  // nobody listens
    EXPECT_EQ(l.games, 1);
    EXPECT_EQ(l.swipes, 1);
    EXPECT_EQ(l.angle, 90.f);
    // Pins the numeric value, so reordering the enumerators fails here.
    EXPECT_EQ(int(TWPossibleSwipeDirections::Right), 3);
}  // destroying `l` leaves both lists
