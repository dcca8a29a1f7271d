/*
 * Keeps a list of entries per message type in a shared State block, which raw and owned
 * subscriptions both fill. Handle entries are found by pointer, callback entries by an id from one
 * running counter. Tokens hold the State weakly, so one that ends after the bus does nothing. A
 * send walks a copy of the list backwards, and a delayed send waits in a routine before taking
 * that same path.
 */
#include "foundation/MessageManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

MessageManager::~MessageManager() {
    // The check matters because a duplicate bus is destroyed too and must not clear the pointer to
    // the surviving one.
    if (instance_ == this) instance_ = nullptr;
}

void MessageManager::Awake() {
    if (instance_ && instance_ != this) {
        GetObject().Destroy();
        return;
    }
    instance_ = this;
    engine::Engine::Get().DontDestroyOnLoad(&GetObject());
}

void MessageManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool MessageManager::Add(State& s, QelMessageType type, IMessageHandle* handle) {
    auto& list = s.subcribers[type];
    // A repeated subscription keeps its old id and its old place in the delivery order.
    if (std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.handle == handle; })) return false;
    list.push_back({++s.nextId, handle, nullptr});
    return true;
}

void MessageManager::Remove(State& s, QelMessageType type, const IMessageHandle* handle) {
    auto it = s.subcribers.find(type);
    if (it == s.subcribers.end()) return;
    // Callback entries carry a null handle, so the first test keeps them out of any removal by
    // handle.
    std::erase_if(it->second, [&](const Entry& e) { return e.handle && e.handle == handle; });
}

void MessageManager::AddSubcriber(QelMessageType type, IMessageHandle* handle) {
    if (!handle) {
        engine::Log::Warning("[MessageManager] a null handler can't subscribe");
        return;
    }
    Add(*state_, type, handle);
}

void MessageManager::AddSubcriber(const std::vector<QelMessageType>& types, IMessageHandle* handle) {
    for (auto t : types) AddSubcriber(t, handle);
}

void MessageManager::RemoveSubcriber(QelMessageType type, IMessageHandle* handle) {
    if (handle) Remove(*state_, type, handle);
}

void MessageManager::RemoveSubcriber(const std::vector<QelMessageType>& types, IMessageHandle* handle) {
    for (auto t : types) RemoveSubcriber(t, handle);
}

engine::Subscription MessageManager::Subscribe(QelMessageType type, IMessageHandle* handle) {
    return Subscribe(std::vector<QelMessageType>{type}, handle);
}

engine::Subscription MessageManager::Subscribe(const std::vector<QelMessageType>& types, IMessageHandle* handle) {
    if (!handle) {
        engine::Log::Warning("[MessageManager] a null handler can't subscribe");
        return {};
    }
    for (auto t : types) Add(*state_, t, handle);
    std::weak_ptr<State> weak = state_;
    return engine::Subscription([weak, types, handle] {
        if (auto s = weak.lock())
            for (auto t : types) Remove(*s, t, handle);
    });
}

engine::Subscription MessageManager::Subscribe(QelMessageType type, Callback callback) {
    if (!callback) {
        engine::Log::Warning("[MessageManager] an empty callback can't subscribe");
        return {};
    }
    // A std::function can't be compared with another, so the token remembers this id to find its
    // entry again.
    uint64_t id = ++state_->nextId;
    state_->subcribers[type].push_back({id, nullptr, std::move(callback)});
    std::weak_ptr<State> weak = state_;
    return engine::Subscription([weak, type, id] {
        if (auto s = weak.lock()) {
            auto it = s->subcribers.find(type);
            if (it != s->subcribers.end()) std::erase_if(it->second, [id](const Entry& e) { return e.id == id; });
        }
    });
}

void MessageManager::SendMessage(const Message& message) {
    auto keep = state_;  // a handler may destroy the bus
    auto it = keep->subcribers.find(message.type);
    if (it == keep->subcribers.end() || it->second.empty()) return;
    // The copy lets handlers add or remove entries without upsetting this loop, and keeps a
    // callback alive while it unsubscribes itself.
    const std::vector<Entry> snapshot = it->second;
    for (auto e = snapshot.rbegin(); e != snapshot.rend(); ++e) {
        auto& live = keep->subcribers[message.type];
        // With ids 1, 2, 3, entry 3 runs first; if it removes 1, then 2 still runs and 1 is
        // skipped. The match is by id, so a handle removed and added again during the send has a
        // new id and waits for the next one.
        bool present = std::any_of(live.begin(), live.end(), [&](const Entry& x) { return x.id == e->id; });
        if (!present) continue;
        if (e->handle) e->handle->Handle(message);
        else e->callback(message);
    }
}

void MessageManager::SendMessageWithDelay(Message message, double delay) {
    if (!StartCoroutine(IDelaySend(std::move(message), delay)).IsSet())
        engine::Log::Warning("[MessageManager] delayed message dropped: the bus object is inactive");
}

// The message is taken by value so that the routine owns it across the wait. Receivers are those
// subscribed when the wait ends, not when the delay was requested.
engine::Routine MessageManager::IDelaySend(Message message, double delay) {
    co_await engine::WaitGameSeconds(delay);
    SendMessage(message);
}

size_t MessageManager::SubscriberCount(QelMessageType type) const {
    auto it = state_->subcribers.find(type);
    return it == state_->subcribers.end() ? 0 : it->second.size();
}

bool MessageManager::IsSubscribed(QelMessageType type, const IMessageHandle* handle) const {
    auto it = state_->subcribers.find(type);
    if (it == state_->subcribers.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const Entry& e) { return e.handle == handle; });
}
