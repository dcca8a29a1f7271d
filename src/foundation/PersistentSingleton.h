#pragma once
#include "engine/Engine.h"
#include "engine/Handle.h"

namespace Tallwick::Tools {

// The first copy to wake becomes the instance and survives scene loads; any later copy
// destroys its own object.
template <class T>
class PersistentSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* p = _instance.Get()) return p;
        auto& eng = engine::Engine::Get();
        T* found = eng.FindObjectOfType<T>();
        if (!found) found = eng.CreateObject("PersistentSingleton")->template AddComponent<T>();
        _instance = found;
        return found;
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = self;
            engine::Engine::Get().DontDestroyOnLoad(&GetObject());
            _enabled = true;
        } else if (_instance.Get() != self) {
            GetObject().Destroy();
        }
    }

protected:
    bool _enabled = false;
    static inline engine::Handle<T> _instance;
};

}  // namespace Tallwick::Tools
