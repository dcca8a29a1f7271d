#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants the start of a pointer drag (see Input).
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
