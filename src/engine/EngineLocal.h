#pragma once
#include <memory>

#include "engine/Engine.h"

namespace engine {

// Process-wide state that belongs to the current engine: made on first use, stepped once at the end
// of every frame (T::EndFrame) and gone with its engine, so every test starts from the defaults.
// With no engine running it reads a fallback that is never stepped.
template <class T>
class EngineLocal {
public:
    static T& Get() {
        // Read every frame (screen sizes): checking the weak pointer is cheaper than locking it.
        if (!current_.expired()) return *raw_;
        Engine* e = Engine::TryGet();
        if (!e) return Fallback();
        auto s = std::make_shared<T>();
        current_ = s;
        raw_ = s.get();
        // The hook owns the state; the engine drops its hooks when it goes.
        e->AddFrameHook([s] { s->EndFrame(); });
        return *s;
    }

private:
    static T& Fallback() {
        static T fallback;
        return fallback;
    }
    static inline std::weak_ptr<T> current_;
    static inline T* raw_ = nullptr;  // what current_ points at, while it lives
};

}  // namespace engine
