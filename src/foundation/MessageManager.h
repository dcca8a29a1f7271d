#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "foundation/IMessageHandle.h"
#include "foundation/Message.h"
#include "foundation/QelMessageType.h"

// The game's one message bus. The first bus to wake becomes the instance and moves to the scene
// that survives loads; a later one destroys its own object.
//
// Delivery calls the handlers of a type newest first. It walks the list as it stood when the send
// began: handlers added meanwhile wait for the next send, handlers removed meanwhile (themselves
// included) are skipped. A handle is subscribed to a type at most once.
class MessageManager : public engine::Component {
public:
    using Callback = std::function<void(const Message&)>;

    MessageManager() = default;
    // A copied bus starts with no subscribers (and then destroys itself on waking).
    MessageManager(const MessageManager& other) : engine::Component(other) {}
    ~MessageManager() override;

    static MessageManager* Instance() { return instance_; }

    // Raw subscriptions: the handler must be removed before it goes away.
    void AddSubcriber(QelMessageType type, IMessageHandle* handle);
    void AddSubcriber(const std::vector<QelMessageType>& types, IMessageHandle* handle);
    void RemoveSubcriber(QelMessageType type, IMessageHandle* handle);
    void RemoveSubcriber(const std::vector<QelMessageType>& types, IMessageHandle* handle);

    // Owned subscriptions: `handle` is removed from the types when the token ends (even if it was
    // subscribed before, since one handle holds one entry per type). Safe to outlive the bus.
    [[nodiscard]] engine::Subscription Subscribe(QelMessageType type, IMessageHandle* handle);
    [[nodiscard]] engine::Subscription Subscribe(const std::vector<QelMessageType>& types, IMessageHandle* handle);
    // A callback handler; each call adds its own entry.
    [[nodiscard]] engine::Subscription Subscribe(QelMessageType type, Callback callback);

    void SendMessage(const Message& message);
    // Sends after `delay` seconds of game time, from a routine on the bus object (held back while
    // the time scale is 0). Dropped with a log line when the bus object is inactive.
    void SendMessageWithDelay(Message message, double delay);

    size_t SubscriberCount(QelMessageType type) const;
    bool IsSubscribed(QelMessageType type, const IMessageHandle* handle) const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        uint64_t id;
        IMessageHandle* handle;  // null for a callback entry
        Callback callback;
    };
    struct State {
        std::map<QelMessageType, std::vector<Entry>> subcribers;
        uint64_t nextId = 0;
    };
    static bool Add(State& s, QelMessageType type, IMessageHandle* handle);
    static void Remove(State& s, QelMessageType type, const IMessageHandle* handle);
    engine::Routine IDelaySend(Message message, double delay);

    std::shared_ptr<State> state_ = std::make_shared<State>();
    static inline MessageManager* instance_ = nullptr;
};
