#pragma once
#include <cstdint>

namespace engine {

// Grows whenever an object or component is deleted and whenever an object starts being destroyed.
// While it stays the same, whatever was alive (and not being destroyed) when it was read still is,
// so a handle or a link checked then needs no new look.
class GoneCounter {
public:
    static uint64_t Value() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline uint64_t value_ = 0;
};

}  // namespace engine
