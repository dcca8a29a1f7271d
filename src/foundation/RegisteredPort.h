#pragma once

// The registry of a port: an interface that a lower folder calls and a higher one implements and
// registers while it lives. `T` derives from RegisteredPort<T>; its destructor lets go of itself
// (`Unregister(this)`), so a port that goes away is never called.
template <class T>
class RegisteredPort {
public:
    // The one now registered, or null when nothing above has registered.
    static T* Current() { return current_; }
    // The newest to register is the current one; letting go only clears it when it is.
    static void Register(T* port) { current_ = port; }
    static void Unregister(T* port) {
        if (current_ == port) current_ = nullptr;
    }

private:
    static inline T* current_ = nullptr;
};
