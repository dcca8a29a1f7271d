#pragma once
#include "foundation/TWEventManager.h"

namespace Tallwick::Tools {

// Shorthands a listener calls on itself: EventRegister::MMEventStartListening<TWGameEvent>(this).
struct EventRegister {
    template <class T>
    static void MMEventStartListening(TWEventListener<T>* caller) { TWEventManager::AddListener<T>(caller); }
    template <class T>
    static bool MMEventStopListening(TWEventListener<T>* caller) { return TWEventManager::RemoveListener<T>(caller); }
};

}  // namespace Tallwick::Tools
