/*
 * Keeps one bus token per type in a map, so erasing an entry ends that subscription.
 */
#include "foundation/MessageSubcriber.h"

#include "engine/Log.h"
#include "foundation/MessageManager.h"

void MessageSubcriber::SubcribeMessages(const std::vector<QelMessageType>& types) {
    messageTypes = types;
    auto* bus = MessageManager::Instance();
    if (!bus) {
        engine::Log::Warning("[MessageSubcriber] no message bus to subscribe to");
        return;
    }
    // Types already held are skipped: a second token would share the single bus entry and remove
    // it on ending.
    for (auto t : types)
        if (!subscriptions_.count(t)) subscriptions_.emplace(t, bus->Subscribe(t, this));
}

void MessageSubcriber::UnsubcribeMessage(QelMessageType type) { subscriptions_.erase(type); }

void MessageSubcriber::UnsubcribeAllMessages() {
    MessageHandle = [](const Message&) {};
    subscriptions_.clear();
}

void MessageSubcriber::Handle(const Message& message) {
    if (MessageHandle) MessageHandle(message);
}
