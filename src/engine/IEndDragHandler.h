#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants the end of a pointer drag (see Input).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
