#pragma once
#include "engine/Engine.h"
#include "engine/Handle.h"

namespace Tallwick::Tools {

// The newest copy wins: on waking it survives scene loads and destroys every older copy.
template <class T>
class PersistentHumbleSingleton : public engine::Component {
public:
    float InitializationTime = 0;

    static T* Instance() {
        if (T* p = _instance.Get()) return p;
        auto& eng = engine::Engine::Get();
        T* found = eng.FindObjectOfType<T>();
        if (!found) found = eng.CreateObject("PersistentHumbleSingleton")->template AddComponent<T>();
        _instance = found;
        return found;
    }

    void Awake() override {
        auto& eng = engine::Engine::Get();
        InitializationTime = float(eng.GameTime());
        eng.DontDestroyOnLoad(&GetObject());
        T* self = static_cast<T*>(this);
        for (T* other : eng.FindObjectsOfType<T>(true)) {
            if (other == self || other->InitializationTime >= InitializationTime) continue;
            // The old copy goes at the end of the frame; it stops being the instance now.
            if (_instance.Get() == other) _instance.Reset();
            other->GetObject().Destroy();
        }
        if (!_instance) _instance = self;
    }

protected:
    static inline engine::Handle<T> _instance;
};

}  // namespace Tallwick::Tools
