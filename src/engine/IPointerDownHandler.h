#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants pointer presses (see Input).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

}  // namespace engine
