#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants pointer releases (see Input).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

}  // namespace engine
