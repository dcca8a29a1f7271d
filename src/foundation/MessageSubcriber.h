#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/Event.h"
#include "foundation/IMessageHandle.h"
#include "foundation/QelMessageType.h"

// A handler that forwards notices of chosen types to a callback. It holds its subscriptions on
// the bus, so it unsubscribes by itself when it goes away.
class MessageSubcriber : public IMessageHandle {
public:
    MessageSubcriber() = default;
    MessageSubcriber(const MessageSubcriber&) = delete;
    MessageSubcriber& operator=(const MessageSubcriber&) = delete;
    ~MessageSubcriber() override = default;

    std::vector<QelMessageType> messageTypes;
    std::function<void(const Message&)> MessageHandle = [](const Message&) {};

    // Remembers the types and subscribes to each on MessageManager::Instance() (logs when there
    // is no bus).
    void SubcribeMessages(const std::vector<QelMessageType>& types);
    void UnsubcribeMessage(QelMessageType type);
    // Empties the callback and unsubscribes from every type it subscribed to.
    void UnsubcribeAllMessages();
    void Handle(const Message& message) override;

private:
    std::map<QelMessageType, engine::Subscription> subscriptions_;
};
