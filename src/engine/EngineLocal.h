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
        if (auto s = current_.lock()) return *s;
        Engine* e = Engine::TryGet();
        if (!e) return Fallback();
        auto s = std::make_shared<T>();
        current_ = s;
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
};

}  // namespace engine
