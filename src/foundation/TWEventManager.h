#pragma once
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "foundation/TWEventListener.h"

namespace Tallwick::Tools {

// Process-wide router of typed events: listeners of T receive every T raised, in subscription
// order, each with its own copy. Delivery walks the listeners present when it started; those
// removed meanwhile are skipped, those added meanwhile wait for the next event.
class TWEventManager {
public:
    TWEventManager() = delete;

    // Adds `listener` unless it already listens to T.
    template <class T>
    static void AddListener(TWEventListener<T>* listener) {
        if (listener) Add(typeid(T), Erase(listener));
    }

    // Removes `listener`; the type's entry goes when its last listener goes. A type with no
    // entry, or a listener not subscribed, is refused with an error log line and false.
    template <class T>
    static bool RemoveListener(TWEventListener<T>* listener) {
        return Remove(typeid(T), Erase(listener), listener ? &typeid(*listener) : nullptr);
    }

    // Adds `listener` and hands back a token that removes it (silently) when it ends.
    template <class T>
    [[nodiscard]] static engine::Subscription Subscribe(TWEventListener<T>* listener) {
        if (!listener) return {};
        AddListener(listener);
        void* p = Erase(listener);
        return engine::Subscription([p] { detail::ForgetEventListener(typeid(T), p); });
    }

    template <class T>
    static void TriggerEvent(const T& newEvent) {
        const std::type_index type(typeid(T));
        for (auto& [id, p] : Snapshot(type))
            if (IsLive(type, id)) static_cast<TWEventListener<T>*>(p)->OnMMEvent(newEvent);
    }

    template <class T>
    static bool SubscriptionExists(const TWEventListener<T>* receiver) {
        return Contains(typeid(T), const_cast<TWEventListener<T>*>(receiver));
    }
    template <class T>
    static size_t ListenerCount() { return Count(typeid(T)); }
    // Whether the type has an entry (it has one exactly while someone listens).
    template <class T>
    static bool IsRegistered() { return HasEntry(typeid(T)); }

private:
    template <class T>
    static void* Erase(TWEventListener<T>* listener) { return static_cast<void*>(listener); }

    static void Add(std::type_index type, void* listener);
    static bool Remove(std::type_index type, void* listener, const std::type_info* listenerType);
    static std::vector<std::pair<uint64_t, void*>> Snapshot(std::type_index type);
    static bool IsLive(std::type_index type, uint64_t id);
    static bool Contains(std::type_index type, void* listener);
    static size_t Count(std::type_index type);
    static bool HasEntry(std::type_index type);
};

}  // namespace Tallwick::Tools
