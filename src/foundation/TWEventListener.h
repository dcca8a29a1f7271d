#pragma once
#include <typeindex>

#include "foundation/TWEventListenerBase.h"

namespace Tallwick::Tools {

namespace detail {
// Drops a listener from the registry without complaint (defined with TWEventManager).
void ForgetEventListener(std::type_index type, void* listener);
}  // namespace detail

// Listens to events of type T raised through TWEventManager. A listener leaves the registry by
// itself when it is destroyed, so the registry never calls a dead listener.
template <class T>
class TWEventListener : public virtual TWEventListenerBase {
public:
    TWEventListener() = default;
    TWEventListener(const TWEventListener&) = default;  // a copy is not subscribed
    TWEventListener& operator=(const TWEventListener&) { return *this; }
    ~TWEventListener() override { detail::ForgetEventListener(typeid(T), static_cast<TWEventListener<T>*>(this)); }

    virtual void OnMMEvent(T eventType) = 0;
};

}  // namespace Tallwick::Tools
