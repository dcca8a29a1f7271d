#pragma once
#include "engine/Engine.h"
#include "engine/Handle.h"

namespace Tallwick::Tools {

// Turns a component into the one instance of its class. The copy that wakes last becomes the
// instance; earlier copies are left alone.
template <class T>
class Singleton : public engine::Component {
public:
    // The instance; found among the active components of the loaded scenes, or created.
    static T* Instance() {
        if (T* p = _instance.Get()) return p;
        auto& eng = engine::Engine::Get();
        T* found = eng.FindObjectOfType<T>();
        if (!found) found = eng.CreateObject("Singleton")->template AddComponent<T>();
        _instance = found;
        return found;
    }
    static bool HasInstance() { return bool(_instance); }

    void Awake() override { _instance = static_cast<T*>(this); }

protected:
    static inline engine::Handle<T> _instance;
};

}  // namespace Tallwick::Tools
