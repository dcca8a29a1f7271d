#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the pointer leaves its collider (see Input).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

}  // namespace engine
