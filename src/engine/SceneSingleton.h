#pragma once
#include <string>

#include "engine/Log.h"

namespace engine {

// Where each manager class keeps its one live instance. Works with declared-only classes, so
// accessors can name managers that live in other parts of the game.
template <class T>
struct SingletonSlot {
    static inline T* instance = nullptr;
};

template <class T>
T* FindSingleton(const char* name) {
    T* p = SingletonSlot<T>::instance;
    if (!p) Log::Warning(std::string("[Singleton] ") + name + " asked for before it woke up");
    return p;
}

// Base of a scene manager: registers itself as the instance of T when it wakes and lets go
// when it is destroyed. The newest manager to wake is the instance.
template <class T, class Base>
class SceneSingleton : public Base {
public:
    static T* Instance() { return SingletonSlot<T>::instance; }
    void Awake() override {
        SingletonSlot<T>::instance = static_cast<T*>(this);
        registered_ = this;
    }
    void OnDestroy() override { Release(); }
    ~SceneSingleton() override { Release(); }

private:
    // Compares base pointers: the derived part is already gone inside the destructor.
    void Release() {
        if (registered_ == this) {
            registered_ = nullptr;
            SingletonSlot<T>::instance = nullptr;
        }
    }
    static inline const SceneSingleton* registered_ = nullptr;
};

}  // namespace engine
