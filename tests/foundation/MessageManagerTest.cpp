/*
 * Follows a message bus through subscribing, immediate and delayed sending, and removal or
 * destruction while a message is being delivered. Handlers append their name to one shared string,
 * so a single comparison checks both who was called and in which order. Handlers added by plain
 * pointer stay until they are removed, whereas tokens and MessageSubcriber end their entries when
 * they are destroyed. Destroying an object takes effect at the end of a frame, so tests tick
 * before they look for the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "foundation/MessageManager.h"
#include "foundation/MessageSubcriber.h"

using engine::Engine;

namespace {

// Notes its name before running the optional hook, so the order is on record even when the hook
// changes the subscriber list or destroys the bus.
struct Recorder : IMessageHandle {
    std::string name;
    std::string* seen;
    std::function<void(Recorder&)> onHandle;
    Recorder(std::string n, std::string* s) : name(std::move(n)), seen(s) {}
    void Handle(const Message&) override {
        *seen += name;
        if (onHandle) onHandle(*this);
    }
};

// A handler that owns its subscription, as a component would.
struct Owned : IMessageHandle {
    int calls = 0;
    // Goes away with the handler, so the bus is not left with a pointer to a dead object.
    engine::Subscription sub;
    void Handle(const Message&) override { ++calls; }
};

MessageManager* MakeBus(Engine& eng) {
    return eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
}

constexpr auto kTut = QelMessageType::OnDisabeTut;

}  // namespace

class MessageManagerTest : public ::testing::Test {
protected:
    std::string seen;  // before the engine: handlers may still write during teardown
    Engine eng;
    // Members are built in declaration order, so the engine exists before MakeBus runs. Moving
    // this line above eng would use an engine that is not yet constructed.
    MessageManager* bus = MakeBus(eng);
    Recorder a{"A", &seen}, b{"B", &seen}, c{"C", &seen};
};

TEST_F(MessageManagerTest, NewestSubscriberFirstAndDuplicatesSkipped) {
    EXPECT_EQ(MessageManager::Instance(), bus);
    bus->AddSubcriber(kTut, &a);
    bus->AddSubcriber(std::vector{kTut, QelMessageType::OnUpgradeSkill}, &b);
    bus->AddSubcriber(kTut, &c);
    // The repeated add changes neither the count nor the order: A keeps its place as the oldest
    // and is called last.
    bus->AddSubcriber(kTut, &a);
    EXPECT_EQ(bus->SubscriberCount(kTut), 3u);
    bus->SendMessage(Message(kTut));
    EXPECT_EQ(seen, "CBA");
    seen.clear();
    bus->SendMessage(Message(QelMessageType::OnUpgradeSkill));
    bus->SendMessage(Message(QelMessageType::OnGameStart));  // nobody listens
    EXPECT_EQ(seen, "B");
    // The list form takes B out of both types at once.
    bus->RemoveSubcriber(std::vector{kTut, QelMessageType::OnUpgradeSkill}, &b);
    bus->RemoveSubcriber(QelMessageType::OnChapterFinish, &b);  // unknown: ignored
    EXPECT_FALSE(bus->IsSubscribed(kTut, &b));
    EXPECT_EQ(bus->SubscriberCount(QelMessageType::OnUpgradeSkill), 0u);
}

TEST_F(MessageManagerTest, ChangesDuringDeliveryFollowTheSnapshot) {
    Recorder late{"L", &seen};
    bus->AddSubcriber(kTut, &a);
    bus->AddSubcriber(kTut, &b);
    bus->AddSubcriber(kTut, &c);
    b.onHandle = [&](Recorder& self) { bus->RemoveSubcriber(kTut, &self); };  // self-removal
    c.onHandle = [&](Recorder&) {
        bus->AddSubcriber(kTut, &late);  // waits for the next send
        c.onHandle = nullptr;
    };
    // The send walks a copy of the list taken at the start: L, added by C, is not called in this
    // round, and B removing itself does not make the loop miss A.
    bus->SendMessage(Message(kTut));
    EXPECT_EQ(seen, "CBA");
    seen.clear();
    // A handler removing one still to be called: that one is skipped.
    late.onHandle = [&](Recorder&) { bus->RemoveSubcriber(kTut, &a); };
    // The list is now L, C, A. The copy still holds A, but L removes it before its turn, so each
    // entry has to be checked again just before its call.
    bus->SendMessage(Message(kTut));
    EXPECT_EQ(seen, "LC");
}

TEST_F(MessageManagerTest, MessageCarriesData) {
    int got = 0;
    std::string text;
    // The token has to be kept in a variable: once it is destroyed, the subscription ends.
    auto sub = bus->Subscribe(QelMessageType::OnUpgradeSkill, [&](const Message& m) {
        if (auto* v = m.DataAt<int>(0)) got = *v;
        if (auto* s = m.DataAt<std::string>(1)) text = *s;
        // DataAt gives null both for a slot holding another type (slot 0 is an int) and for an
        // index past the end, so handlers test the pointer before using it.
        EXPECT_EQ(m.DataAt<float>(0), nullptr);
        EXPECT_EQ(m.DataAt<int>(5), nullptr);
    });
    bus->SendMessage(Message(QelMessageType::OnUpgradeSkill, {7, std::string("fire")}));
    EXPECT_EQ(got, 7);
    EXPECT_EQ(text, "fire");
}

TEST_F(MessageManagerTest, TokensEndSubscriptionsAndMayOutliveTheBus) {
    {
        Owned o;
        // One token covers every type in the list, so both counts drop to zero when the scope
        // ends.
        o.sub = bus->Subscribe(std::vector{kTut, QelMessageType::OnShowNotifyPopup}, &o);
        bus->SendMessage(Message(kTut));
        EXPECT_EQ(o.calls, 1);
    }  // handler and its token go together
    EXPECT_EQ(bus->SubscriberCount(kTut), 0u);
    EXPECT_EQ(bus->SubscriberCount(QelMessageType::OnShowNotifyPopup), 0u);
    // Would call into a destroyed handler if an entry had stayed behind.
    bus->SendMessage(Message(kTut));

    int calls = 0;
    // Each Subscribe call with a function makes an entry of its own, even for identical lambdas;
    // the duplicate rule seen with handler pointers does not merge them. Both run on the first
    // send (2), only the second after the reset (3).
    auto s1 = bus->Subscribe(kTut, [&](const Message&) { ++calls; });
    auto s2 = bus->Subscribe(kTut, [&](const Message&) { ++calls; });
    bus->SendMessage(Message(kTut));
    EXPECT_EQ(calls, 2);
    s1.Reset();
    bus->SendMessage(Message(kTut));
    EXPECT_EQ(calls, 3);

    auto outlives = std::make_unique<Owned>();
    outlives->sub = bus->Subscribe(kTut, outlives.get());
    bus->GetObject().Destroy();
    eng.Tick(0.016);
    EXPECT_EQ(MessageManager::Instance(), nullptr);
    outlives.reset();  // its token finds the bus gone: harmless
}

TEST_F(MessageManagerTest, HandlerMayDestroyTheBus) {
    bus->AddSubcriber(kTut, &a);
    bus->AddSubcriber(kTut, &b);
    b.onHandle = [&](Recorder&) { bus->GetObject().Destroy(); };  // bus goes at frame end
    // The bus is only marked for destruction while B runs, so it still exists when the loop goes
    // on to A.
    bus->SendMessage(Message(kTut));
    EXPECT_EQ(seen, "BA");
}

TEST_F(MessageManagerTest, DelayedSendWaitsForGameTime) {
    bus->AddSubcriber(kTut, &a);
    eng.SetTimeScale(0);
    bus->SendMessageWithDelay(Message(kTut), 1.0);
    // With the time scale at 0 these three seconds add nothing to the delay. Afterwards 0.9 s is
    // still short of the 1.0 s wanted, and the further 0.2 s passes it.
    eng.RunFor(3.0);
    EXPECT_EQ(seen, "");
    eng.SetTimeScale(1);
    eng.RunFor(0.9);
    EXPECT_EQ(seen, "");
    eng.RunFor(0.2);
    EXPECT_EQ(seen, "A");
}

TEST_F(MessageManagerTest, DelayedSendOnInactiveBusIsDroppedWithALog) {
    bus->AddSubcriber(kTut, &a);
    bus->GetObject().SetActive(false);
    engine::Log::Clear();
    bus->SendMessageWithDelay(Message(kTut), 0.1);
    EXPECT_TRUE(engine::Log::Contains("delayed message dropped"));
    bus->GetObject().SetActive(true);
    // The message was dropped at the call and not put off: the bus is active again and well over
    // 0.1 s passes, yet nothing arrives.
    eng.RunFor(0.5);
    EXPECT_EQ(seen, "");
}

TEST(MessageManagerScenes, FirstBusSurvivesLoadsAndASecondOneDestroysItself) {
    std::string seen;
    Recorder a{"A", &seen};
    Engine eng;
    // Both scenes bring a bus of their own, so loading the second one creates a rival to the
    // survivor.
    auto addBus = [](engine::Scene&) { Engine::Get().CreateObject("MessageManager")->AddComponent<MessageManager>(); };
    eng.Scenes().Register("Splash", addBus);
    eng.Scenes().Register("Game", addBus);
    eng.Scenes().Load("Splash");
    MessageManager* first = MessageManager::Instance();
    ASSERT_NE(first, nullptr);
    first->AddSubcriber(kTut, &a);
    // A handle can tell that its object was destroyed, which the raw pointer cannot.
    engine::Handle<MessageManager> firstHandle(first);

    eng.Scenes().Load("Game");
    // The second bus is gone only after a tick; counting earlier could still find two.
    eng.Tick(0.016);
    EXPECT_TRUE(firstHandle);
    EXPECT_EQ(MessageManager::Instance(), first);
    EXPECT_EQ(eng.FindObjectsOfType<MessageManager>().size(), 1u);
    MessageManager::Instance()->SendMessage(Message(kTut));
    EXPECT_EQ(seen, "A");
    first->RemoveSubcriber(kTut, &a);
}

TEST(MessageSubcriber, ForwardsChosenTypesAndLetsGoByItself) {
    Engine eng;
    MessageManager* bus = MakeBus(eng);
    std::vector<QelMessageType> got;
    {
        MessageSubcriber sub;
        sub.MessageHandle = [&](const Message& m) { got.push_back(m.type); };
        sub.SubcribeMessages({kTut, QelMessageType::OnUpdateTranslateLanguage});
        sub.SubcribeMessages({kTut});  // no second entry
        EXPECT_EQ(bus->SubscriberCount(kTut), 1u);
        bus->SendMessage(Message(QelMessageType::OnUpdateTranslateLanguage));
        sub.UnsubcribeMessage(QelMessageType::OnUpdateTranslateLanguage);
        bus->SendMessage(Message(QelMessageType::OnUpdateTranslateLanguage));
        bus->SendMessage(Message(kTut));
        // The second language message is absent because that type was unsubscribed before it was
        // sent, while kTut stayed subscribed.
        EXPECT_EQ(got, (std::vector{QelMessageType::OnUpdateTranslateLanguage, kTut}));
    }
    // The inner subscriber was destroyed with kTut still subscribed, so its destructor must have
    // ended that entry.
    EXPECT_EQ(bus->SubscriberCount(kTut), 0u);

    MessageSubcriber sub;
    // This handler would empty the list, so the size of 2 checked below proves that it never ran.
    sub.MessageHandle = [&](const Message&) { got.clear(); };
    sub.SubcribeMessages({kTut});
    sub.UnsubcribeAllMessages();
    bus->SendMessage(Message(kTut));
    EXPECT_EQ(got.size(), 2u);
    EXPECT_EQ(bus->SubscriberCount(kTut), 0u);
}

TEST(MessageSubcriber, WithoutABusItLogs) {
    // No engine is created in this test, so there is no bus to find; subscribing logs and returns.
    MessageSubcriber sub;
    engine::Log::Clear();
    sub.SubcribeMessages({kTut});
    EXPECT_TRUE(engine::Log::Contains("no message bus"));
}
