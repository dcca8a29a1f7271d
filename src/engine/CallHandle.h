#pragma once
#include <cstdint>

namespace engine {

enum class TimeKind { Game, Real };

// Refers to a delayed call. Stale handles are harmless.
struct CallHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool IsActive() const;
    void Kill() const;
};

}  // namespace engine
