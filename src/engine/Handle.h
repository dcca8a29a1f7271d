#pragma once
#include <cstdint>
#include <memory>

#include "engine/GoneCounter.h"

namespace engine {

// A non-owning reference to an object or component that reads as empty once its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) {
            life_ = p->LifeToken();
            seen_ = GoneCounter::Value();
        }
    }
    template <class U>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.Get())) {}
    T* Get() const {
        if (seen_ == GoneCounter::Value()) return ptr_;  // nothing went since it was last seen alive
        if (!ptr_ || life_.expired()) return nullptr;
        seen_ = GoneCounter::Value();
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
        seen_ = UINT64_MAX;
    }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
    mutable uint64_t seen_ = UINT64_MAX;  // GoneCounter when the target was last seen alive
};

}  // namespace engine
