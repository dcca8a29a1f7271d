/*
 * Checks a badge that listens on the message bus and shows its object while at least one of two
 * offers is free. Each notice carries a handle, 0 for available and 1 for taken, and the index of
 * the offer it speaks of; the component keeps one flag per offer and derives the badge from both.
 * Subscription follows the host object: it starts with the first tick, ends when the host is
 * hidden or destroyed and comes back when it is shown.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/Message.h"
#include "foundation/MessageManager.h"
#include "ui/ActiveGameObject.h"
#include "ui/TypeHandle.h"
#include "ui/TypeReward.h"

using namespace engine;

namespace {
struct BadgeFixture : ::testing::Test {
    Engine eng;
    MessageManager* bus = nullptr;
    Object* host = nullptr;
    Object* badge = nullptr;
    ActiveGameObject* agb = nullptr;

    void SetUp() override {
        Log::Clear();
        eng.BeginBuild();
        bus = eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
        host = eng.CreateObject("BtnShop");
        agb = host->AddComponent<ActiveGameObject>();
        agb->type = QelMessageType::OnShowNotifyPopup;
        // The badge is a child of its own because hiding the host would also end the subscription,
        // and the next offer would go unheard.
        badge = eng.CreateObject("Noti", host);
        badge->SetActive(false);
        agb->obj = badge;
        eng.EndBuild();
        eng.Tick(1.0 / 60);  // Start: subscribes
    }
    // Sends plain integers in the order handle, reward. Offer(0, 1) says that water is free,
    // Offer(1, 0) that the gems are taken.
    void Offer(int handle, int reward) {
        bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup, {std::any(handle), std::any(reward)}));
    }
};
}  // namespace

TEST_F(BadgeFixture, ShowsWhileAnyFreeOfferWaits) {
    EXPECT_TRUE(bus->IsSubscribed(QelMessageType::OnShowNotifyPopup, agb));
    Offer(0, 0);  // free gems available
    EXPECT_TRUE(badge->ActiveSelf());
    Offer(1, 1);  // no free water
    EXPECT_TRUE(badge->ActiveSelf());
    Offer(0, 1);
    // The flags are now {false, true}: each notice changes only its own entry.
    Offer(1, 0);  // gems taken; water still waits
    EXPECT_TRUE(badge->ActiveSelf());
    Offer(1, 1);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(agb->isCheckOn, (std::array<bool, 2>{false, false}));
}

TEST_F(BadgeFixture, TakesTheEnumerationsAsSentAndIgnoresUnknownHandles) {
    bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup,
                             {std::any(TypeHandle::onEnable), std::any(TypeReward::onWater)}));
    EXPECT_TRUE(agb->isCheckOn[1]);
    EXPECT_TRUE(badge->ActiveSelf());
    Offer(7, 1);  // neither value: unchanged
    EXPECT_TRUE(agb->isCheckOn[1]);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(BadgeFixture, UnreadableNoticeIsLoggedAndChangesNothing) {
    Offer(0, 0);
    bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup));                              // no data
    // The flags have two entries, so index 5 must be turned away before it is used.
    bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup, {std::any(1), std::any(5)}));  // no such tab
    // An std::any holding a double can't be read as an int, even when its value is a whole number.
    bus->SendMessage(Message(QelMessageType::OnShowNotifyPopup, {std::any(1.0), std::any(0)}));
    EXPECT_EQ(Log::Count("unreadable offer notice"), 3u);
    EXPECT_EQ(agb->isCheckOn, (std::array<bool, 2>{true, false}));
    EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(BadgeFixture, HearsOnlyItsOwnType) {
    bus->SendMessage(Message(QelMessageType::OnUpgradeSkill, {std::any(0), std::any(0)}));
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(agb->isCheckOn, (std::array<bool, 2>{false, false}));
}

TEST_F(BadgeFixture, StopsListeningWhileHiddenAndListensAgainWhenShown) {
    host->SetActive(false);
    EXPECT_FALSE(bus->IsSubscribed(QelMessageType::OnShowNotifyPopup, agb));
    // A notice sent while hidden is lost, not kept for later; the same offer has to be sent again
    // below.
    Offer(0, 0);
    EXPECT_FALSE(agb->isCheckOn[0]);
    host->SetActive(true);
    EXPECT_TRUE(bus->IsSubscribed(QelMessageType::OnShowNotifyPopup, agb));
    Offer(0, 0);
    EXPECT_TRUE(badge->ActiveSelf());
    // Hiding and showing must leave one subscription, not add a second.
    EXPECT_EQ(bus->SubscriberCount(QelMessageType::OnShowNotifyPopup), 1u);
}

TEST_F(BadgeFixture, DestroyedBadgeLeavesTheBus) {
    eng.Destroy(host);
    eng.Tick(1.0 / 60);
    EXPECT_EQ(bus->SubscriberCount(QelMessageType::OnShowNotifyPopup), 0u);
    Offer(0, 0);  // nobody dangling
}
